// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options_sheet.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolBar>

#include "app/main_frame.h"
#include "resources/control_ids.h"
#include "app/mdi_client.h"
#include "files/materials_library.h"
#include "model/unit_system.h"
#include "platform/ini_file.h"
#include "platform/settings.h"
#include "seriewin/series_list_model.h"
#include "seriewin/series_window.h"
#include "tests/app/app_fixture.h"
#include "tests/gui/gui_test_support.h"

namespace zq {
namespace {

using enum CommandId;
using test::AppTest;

TEST_F(AppTest, OptionsOkStoresTheDirectoriesAndToolbarAndTheRecordsFollow) {
  Start();
  const std::string longDir = "/" + std::string(600, 'd');
  test::ModalCloser closer(kIdOk, [&](QWidget* sheet) {
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Opciones"));
    auto* series = test::ControlById<QLineEdit>(sheet, 2504);
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->text().toStdString(), app->Data().settings.SeriesDir);
    series->setText(QString::fromStdString(temp.File("series/")));
    test::ControlById<QLineEdit>(sheet, 2505)->setText(QString::fromStdString(longDir));
    sheet->findChild<QTabWidget*>()->setCurrentIndex(1);
    auto* box = test::ControlById<QCheckBox>(sheet, 2520);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    box->setChecked(false);
  });
  app->Router().Execute(kOptions);
  const Settings& s = app->Data().settings;
  EXPECT_EQ(s.SeriesDir, temp.File("series/"));
  EXPECT_EQ(s.MaterialsDir, longDir.substr(0, 511));
  EXPECT_FALSE(s.ToolbarVisible);
  EXPECT_FALSE(app->Frame()->ToolbarShown());
  EXPECT_EQ(ReadProfileString("Zenquil.ini", kSectionFiles, kKeySeries, ""), temp.File("series/"));
  EXPECT_EQ(ReadProfileInt("Zenquil.ini", kSectionToolbars, kKeyStandard, -1), 0);
  // The series dialogs start in the new directory without a restart.
  EXPECT_EQ(*app->Data().SeriesFileData.InitialDir, temp.File("series/"));
}

TEST_F(AppTest, OptionsCancelChangesNothingAndOkWithoutTheSecondPageRedocksTheToolbar) {
  Start();
  const Settings before = app->Data().settings;
  const std::string ini = test::ReadAll("Zenquil.ini");
  {
    test::ModalCloser closer(kIdCancel, [](QWidget* sheet) {
      test::ControlById<QLineEdit>(sheet, 2500)->setText(QStringLiteral("/otro/"));
    });
    app->Router().Execute(kOptions);
  }
  EXPECT_EQ(app->Data().settings.ProgramDir, before.ProgramDir);
  EXPECT_EQ(test::ReadAll("Zenquil.ini"), ini);

  QToolBar* toolbar = app->Frame()->StandardToolbar();
  app->Frame()->addToolBar(Qt::LeftToolBarArea, toolbar);
  {
    test::ModalCloser closer(kIdOk);
    app->Router().Execute(kOptions);
  }
  EXPECT_TRUE(app->Frame()->ToolbarShown());
  EXPECT_EQ(app->Frame()->toolBarArea(toolbar), Qt::TopToolBarArea);
}

// The Unidades page: Eurocódigo is stored and an open list shows mm at once;
// choosing Clásicas brings back today's list. A settings file that never
// chose keeps no key.
TEST_F(AppTest, UnitsPageSwitchesTheOpenListsAndTheSetting) {
  Start();
  SeriesWindow* w = app->Client()->OpenSeriesFile(MakeSeries("Uno.zql", 2));
  ASSERT_NE(w, nullptr);
  auto* model = w->findChild<SeriesListModel*>();
  ASSERT_NE(model, nullptr);
  auto header = [&] { return model->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(); };
  auto cell = [&] { return model->data(model->index(1, 1), Qt::DisplayRole).toString(); };
  EXPECT_EQ(header(), "a (cm)");
  EXPECT_EQ(cell(), "11.00");

  auto choose = [&](int button) {
    test::ModalCloser closer(kIdOk, [button](QWidget* sheet) {
      sheet->findChild<QTabWidget*>()->setCurrentIndex(2);
      auto* classic = test::ControlById<QRadioButton>(sheet, 2530);
      ASSERT_NE(classic, nullptr);
      test::ControlById<QRadioButton>(sheet, button)->setChecked(true);
    });
    app->Router().Execute(kOptions);
  };
  choose(2530);
  EXPECT_EQ(ReadProfileString("Zenquil.ini", kSectionUnits, kKeyUnitSystem, "none"), "none");

  QSignalSpy headers(model, &QAbstractItemModel::headerDataChanged);
  choose(2531);
  EXPECT_EQ(ReadProfileInt("Zenquil.ini", kSectionUnits, kKeyUnitSystem, -1), 1);
  EXPECT_EQ(services->Units(), UnitSystem::kEurocode);
  EXPECT_EQ(headers.count(), 1);
  EXPECT_EQ(header(), "a (mm)");
  EXPECT_EQ(cell(), "110.0");
  EXPECT_EQ(model->headerData(18, Qt::Horizontal, Qt::DisplayRole).toString(), "p (kg/m)");

  test::ModalCloser closer(kIdCancel, [](QWidget* sheet) {
    sheet->findChild<QTabWidget*>()->setCurrentIndex(2);
    EXPECT_TRUE(test::ControlById<QRadioButton>(sheet, 2531)->isChecked());
  });
  app->Router().Execute(kOptions);

  choose(2530);
  EXPECT_EQ(ReadProfileInt("Zenquil.ini", kSectionUnits, kKeyUnitSystem, -1), 0);
  EXPECT_EQ(header(), "a (cm)");
  EXPECT_EQ(cell(), "11.00");
}

// The decimal comma on the "Unidades" page: the open lists and the services
// follow at once, the setting is written only when the choice changes, and
// the program starts with it.
TEST_F(AppTest, DecimalCommaOnTheUnitsPageSwitchesTheOpenListsAndTheSetting) {
  Start();
  SeriesWindow* w = app->Client()->OpenSeriesFile(MakeSeries("Uno.zql", 2));
  ASSERT_NE(w, nullptr);
  auto* model = w->findChild<SeriesListModel*>();
  auto cell = [&] { return model->data(model->index(1, 1), Qt::DisplayRole).toString(); };
  auto choose = [&](bool comma) {
    test::ModalCloser closer(kIdOk, [comma](QWidget* sheet) {
      sheet->findChild<QTabWidget*>()->setCurrentIndex(2);
      auto* box = test::ControlById<QCheckBox>(sheet, kControlDecimalComma);
      ASSERT_NE(box, nullptr);
      EXPECT_TRUE(box->isEnabled());
      box->setChecked(comma);
    });
    app->Router().Execute(kOptions);
  };
  choose(false);
  EXPECT_EQ(ReadProfileString("Zenquil.ini", kSectionUnits, kKeyDecimalComma, "none"), "none");
  EXPECT_EQ(cell(), "11.00");

  choose(true);
  EXPECT_EQ(ReadProfileInt("Zenquil.ini", kSectionUnits, kKeyDecimalComma, -1), 1);
  EXPECT_EQ(services->Mark(), DecimalMark::kComma);
  EXPECT_EQ(cell(), "11,00");

  test::ModalCloser closer(kIdCancel, [](QWidget* sheet) {
    sheet->findChild<QTabWidget*>()->setCurrentIndex(2);
    EXPECT_TRUE(test::ControlById<QCheckBox>(sheet, kControlDecimalComma)->isChecked());
  });
  app->Router().Execute(kOptions);

  choose(false);
  EXPECT_EQ(ReadProfileInt("Zenquil.ini", kSectionUnits, kKeyDecimalComma, -1), 0);
  EXPECT_EQ(services->Mark(), DecimalMark::kPoint);
  EXPECT_EQ(cell(), "11.00");
}

TEST_F(AppTest, DecimalCommaSettingIsReadAtStart) {
  WriteProfileString("Zenquil.ini", kSectionUnits, kKeyDecimalComma, "1");
  Start();
  EXPECT_EQ(services->Mark(), DecimalMark::kComma);
}

// The program starts in the units its settings file names.
TEST_F(AppTest, UnitsSettingIsReadAtStart) {
  WriteProfileString("Zenquil.ini", kSectionUnits, kKeyUnitSystem, "1");
  Start();
  EXPECT_EQ(services->Units(), UnitSystem::kEurocode);
}

// The "Material" page lists the materials library; the choice is kept in the
// settings file and a new series takes it.
TEST_F(AppTest, DefaultMaterialChosenOnTheOptionsSheetIsANewSeriesMaterial) {
  Start();
  EXPECT_EQ(app->Client()->NewSeries()->Document().Serie.Material.NombreText(), "A42");
  test::ModalCloser closer(kIdOk, [](QWidget* sheet) {
    sheet->findChild<QTabWidget*>()->setCurrentIndex(3);
    auto* combo = test::ControlById<QComboBox>(sheet, 2540);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentIndex(), 0);  // unset
    const int s275 = combo->findText(QStringLiteral("S275"));
    ASSERT_GT(s275, 0);
    combo->setCurrentIndex(s275);
  });
  app->Router().Execute(kOptions);
  EXPECT_EQ(app->Data().settings.DefaultMaterial, "S275");
  EXPECT_EQ(ReadProfileString("Zenquil.ini", kSectionMaterial, kKeyDefaultMaterial, ""), "S275");
  const TMaterial m = app->Client()->NewSeries()->Document().Serie.Material;
  EXPECT_EQ(m.NombreText(), "S275");
  EXPECT_EQ(m.Tipo, 1);
  EXPECT_NEAR(m.fk, 275e6 / 9.80665 / 1000, 1e-6);

