// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/material_page.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstring>
#include <string>
#include <vector>

#include "gui/app_state.h"
#include "gui/property_sheet.h"
#include "gui/qt_text.h"
#include "model/page_values.h"
#include "pages/serie_materiales_dlg.h"
#include "platform/messages.h"
#include "tests/gui/gui_test_support.h"
#include "tests/pages/page_test_helpers.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_dir.h"

namespace zq {
namespace {

using test::ControlById;
using test::ModalCloser;
using test::TypeInto;

// A materials library as the Morvex program writes it: signature, version,
// count, 102-byte records.
std::string Library(const std::vector<TMaterial>& materials, const char* version = "2.05") {
  std::string bytes("Morvex\0", 7);
  bytes.append(version, 4);
  bytes.push_back('\0');
  const uint32_t n = static_cast<uint32_t>(materials.size());
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
  for (const TMaterial& m : materials) {
    unsigned char image[kMaterialImageSize];
    EncodeMaterial(m, image);
    bytes.append(reinterpret_cast<const char*>(image), sizeof image);
  }
  return bytes;
}

const TMaterial kPino("Pino insigne", 6, 1000000, 60000, 0.25, 0.55, 0.000005, 800, 750, 0, 90);
const TMaterial kHa25("HA-25", 2, 27264000.4, 11360000, 0.2, 2.5, 0.00001, 25000);

// Runs a sheet with the material page alone.
bool RunPage(TMaterial& working, int answer, const std::function<void(QWidget*)>& user) {
  PropertySheet sheet(nullptr, QStringLiteral("Serie"));
  sheet.AddPage(new MaterialPage(working, test::ChosenUnits()));
  ModalCloser closer(answer, user);
  return sheet.Run();
}

// Chooses a file in the materials file dialog.
ModalCloser::Action ChooseFile(const std::string& path) {
  return [path](QWidget* w) {
    ASSERT_NE(qobject_cast<QFileDialog*>(w), nullptr);
    test::TypeFileName(w, FileNameToQt(path));
  };
}

TEST(MaterialPage, ShowsTheDefaultSteelAndClosingUnchangedKeepsIt) {
  TMaterial working = DefaultMaterial();
  RunPage(working, kIdCancel, [](QWidget* w) {
    EXPECT_EQ(ControlById<QComboBox>(w, 5103)->currentText(), "Acero");
    EXPECT_EQ(ControlById<QLineEdit>(w, 5102)->text(), "A42");
    const char* shown[][2] = {{"5104", "2.1e+06"}, {"5106", "0.3"},  {"5107", "7850"}, {"5108", "1.2e-05"},
                              {"5109", "2600"},    {"5110", "4200"}, {"5111", "0"},    {"5112", "0"}};
    for (auto& s : shown) EXPECT_EQ(ControlById<QLineEdit>(w, std::atoi(s[0]))->text(), s[1]) << s[0];
    for (int id = 50; id <= 58; ++id) EXPECT_EQ(ControlById<QLabel>(w, id)->isVisible(), id == 51) << id;
  });
  // Nothing typed: G is not derived again (8076920, not 21000000 / 2.6).
  EXPECT_TRUE(SameMaterial(working, DefaultMaterial()));
}

// A library steel whose E has more digits than the edit shows and whose G is
// the library's own, not E / 2.6 (823617 kp/cm2 against 823615 derived from
// the six digits of E).
const TMaterial kS275("S275 propio", 1, 21414042.3, 8236170, 0.3, 7.85, 0.0000123456789, 28043.7, 43848.9,
                      28043.7, 16190.5);

// Runs the page on a material; the user types text into edit id (none for 0).
TMaterial AfterTyping(const TMaterial& material, int id, const char* text) {
  TMaterial working = material;
  RunPage(working, kIdOk, [&](QWidget* w) {
    if (id != 0) TypeInto(ControlById<QLineEdit>(w, id), text);
  });
  return working;
}

TEST(MaterialPage, OnlyWhatWasTypedChangesAndGFollowsEAndPoissonOnly) {
  EXPECT_TRUE(SameMaterial(AfterTyping(kS275, 0, ""), kS275));
  for (const MaterialEdit& edit : MaterialEditsIn(UnitSystem::kClassic)) {
    SCOPED_TRACE(edit.id);
    const TMaterial working = AfterTyping(kS275, edit.id, "0.5");
    TMaterial expected = kS275;
    expected.*edit.field = 0.5 * edit.read;
    if (edit.field == &TMaterial::E || edit.field == &TMaterial::Poisson)
      expected.G = expected.E / ((1 + expected.Poisson) * 2);
    EXPECT_TRUE(SameMaterial(working, expected));
  }
  // Typing the very text shown is no change.
  EXPECT_TRUE(SameMaterial(AfterTyping(kS275, 5104, "2.1414e+06"), kS275));
}

TEST(MaterialPage, EveryTypedDigitCountsAndNamesAreCutToTwentyFive) {
  TMaterial working = DefaultMaterial();
  RunPage(working, kIdOk, [](QWidget* w) {
    TypeInto(ControlById<QLineEdit>(w, 5104), "2123456.7");
    TypeInto(ControlById<QLineEdit>(w, 5106), "0,25");  // a decimal comma
    TypeInto(ControlById<QLineEdit>(w, 5102), "Acero de treinta caracteres..");
  });
  EXPECT_EQ(working.E, 2123456.7 * 10);
  EXPECT_EQ(working.Poisson, 0.25);
  EXPECT_EQ(working.G, working.E / 2.5);
  EXPECT_EQ(working.NombreText(), "Acero de treinta caracter");
}

TEST(MaterialPage, ChoosingATypeChangesThePictureAndTheTypeOnly) {
  TMaterial working = DefaultMaterial();
  RunPage(working, kIdOk, [&](QWidget* w) {
    ControlById<QComboBox>(w, 5103)->setCurrentIndex(6);
    EXPECT_EQ(working.Tipo, 6);
    EXPECT_TRUE(ControlById<QLabel>(w, 56)->isVisible());
    EXPECT_FALSE(ControlById<QLabel>(w, 51)->isVisible());
    EXPECT_EQ(ControlById<QLineEdit>(w, 5104)->text(), "2.1e+06");
  });
  EXPECT_EQ(working.Tipo, 6);
  EXPECT_EQ(working.E, 21000000);
}

TEST(MaterialPage, PicksAMaterialFromALibrary) {
  test::TempDir dir;
  const std::string path = dir.File("Maderas y hormigones.mvx");
  test::WriteAll(path, Library({kPino, kHa25}));
  TMaterial working = DefaultMaterial();
  QStringList entries;
  QString firstShown;
  std::vector<std::pair<int, QString>> values;
  QString title;
  RunPage(working, kIdOk, [&](QWidget* w) {
    // The nested dialogs open while the sheet is up: the file dialog, then
    // the library pick.
    {
      ModalCloser files(kIdOk, ChooseFile(path));
      ModalCloser library(kIdOk, [&](QWidget* d) {
        auto* combo = ControlById<QComboBox>(d, 5100);
        for (int i = 0; i < combo->count(); ++i) entries << combo->itemText(i);
        EXPECT_EQ(combo->currentIndex(), 0);
        firstShown = ControlById<QLabel>(d, 5104)->text();
        combo->setCurrentIndex(1);
        for (int id = 5104; id <= 5112; ++id) values.emplace_back(id, ControlById<QLabel>(d, id)->text());
      });
      ControlById<QPushButton>(w, 108)->click();
      title = library.Title();
    }
    // The page shows the pick at once, "%lg" rounding to six digits.
    EXPECT_EQ(ControlById<QLineEdit>(w, 5104)->text(), "2.7264e+06");
    EXPECT_EQ(ControlById<QLineEdit>(w, 5102)->text(), "HA-25");
    EXPECT_TRUE(ControlById<QLabel>(w, 52)->isVisible());
  });
  EXPECT_EQ(title, QStringLiteral("Materiales Maderas y hormigones"));
  EXPECT_EQ(entries, QStringList({"Madera Pino insigne", QStringLiteral("Hormig\u00f3n HA-25")}));
  EXPECT_EQ(firstShown, "100000.0");
  const std::vector<std::pair<int, QString>> want = {
      {5104, "2726400.0"}, {5105, "1136000.0"}, {5106, "0.20"}, {5107, "2500.0"}, {5108, "0.000010"},
      {5109, "2500.0"},    {5110, "0.0"},       {5111, "0.0"},  {5112, "0.0"}};
  EXPECT_EQ(values, want);
  EXPECT_EQ(working.NombreText(), "HA-25");
  EXPECT_EQ(working.Tipo, 2);
  EXPECT_TRUE(SameMaterial(working, kHa25));  // every value and G the library's own
}

TEST(MaterialPage, AnEmptyLibraryGivesTheEmptyMaterial) {
  test::TempDir dir;
  const std::string path = dir.File("vacia.mvx");
  test::WriteAll(path, Library({}));
  TMaterial working = DefaultMaterial();
  RunPage(working, kIdOk, [&](QWidget* w) {
    ModalCloser files(kIdOk, ChooseFile(path));
    ModalCloser library(kIdOk, [](QWidget* d) {
      EXPECT_EQ(ControlById<QComboBox>(d, 5100)->count(), 0);
      EXPECT_EQ(ControlById<QLabel>(d, 5104)->text(), "0.0");
    });
    ControlById<QPushButton>(w, 108)->click();
  });
  EXPECT_TRUE(SameMaterial(working, TMaterial()));
}

struct FailedLibrary {
  const char* name;
  std::string bytes;
  MessageId message;
};

TEST(MaterialPage, ALibraryThatFailsOrACancelLeavesTheMaterial) {
  test::TempDir dir;
  const FailedLibrary cases[] = {
      {"serie.mvx", std::string("ZENQUIL\0", 8) + std::string(40, '\0'), MessageId::kUnknownFormat},
      {"nueva.mvx", Library({kPino}, "2.11"), MessageId::kNewerMaterialsVersion},
      {"vieja.mvx", Library({kPino}, "1.99"), MessageId::kOlderMaterialsVersion},
  };
  for (const FailedLibrary& c : cases) {
    test::WriteAll(dir.File(c.name), c.bytes);
    test::MessageRecorder messages;
    TMaterial working = kPino;
    RunPage(working, kIdCancel, [&](QWidget* w) {
      ModalCloser files(kIdOk, ChooseFile(dir.File(c.name)));
      ControlById<QPushButton>(w, 108)->click();
    });
    ASSERT_EQ(messages.Messages().size(), 1u) << c.name;
    EXPECT_EQ(messages.Messages()[0].id, c.message) << c.name;
    EXPECT_EQ(working.NombreText(), "Pino insigne") << c.name;
    EXPECT_EQ(working.E, kPino.E) << c.name;
  }
  // Cancelling the library dialog changes nothing either.
  test::WriteAll(dir.File("ok.mvx"), Library({kHa25}));
  TMaterial working = kPino;
  RunPage(working, kIdCancel, [&](QWidget* w) {
    ModalCloser files(kIdOk, ChooseFile(dir.File("ok.mvx")));
    ModalCloser library(kIdCancel);
    ControlById<QPushButton>(w, 108)->click();
  });
  // Nor does cancelling the file dialog.
  RunPage(working, kIdCancel, [&](QWidget* w) {
    ModalCloser files(kIdCancel);
    ControlById<QPushButton>(w, 108)->click();
  });
  EXPECT_EQ(working.NombreText(), "Pino insigne");
}

// The Eurocode units: N/mm2 and kN/m3 on the page and in the library
// dialog, typed values read in them, untouched ones kept bit for bit.
TEST(MaterialPage, EurocodeUnitsAreShownAndRead) {
  test::EurocodeUnits eurocode;
  TMaterial working = kS275;
  RunPage(working, kIdOk, [](QWidget* w) {
    EXPECT_TRUE(test::HasLabel(w, QStringLiteral("E (N/mm\u00b2):")));
    EXPECT_TRUE(test::HasLabel(w, QStringLiteral("Pe (kN/m\u00b3):")));
    EXPECT_EQ(ControlById<QLineEdit>(w, 5104)->text(), "210000");  // 21414042.3 t/m2
    EXPECT_EQ(ControlById<QLineEdit>(w, 5107)->text(), "76.9822");
    EXPECT_EQ(ControlById<QLineEdit>(w, 5106)->text(), "0.3");
  });
  EXPECT_TRUE(SameMaterial(working, kS275));

  const TMaterial typed = AfterTyping(kS275, 5109, "275");
  EXPECT_DOUBLE_EQ(typed.fk, 275 * 1000 / 9.80665);

  RecordList<TMaterial> library;
  library.Append(kS275);
  int selected = 0;
  SeriesMaterialsDialog dialog(nullptr, selected, "Materiales", library, test::ChosenUnits());
  ModalCloser closer(kIdOk, [](QWidget* w) {
    EXPECT_TRUE(test::HasLabel(w, QStringLiteral("fk (N/mm\u00b2):")));
    EXPECT_EQ(ControlById<QLabel>(w, 5104)->text(), "210000.0");
    EXPECT_EQ(ControlById<QLabel>(w, 5107)->text(), "76.98");
    EXPECT_EQ(ControlById<QLabel>(w, 5106)->text(), "0.30");
  });
  dialog.Run();
}

}  // namespace
}  // namespace zq
