// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/seccion_sheet.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cstring>

#include "gui/property_sheet.h"
#include "gui/qt_text.h"
#include "design/check_settings.h"
#include "design/check_text.h"
#include "model/section_properties.h"
#include "model/term_origin.h"
#include "pages/seccion_comprobacion_page.h"
#include "pages/seccion_general_page.h"
#include "pages/seccion_propiedades_page.h"
#include "report/c_printf.h"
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

TSerie SeriesOfThree() {
  TSerie serie;
  serie.Secciones.Append(TSeccion("HEB", "100", kSeccionI, 0.1, 0.1, 0.01, 0.006));
  serie.Secciones.Append(TSeccion("HEB", "200", kRectangular, 0.2, 0.2, 0, 0, 0, 0, 0, 0, 0.0078));
  serie.Secciones.Append(TSeccion("HEB", "300", kSeccionI, 0.3, 0.3, 0.019, 0.011));
  serie.Modificada = false;
  return serie;
}

TEST(SeccionSheet, AddAppendsSelectsAndRecalculatesLive) {
  TSerie serie = SeriesOfThree();
  serie.Seleccion = 0;
  QString termWhileTyping;
  ModalCloser closer(kIdOk, [&](QWidget* w) {
    TypeInto(ControlById<QLineEdit>(w, 5005), "10");
    TypeInto(ControlById<QLineEdit>(w, 5006), "20");
    TypeInto(ControlById<QLineEdit>(w, 5007), "1");
    TypeInto(ControlById<QLineEdit>(w, 5008), "0.6");
    termWhileTyping = ControlById<QLineEdit>(w, 5013)->text();
  });
  ASSERT_TRUE(AddSection(nullptr, serie, "HEB", test::ChosenUnits()));
  EXPECT_EQ(closer.Title(), QStringLiteral("Nueva Secci\u00f3n"));
  ASSERT_EQ(serie.Secciones.Count(), 4u);
  EXPECT_EQ(serie.Seleccion, 3);
  EXPECT_TRUE(serie.Modificada);
  const TSeccion& added = serie.Secciones[3];
  EXPECT_EQ(added.NombreText(), "Secci\xF3n 3");
  EXPECT_EQ(added.Tipo, kSeccionI);
  EXPECT_GT(added.A, 0);
  EXPECT_EQ(termWhileTyping.toStdString(), FormatG(added.A * 10000));
}

TEST(SeccionSheet, AddWithoutAutomaticCalculationKeepsTermsAsTyped) {
  TSerie serie = SeriesOfThree();
  serie.CalculoAutomatico = false;
  ModalCloser closer(kIdOk, [&](QWidget* w) {
    TypeInto(ControlById<QLineEdit>(w, 5005), "10");
    TypeInto(ControlById<QLineEdit>(w, 5006), "20");
    EXPECT_EQ(ControlById<QLineEdit>(w, 5013)->text(), "0");
  });
  ASSERT_TRUE(AddSection(nullptr, serie, "HEB", test::ChosenUnits()));
  EXPECT_EQ(serie.Secciones[3].a, 10 * 0.01);
  EXPECT_EQ(serie.Secciones[3].A, 0);
}