  // Back to unset on the sheet: A42 again.
  test::ModalCloser unset(kIdOk, [](QWidget* sheet) {
    sheet->findChild<QTabWidget*>()->setCurrentIndex(3);
    auto* combo = test::ControlById<QComboBox>(sheet, 2540);
    EXPECT_EQ(combo->currentText(), QStringLiteral("S275"));
    combo->setCurrentIndex(0);
  });
  app->Router().Execute(kOptions);
  EXPECT_EQ(ReadProfileString("Zenquil.ini", kSectionMaterial, kKeyDefaultMaterial, "none"), "");
  EXPECT_EQ(app->Client()->NewSeries()->Document().Serie.Material.NombreText(), "A42");
}

// A name the library lacks, or no library at all, gives A42; the sheet
// keeps the unknown name until another is chosen.
TEST_F(AppTest, DefaultMaterialMissingFromTheLibraryGivesA42) {
  WriteProfileString("Zenquil.ini", kSectionMaterial, kKeyDefaultMaterial, "Unobtainium");
  Start();
  EXPECT_EQ(app->Data().settings.DefaultMaterial, "Unobtainium");
  EXPECT_EQ(app->Client()->NewSeries()->Document().Serie.Material.NombreText(), "A42");
  test::ModalCloser closer(kIdOk, [](QWidget* sheet) {
    sheet->findChild<QTabWidget*>()->setCurrentIndex(3);
    EXPECT_EQ(test::ControlById<QComboBox>(sheet, 2540)->currentText(), QStringLiteral("Unobtainium"));
  });
  app->Router().Execute(kOptions);
  EXPECT_EQ(ReadProfileString("Zenquil.ini", kSectionMaterial, kKeyDefaultMaterial, ""), "Unobtainium");

  app->Data().settings.DefaultMaterial = "S275";
  app->Data().settings.MaterialsDir = temp.File("nowhere/");
  EXPECT_EQ(app->Client()->NewSeries()->Document().Serie.Material.NombreText(), "S275");  // the installed library
  EXPECT_EQ(DefaultMaterialsLibraryFile(temp.File("nowhere/")), ProgramDataDir() + "materiales/Materiales.mvx");
  // A library that cannot be read lists nothing and says nothing.
  EXPECT_EQ(ReadMaterialsLibraryQuietly(temp.File("none.mvx")).Count(), 0u);
  EXPECT_EQ(NewSeriesMaterial({}, "S275").NombreText(), "A42");
  EXPECT_TRUE(messages.Messages().empty());
}

}  // namespace
}  // namespace zq
