// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/seccion_general_page.h"

#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "gui/property_sheet.h"
#include "model/filleted_sections.h"
#include "model/page_values.h"
#include "platform/c_numbers.h"
#include "platform/messages.h"
#include "tests/gui/gui_test_support.h"
#include "tests/pages/page_test_helpers.h"
#include "tests/support/message_recorder.h"

namespace zq {
namespace {

using test::ControlById;
using test::ModalCloser;
using test::TypeInto;

// One sheet with the section page on a working section, run modally; the
// action plays the user.
struct PageRun {
  std::string serie = "HEB";
  int32_t tipo = kSeccionI;
  double pe = 7.85;
  size_t count = 3;
  bool recalculationOff = false;

  bool Run(TSeccion& working, int answer, const std::function<void(QWidget*)>& user) {
    PropertySheet sheet(nullptr, QStringLiteral("Nueva Secci\u00f3n"));
    sheet.AddPage(
        new SectionGeneralPage(serie, tipo, pe, count, recalculationOff, working, test::ChosenUnits()));
    ModalCloser closer(answer, user);
    return sheet.Run();
  }
};

QString Text(QWidget* w, int id) { return ControlById<QLineEdit>(w, id)->text(); }

// What the page shows for a term of a section.
QString Term(const TSeccion& s, int index) {
  const SectionEdit t = SectionEditsIn(UnitSystem::kClassic).terms[index];
  return QString::fromStdString(ShownText(s.*t.field, t.show));
}

TEST(SeccionGeneralPage, LiveRecalculationStoresAndComputesAtEveryKeystroke) {
  TSeccion working;
  PageRun run;
  run.Run(working, kIdOk, [&](QWidget* w) {
    TypeInto(ControlById<QLineEdit>(w, 5006), "20");
    TypeInto(ControlById<QLineEdit>(w, 5007), "1");
    TypeInto(ControlById<QLineEdit>(w, 5008), "0.6");
    auto* a = ControlById<QLineEdit>(w, 5005);
    a->setFocus();
    a->selectAll();
    QTest::keyClick(a, '1');
    EXPECT_EQ(working.a, 1 * 0.01);
    TSeccion expected = working;
    CalcularCentro(expected);
    CalcularTerminos(expected, 7.85);
    EXPECT_EQ(Text(w, 5013), Term(expected, 0));
    QTest::keyClick(a, '2');
    EXPECT_EQ(working.a, 12 * 0.01);
    expected = working;
    CalcularCentro(expected);
    CalcularTerminos(expected, 7.85);
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(Text(w, SectionEditsIn(UnitSystem::kClassic).terms[i].id), Term(expected, i)) << i;
    EXPECT_NE(Text(w, 5013), "0");
    // A term typed after the last dimension change is what closing stores...
    TypeInto(ControlById<QLineEdit>(w, 5013), "99");
  });
  EXPECT_EQ(working.A, 99 * 0.0001);
  EXPECT_EQ(working.Tipo, kSeccionI);
}

TEST(SeccionGeneralPage, ALaterDimensionChangeReplacesATypedTerm) {
  TSeccion working;
  PageRun run;
  run.tipo = kRectangular;
  run.Run(working, kIdOk, [&](QWidget* w) {
    TypeInto(ControlById<QLineEdit>(w, 5005), "10");
    TypeInto(ControlById<QLineEdit>(w, 5013), "99");
    TypeInto(ControlById<QLineEdit>(w, 5006), "20");
  });
  EXPECT_EQ(working.A, 0.1 * 0.2);  // as computed from a and b
}

TEST(SeccionGeneralPage, WithRecalculationOffDimensionsAndTermsArePlainInputs) {
  TSeccion working("X", "IPE 100", kSeccionI, 0.055, 0.1, 0.0057, 0.0041);
  working.A = 10.3 * 0.0001;
  working.Iy = 171 * 0.00000001;
  PageRun run;
  run.recalculationOff = true;
  // Aceptar asks whether to compute the terms the changed dimension left
  // behind; No keeps them as typed.
  test::MessageRecorder messages;
  messages.QueueAnswer(kIdNo);
  run.Run(working, kIdOk, [&](QWidget* w) {
    TypeInto(ControlById<QLineEdit>(w, 5005), "6");
    EXPECT_EQ(working.a, 6 * 0.01);    // stored at once
    EXPECT_EQ(Text(w, 5013), "10.3");  // not recomputed
    EXPECT_EQ(Text(w, 5017), "171");
  });
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].id, MessageId::kTermsNotRecomputed);
  EXPECT_EQ(working.a, 6 * 0.01);
  EXPECT_EQ(working.A, 10.3 * 0.0001);
  EXPECT_EQ(working.Iy, 171 * 0.00000001);
}