// Editing (no live recalculation) a dimension of a section whose terms
// follow it: the page says they no longer do, Aceptar asks 11042; Cancelar
// goes back to the sheet, then Sí computes them, or No keeps them as they
// were (marked).
TEST(SeccionSheet, AcceptAfterAChangedDimensionAsksWhetherToComputeTheTerms) {
  for (const int answer : {kIdYes, kIdNo}) {
    TSerie serie;
    serie.Tipo = kSeccionI;
    TSeccion girder("HEB", "V1", kSeccionI, 0.4, 0.9, 0.02, 0.012);
    CalcularCentro(girder);
    CalcularTerminos(girder, serie.Material.Pe);
    serie.Secciones.Append(girder);
    serie.Seleccion = 0;
    test::MessageRecorder messages;
    messages.QueueAnswer(kIdCancel);
    messages.QueueAnswer(answer);
    bool lineAtOpening = true, lineAfterTyping = false, stayedOpen = false;
    bool buttonAtOpening = true, buttonAfterTyping = false;
    ModalCloser closer(kIdOk, [&](QWidget* w) {
      lineAtOpening = ControlById<QLabel>(w, kStaleTermsLineId)->isVisible();
      buttonAtOpening = ControlById<QPushButton>(w, kComputeTermsButtonId)->isVisible();
      TypeInto(ControlById<QLineEdit>(w, 5008), "2.1");
      lineAfterTyping = ControlById<QLabel>(w, kStaleTermsLineId)->isVisible();
      buttonAfterTyping = ControlById<QPushButton>(w, kComputeTermsButtonId)->isVisible();
      static_cast<PropertySheet*>(w)->OkButton()->click();  // answered Cancelar
      stayedOpen = w->isVisible();
    });
    ASSERT_TRUE(EditSection(nullptr, serie, "HEB", test::ChosenUnits()));
    EXPECT_FALSE(lineAtOpening);
    EXPECT_TRUE(lineAfterTyping);
    // "Calcular términos" with its line: only for terms it would change.
    EXPECT_FALSE(buttonAtOpening);
    EXPECT_TRUE(buttonAfterTyping);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[0].id, MessageId::kTermsNotRecomputed);
    EXPECT_EQ(messages.Messages()[0].flags, 35u);
    const TSeccion& edited = serie.Secciones[0];
    EXPECT_DOUBLE_EQ(edited.d, 0.021);
    if (answer == kIdYes) {
      EXPECT_FALSE(TermsMarked(edited, serie.Material.Pe));
      EXPECT_GT(edited.A, girder.A);
    } else {
      EXPECT_TRUE(TermsMarked(edited, serie.Material.Pe));
      EXPECT_EQ(edited.A, girder.A);
    }
  }
}

// The "Calcular términos" button computes the terms of the section in the
// sheet; Aceptar then asks nothing. Unchanged dimensions ask nothing either.
TEST(SeccionSheet, CalcularTerminosComputesAndAcceptAsksNothing) {
  TSerie serie;
  serie.Tipo = kRectangular;
  serie.Secciones.Append(TSeccion("R", "1", kRectangular, 0.2, 0.3, 0, 0, 0, 0, 0, 0, 0.5));
  serie.Seleccion = 0;
  test::MessageRecorder messages;
  bool lineBefore = false, lineAfter = true, buttonBefore = false, buttonAfter = true;
  {
    ModalCloser closer(kIdOk, [&](QWidget* w) {
      lineBefore = ControlById<QLabel>(w, kStaleTermsLineId)->isVisible();
      buttonBefore = ControlById<QPushButton>(w, kComputeTermsButtonId)->isVisible();
      TypeInto(ControlById<QLineEdit>(w, 5005), "25");
      ControlById<QPushButton>(w, kComputeTermsButtonId)->click();
      lineAfter = ControlById<QLabel>(w, kStaleTermsLineId)->isVisible();
      buttonAfter = ControlById<QPushButton>(w, kComputeTermsButtonId)->isVisible();
    });
    ASSERT_TRUE(EditSection(nullptr, serie, "R", test::ChosenUnits()));
  }
  EXPECT_TRUE(lineBefore);  // typed terms of a rectangle
  EXPECT_FALSE(lineAfter);
  EXPECT_TRUE(buttonBefore);
  EXPECT_FALSE(buttonAfter);
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_DOUBLE_EQ(serie.Secciones[0].A, 0.25 * 0.3);
  EXPECT_FALSE(TermsMarked(serie.Secciones[0], serie.Material.Pe));

  // Entered terms and no dimension typed: kept without a question.
  serie.Secciones[0].A = 0.5;
  {
    ModalCloser closer(kIdOk);
    ASSERT_TRUE(EditSection(nullptr, serie, "R", test::ChosenUnits()));
  }
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_EQ(serie.Secciones[0].A, 0.5);
}

TEST(SeccionSheet, CopyAppendsAnEqualSectionWithoutRecalculating) {
  TSerie serie = SeriesOfThree();
  serie.Seleccion = 2;
  ModalCloser closer(kIdOk, [&](QWidget* w) {
    EXPECT_EQ(ControlById<QLineEdit>(w, 5002)->text(), "300");
    TypeInto(ControlById<QLineEdit>(w, 5006), "40");  // no recalculation
    EXPECT_EQ(ControlById<QLineEdit>(w, 5013)->text(), "0");
  });
  ASSERT_TRUE(CopySection(nullptr, serie, "HEB", test::ChosenUnits()));
  EXPECT_EQ(closer.Title(), QStringLiteral("Nueva Secci\u00f3n"));
  ASSERT_EQ(serie.Secciones.Count(), 4u);
  EXPECT_EQ(serie.Seleccion, 3);
  EXPECT_EQ(serie.Secciones[3].NombreText(), "300");
  EXPECT_EQ(serie.Secciones[3].b, 40 * 0.01);
  EXPECT_EQ(serie.Secciones[3].a, serie.Secciones[2].a);
}

