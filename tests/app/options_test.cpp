// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options_sheet.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>

#include "app/main_frame.h"
#include "platform/ini_file.h"
#include "platform/settings.h"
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

}  // namespace
}  // namespace zq