TEST(SeccionGeneralPage, CancelStillWritesThePageBack) {
  TSeccion working;
  PageRun run;
  const bool ok = run.Run(working, kIdCancel, [&](QWidget* w) {
    TypeInto(ControlById<QLineEdit>(w, 5002), "Nueva");
    TypeInto(ControlById<QLineEdit>(w, 5005), "7");
    TypeInto(ControlById<QLineEdit>(w, 5016), "3");
  });
  EXPECT_FALSE(ok);
  EXPECT_EQ(working.NombreText(), "Nueva");
  EXPECT_EQ(working.a, 7 * 0.01);
  EXPECT_EQ(working.It, 3 * 0.00000001);
}

// A generic section (every dimension used) whose values have more digits
// than an edit shows.
TSeccion ManyDigits() {
  TSeccion s("HEB", "S", kGenerica, 0.123456789, 0.234567891, 0.0123456789, 0.00678901234, 0.0345678912,
             0.0456789123, 0.0567891234, 0.0678912345, 12.3456789e-4, 2.34567891e-4, 3.45678912e-4,
             1234.56789e-8, 2345.67891e-8, 3456.78912e-8, 456.789123e-6, 567.891234e-6, 678.912345e-6,
             98.7654321e-3);
  return s;
}

// The 206-byte record: names, type and every double, bit for bit.
std::string Image(const TSeccion& s) {
  unsigned char image[kSeccionImageSize];
  EncodeSeccion(s, image);
  return std::string(reinterpret_cast<const char*>(image), sizeof image);
}

TEST(SeccionGeneralPage, ClosingUnchangedKeepsEveryValueBitForBit) {
  const TSeccion before = ManyDigits();
  TSeccion working = before;
  PageRun run;
  run.tipo = kGenerica;
  run.recalculationOff = true;
  run.Run(working, kIdOk, [](QWidget* w) {
    EXPECT_EQ(Text(w, 5005), "12.3457");  // shown with six digits all the same
  });
  EXPECT_EQ(Image(working), Image(before));
}

// Typing into one edit changes that field alone, read as typed.
TEST(SeccionGeneralPage, ATypedEditChangesItsOwnFieldOnly) {
  const SectionEdits page = SectionEditsIn(UnitSystem::kClassic);
  std::vector<SectionEdit> edits(page.dimensions.begin(), page.dimensions.end());
  edits.insert(edits.end(), page.terms.begin(), page.terms.end());
  for (const SectionEdit& edit : edits) {
    SCOPED_TRACE(edit.id);
    const TSeccion before = ManyDigits();
    TSeccion working = before;
    PageRun run;
    run.tipo = kGenerica;
    run.recalculationOff = true;
    run.Run(working, kIdOk, [&](QWidget* w) { TypeInto(ControlById<QLineEdit>(w, edit.id), "5"); });
    EXPECT_EQ(working.*edit.field, 5 * edit.read);
    TSeccion expected = before;
    expected.*edit.field = 5 * edit.read;
    EXPECT_EQ(Image(working), Image(expected));
  }
}

// With live recalculation a changed dimension recomputes the terms from the
// exact values of the dimensions left alone, and closing stores the terms
// computed, not their six digits.
TEST(SeccionGeneralPage, LiveRecalculationUsesTheExactUntouchedDimensions) {
  TSeccion working("HEB", "S", kSeccionI, 0.123456789, 0.234567891, 0.0123456789, 0.00678901234);
  TSeccion expected = working;
  expected.b = 30 * 0.01;
  CalcularCentro(expected);
  CalcularTerminos(expected, 7.85);
  PageRun run;
  run.Run(working, kIdOk, [&](QWidget* w) {
    TypeInto(ControlById<QLineEdit>(w, 5006), "30");
    EXPECT_EQ(working.a, 0.123456789);
    EXPECT_EQ(working.A, expected.A);
  });
  EXPECT_EQ(Image(working), Image(expected));
  EXPECT_EQ(working.yG, expected.yG);
  EXPECT_EQ(working.zG, expected.zG);
}