TEST(SeccionSheet, EditReplacesInPlaceKeepingTheSectionsOwnType) {
  TSerie serie = SeriesOfThree();
  serie.Seleccion = 1;  // a rectangle in a series of I sections
  ModalCloser closer(kIdOk, [](QWidget*) {});
  ASSERT_TRUE(EditSection(nullptr, serie, "HEB", test::ChosenUnits()));
  EXPECT_EQ(closer.Title(), "HEB 200");
  ASSERT_EQ(serie.Secciones.Count(), 3u);
  EXPECT_EQ(serie.Seleccion, 1);
  EXPECT_TRUE(serie.Modificada);  // even with nothing changed
  EXPECT_EQ(serie.Secciones[1].Tipo, kRectangular);
  EXPECT_EQ(serie.Secciones[1].A, 0.0078);  // the terms as they were, not recomputed
}

TEST(SeccionSheet, EditOfABoxInAnISeriesKeepsTheBoxAndItsTerms) {
  // An SHS 100x100x5 as the catalogue adds it to a series of I sections.
  TSerie serie = SeriesOfThree();
  serie.Tipo = kSeccionI;
  TSeccion box("HEB", "SHS 100x100x5", kCajon, 0.1, 0.1, 0.005, 0.005);
  CalcularCentro(box);
  CalcularTerminos(box, 7.85);
  serie.Secciones.Append(box);
  serie.Seleccion = 3;
  serie.Modificada = false;
  ModalCloser closer(kIdOk, [](QWidget* w) {
    EXPECT_EQ(ControlById<QLabel>(w, 5004)->text(), QStringLiteral("Caj\u00f3n"));
    for (int id = 30; id <= 43; ++id) EXPECT_EQ(ControlById<QLabel>(w, id)->isVisible(), id == 34) << id;
    // The box's four dimensions and its two corner radii are open, g and h
    // closed.
    for (int id = 5005; id <= 5012; ++id)
      EXPECT_EQ(ControlById<QLineEdit>(w, id)->isEnabled(), id <= 5010) << id;
    EXPECT_EQ(ControlById<QLineEdit>(w, 5005)->text(), "10");
  });
  ASSERT_TRUE(EditSection(nullptr, serie, "HEB", test::ChosenUnits()));
  EXPECT_EQ(serie.Secciones[3].Tipo, kCajon);
  EXPECT_TRUE(serie.Secciones[3] == box);  // type, dimensions and terms unchanged
  EXPECT_EQ(serie.Secciones[3].NombreText(), "SHS 100x100x5");
}

TEST(SeccionSheet, CopyOfAnotherTypeTakesTheSeriesType) {
  TSerie serie = SeriesOfThree();
  serie.Tipo = kSeccionI;
  serie.Seleccion = 1;  // the rectangle
  ModalCloser closer(kIdOk, [](QWidget* w) {
    EXPECT_EQ(ControlById<QLabel>(w, 5004)->text(), QStringLiteral("Secci\u00f3n I"));
  });
  ASSERT_TRUE(CopySection(nullptr, serie, "HEB", test::ChosenUnits()));
  EXPECT_EQ(serie.Secciones[3].Tipo, kSeccionI);
  EXPECT_EQ(serie.Secciones[1].Tipo, kRectangular);
}

TEST(SeccionSheet, EditWithoutChangesKeepsTheRecordByteForByte) {
  TSerie serie = SeriesOfThree();
  serie.Secciones[2] =
      TSeccion("HEB", "300", kSeccionI, 0.3123456789, 0.2987654321, 0.0191234567, 0.0117654321, 0, 0, 0, 0,
               148.912345e-4, 47.1234567e-4, 89.8765432e-4, 185.123456e-8, 25166.7891e-8, 8563.45678e-8,
               60.1234567e-6, 1677.65432e-6, 570.876543e-6, 116.898765e-3);
  serie.Seleccion = 2;
  unsigned char before[kSeccionImageSize], after[kSeccionImageSize];
  EncodeSeccion(serie.Secciones[2], before);
  ModalCloser closer(kIdOk, [](QWidget*) {});
  ASSERT_TRUE(EditSection(nullptr, serie, "HEB", test::ChosenUnits()));
  EncodeSeccion(serie.Secciones[2], after);
  EXPECT_EQ(std::memcmp(before, after, kSeccionImageSize), 0);
}