TEST(SeccionGeneralPage, OpensWithTheProposedNameSelectedAndTheSeriesShown) {
  TSeccion working;
  working.Tipo = kCircular;  // the series type wins
  PageRun run;
  run.serie = "Serie de nombre muy largo";
  run.count = 5;
  run.Run(working, kIdOk, [&](QWidget* w) {
    auto* name = ControlById<QLineEdit>(w, 5002);
    EXPECT_EQ(w->focusWidget(), name);
    EXPECT_EQ(name->text(), QStringLiteral("Secci\u00f3n 5"));
    EXPECT_EQ(name->selectedText(), name->text());
    EXPECT_EQ(ControlById<QLabel>(w, 5001)->text(), QStringLiteral("Serie de nombre muy "));
    EXPECT_EQ(ControlById<QLabel>(w, 5004)->text(), QStringLiteral("Secci\u00f3n I"));
    for (int id = 30; id <= 43; ++id) EXPECT_EQ(ControlById<QLabel>(w, id)->isVisible(), id == 35) << id;
    EXPECT_FALSE(ControlById<QLabel>(w, 35)->pixmap().isNull());
  });
  EXPECT_EQ(working.NombreText(), "Secci\xF3n 5");
  EXPECT_EQ(working.SerieText(), "Serie de nombre muy ");
  EXPECT_EQ(working.Tipo, kSeccionI);
}

TEST(SeccionGeneralPage, NamesAreCutToTwentyCharacters) {
  TSeccion working;
  PageRun run;
  run.Run(working, kIdOk, [&](QWidget* w) {
    TypeInto(ControlById<QLineEdit>(w, 5002), QStringLiteral("\u00c1ngulo de 25 caracteres"));
  });
  EXPECT_EQ(working.NombreText(), "\xC1ngulo de 25 caracte");
}

TEST(SeccionGeneralPage, TabFollowsTheLayoutSkippingDisabledEditsAndEnterAccepts) {
  TSeccion working;
  PageRun run;  // an I section: e is its root radius, f its flange slope, g and h are disabled
  QStringList visited;
  const bool ok = run.Run(working, kIdCancel, [&](QWidget* w) {
    for (int i = 0; i < 11; ++i) {
      QWidget* focus = w->focusWidget();
      ASSERT_NE(focus, nullptr);
      visited << (focus ? focus->objectName() : QString());
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    TypeInto(ControlById<QLineEdit>(w, 5005), "3");
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
  });
  EXPECT_TRUE(ok);  // Enter pressed Aceptar before the closer could cancel
  EXPECT_EQ(visited.join(' '), "5002 5005 5006 5007 5008 5009 5010 5013 5016 5019 5022");
}

struct TypeCase {
  int32_t tipo;
  int used;
};

class DimensionsPerType : public ::testing::TestWithParam<TypeCase> {};

TEST_P(DimensionsPerType, UnusedOnesAreZeroedAndDisabled) {
  const TypeCase c = GetParam();
  TSeccion working("", "S", 0, 0.1, 0.2, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08);
  PageRun run;
  run.tipo = c.tipo;
  run.recalculationOff = true;
  run.Run(working, kIdOk, [&](QWidget* w) {
    for (int i = 0; i < 8; ++i) {
      auto* edit = ControlById<QLineEdit>(w, 5005 + i);
      EXPECT_EQ(edit->isEnabled(), i < c.used) << "dimension " << i;
      // A radius names itself.
      EXPECT_EQ(edit->toolTip().isEmpty(), RadiusNameId(c.tipo, i) == 0) << "dimension " << i;
      if (i >= c.used) {
        EXPECT_EQ(edit->text(), "0") << "dimension " << i;
        // Already stored while the sheet is open.
        EXPECT_EQ(working.*SectionEditsIn(UnitSystem::kClassic).dimensions[i].field, 0) << "dimension " << i;
      }
    }
  });
  const double original[8] = {0.1, 0.2, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08};
  for (int i = 0; i < 8; ++i)
    EXPECT_DOUBLE_EQ(working.*SectionEditsIn(UnitSystem::kClassic).dimensions[i].field,
                     i < c.used ? original[i] : 0)
        << i;
  EXPECT_EQ(working.Tipo, c.tipo);
}

INSTANTIATE_TEST_SUITE_P(AllTypes, DimensionsPerType,
                         // The radii: e of the T, I and U; e and f of the L and the box; f of
                         // the double types; and the flange slope f of the I and U.
                         ::testing::Values(TypeCase{0, 8}, TypeCase{1, 2}, TypeCase{2, 5}, TypeCase{3, 6},
                                           TypeCase{4, 6}, TypeCase{5, 6}, TypeCase{6, 1}, TypeCase{7, 2},
                                           TypeCase{8, 6}, TypeCase{9, 2}, TypeCase{10, 3}, TypeCase{11, 6},
                                           TypeCase{12, 6}, TypeCase{13, 6}));

// Anything typed reads with the edit rule and never upsets the live
// recalculation.
class BadInput : public ::testing::TestWithParam<const char*> {};

TEST_P(BadInput, ReadsWithTheEditRule) {
  const QString typed = QString::fromUtf8(GetParam());
  TSeccion working;
  PageRun run;
  run.Run(working, kIdOk, [&](QWidget* w) {
    TypeInto(ControlById<QLineEdit>(w, 5006), "20");
    TypeInto(ControlById<QLineEdit>(w, 5005), typed);
    TypeInto(ControlById<QLineEdit>(w, 5014), typed);
  });
  const double want = ParseLeadingNumber(typed.toStdString());
  if (std::isinf(want)) {
    EXPECT_TRUE(std::isinf(working.a));
  } else {
    EXPECT_EQ(working.a, want * 0.01);
    EXPECT_EQ(working.Avy, want * 0.0001);
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, BadInput,
                         ::testing::Values("abc", "12,5", "nan", "-inf", "0x10", "", "1e999", "-1e-999",
                                           "  4.5e1 cm", "\xC2\xBD",
                                           "99999999999999999999999999999999999999999999"));

TEST(SeccionGeneralPage, AThousandDigitsAreReadWithoutHarm) {
  TSeccion working;
  PageRun run;
  run.Run(working, kIdOk, [&](QWidget* w) { ControlById<QLineEdit>(w, 5005)->setText(QString(1000, '7')); });
  EXPECT_TRUE(std::isinf(working.a));
}

// In the Eurocode units the page labels and shows mm and kg/m, reads what is
// typed in them, and still writes untouched values back bit for bit.
TEST(SeccionGeneralPage, EurocodeUnitsAreShownAndRead) {
  test::EurocodeUnits eurocode;
  const TSeccion before = ManyDigits();
  TSeccion working = before;
  PageRun run;
  run.tipo = kGenerica;
  run.recalculationOff = true;
  run.Run(working, kIdOk, [](QWidget* w) {
    EXPECT_TRUE(test::HasLabel(w, QStringLiteral("a (mm):")));
    EXPECT_TRUE(test::HasLabel(w, QStringLiteral("p (kg/m):")));
    EXPECT_TRUE(test::HasLabel(w, QStringLiteral("A (cm\u00b2):")));
    EXPECT_FALSE(test::HasLabel(w, QStringLiteral("a (cm):")));
    EXPECT_EQ(Text(w, 5005), "123.457");  // 0.123456789 m
    EXPECT_EQ(Text(w, 5013), "12.3457");  // A stays in cm2
    EXPECT_EQ(Text(w, 5022), "98.7654");  // p, kg/m
  });
  EXPECT_EQ(Image(working), Image(before));

  run.Run(working, kIdOk, [](QWidget* w) { TypeInto(ControlById<QLineEdit>(w, 5006), "250"); });
  EXPECT_DOUBLE_EQ(working.b, 0.25);
  working.b = before.b;
  EXPECT_EQ(Image(working), Image(before));
}

// The flange slope of an I or U (dimension f, a length per metre of flange)
// is labelled as a share: per cent in centimetres, per mille in millimetres.
// Other types keep f's length label; the edit is named as its label.
TEST(SeccionGeneralPage, TheFlangeSlopeIsLabelledAsAShare) {
  struct Case {
    bool eurocode;
    int32_t tipo;
    const char* label;
  };
  const Case cases[] = {
      {false, kSeccionU, "f (%):"},     {true, kSeccionU, "f (\u2030):"},
      {false, kSeccionI, "f (%):"},     {true, kSeccionI, "f (\u2030):"},
      {false, kCajon, "f (cm):"},       {true, kCajon, "f (mm):"},
  };
  for (const Case& c : cases) {
    std::optional<test::EurocodeUnits> eurocode;
    if (c.eurocode) eurocode.emplace();
    TSeccion working("UPN", "100", c.tipo, 0.05, 0.1, 0.0085, 0.006, 0.0085, c.tipo == kCajon ? 0 : 0.08);
    PageRun run;
    run.tipo = c.tipo;
    run.Run(working, kIdOk, [&](QWidget* w) {
      const QString label = QString::fromUtf8(c.label);
      EXPECT_TRUE(test::HasLabel(w, label)) << c.label;
      EXPECT_EQ(ControlById<QLineEdit>(w, 5010)->accessibleName(), label.chopped(1)) << c.label;
      if (c.tipo != kCajon) {
        EXPECT_EQ(Text(w, 5010), c.eurocode ? "80" : "8");
      }
    });
  }
}

}  // namespace
}  // namespace zq