// With the decimal comma chosen every page shows its numbers with it; a
// value shown as "0,6" and one typed as "0,6" read back as 0.6 exactly, and
// untouched ones bit for bit.
TEST(SeccionSheet, TheDecimalCommaIsShownOnEveryPageAndReadsBackExactly) {
  TSerie serie = SeriesOfThree();
  serie.Material = TMaterial("S275", 1, 21000000, 8076920, 0.3, 7.85, 0.000012, 275 / 9.80665e-3);
  serie.Secciones[0].b = 0.1234567891;  // shown with six digits
  serie.Seleccion = 0;
  const TSeccion before = serie.Secciones[0];
  QString shownD, shownB, iw, results;
  ModalCloser closer(kIdOk, [&](QWidget* w) {
    shownD = ControlById<QLineEdit>(w, 5008)->text();
    shownB = ControlById<QLineEdit>(w, 5006)->text();
    TypeInto(ControlById<QLineEdit>(w, 5007), "0,6");  // c, cm
    auto* tabs = w->findChild<QTabWidget*>();
    tabs->setCurrentIndex(1);
    iw = ControlById<QLabel>(w, kFirstPropertyValueId + kPropertyCount - 1)->text();
    tabs->setCurrentIndex(2);
    results = ControlById<QLabel>(w, kComprobacionResultsId)->text();
    tabs->setCurrentIndex(0);
  });
  ASSERT_TRUE(EditSection(nullptr, serie, "HEB", UnitSystem::kClassic, DecimalMark::kComma));
  EXPECT_EQ(shownD, "0,6");
  EXPECT_EQ(shownB, "12,3457");
  const TSeccion& after = serie.Secciones[0];
  EXPECT_EQ(after.c, ParseLeadingNumber("0.6") * 0.01);
  EXPECT_EQ(after.d, before.d);  // shown as "0,6", kept as it was
  EXPECT_EQ(after.b, before.b);

  const auto properties = ComputeSectionProperties(after);
  ASSERT_TRUE(properties);
  const double shownIw =
      ShownPropertyValue(*PropertyValue(*properties, kPropertyCount - 1), PropertyFields().back().quantity);
  EXPECT_EQ(iw.toStdString(), FormatInCLocale(DecimalMark::kComma, "%lg", shownIw));
  EXPECT_TRUE(iw.contains(',')) << iw.toStdString();

  const design::CheckResult check = design::CheckCrossSection(after, serie.Material, design::LoadCheckOptions());
  const std::string first = design::ResultLineText(design::ResultLines(check).front(), UnitSystem::kClassic,
                                                   DecimalMark::kComma);
  EXPECT_TRUE(results.startsWith(FromCp1252(first))) << results.toStdString();
  EXPECT_TRUE(first.find(',', first.find(':')) != std::string::npos) << first;
}

TEST(SeccionSheet, CancelLeavesTheSeriesAsItWas) {
  TSerie serie = SeriesOfThree();
  serie.Seleccion = 1;
  const TSeccion before = serie.Secciones[1];
  {
    ModalCloser closer(kIdCancel, [](QWidget* w) { TypeInto(ControlById<QLineEdit>(w, 5005), "99"); });
    EXPECT_FALSE(EditSection(nullptr, serie, "HEB", test::ChosenUnits()));
  }
  {
    ModalCloser closer(kIdCancel);
    EXPECT_FALSE(AddSection(nullptr, serie, "HEB", test::ChosenUnits()));
  }
  EXPECT_EQ(serie.Secciones.Count(), 3u);
  EXPECT_TRUE(serie.Secciones[1] == before);
  EXPECT_EQ(serie.Secciones[1].Tipo, kRectangular);
  EXPECT_EQ(serie.Seleccion, 1);
  EXPECT_FALSE(serie.Modificada);
}

TEST(SeccionSheet, CopyAndEditWithoutASelectionDoNothing) {
  TSerie serie = SeriesOfThree();
  serie.Seleccion = 7;  // beyond the list, as after an import that shortened it
  EXPECT_FALSE(CopySection(nullptr, serie, "HEB", test::ChosenUnits()));
  EXPECT_FALSE(EditSection(nullptr, serie, "HEB", test::ChosenUnits()));
  serie.Seleccion = -1;
  EXPECT_FALSE(EditSection(nullptr, serie, "HEB", test::ChosenUnits()));
  EXPECT_EQ(serie.Secciones.Count(), 3u);
  EXPECT_FALSE(serie.Modificada);
}

}  // namespace
}  // namespace zq
