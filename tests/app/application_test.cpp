// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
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

int StoredToolbar() { return ReadProfileInt("Zenquil.ini", kSectionToolbars, kKeyStandard, -1); }

void ShowMenu(QMenu* menu) { QMetaObject::invokeMethod(menu, "aboutToShow"); }

TEST_F(AppTest, CommandLineFileOpensAfterTheWindowIsShownAndToolbarFollowsTheSetting) {
  WriteProfileString("Zenquil.ini", kSectionToolbars, kKeyStandard, "0");
  std::filesystem::create_directory(temp.File("Mis series"));
  const std::string file = MakeSeries("Mis series/a.zql");
  app = Build(file);
  app->Start();
  EXPECT_TRUE(app->Frame()->isVisible());
  EXPECT_TRUE(app->Client()->SeriesWindows().isEmpty());  // not before the loop runs
  QCoreApplication::processEvents();
  EXPECT_EQ(Titles(), QStringList{QString::fromStdString(file)});
  EXPECT_FALSE(app->Frame()->isMaximized());
  EXPECT_FALSE(app->Frame()->ToolbarShown());
  EXPECT_EQ(ReadProfileInt("Zenquil.ini", "MRU", "Count", 0), 4);
  QAction* toggle = app->Router().Action(kStandardToolbar);
  ShowMenu(app->Frame()->Menus().toolbars);
  EXPECT_FALSE(toggle->isChecked());
  // Choosing it docks the toolbar at the top and writes the setting at once.
  toggle->trigger();
  EXPECT_TRUE(app->Frame()->ToolbarShown());
  EXPECT_EQ(app->Frame()->toolBarArea(app->Frame()->StandardToolbar()), Qt::TopToolBarArea);
  EXPECT_TRUE(toggle->isChecked());
  EXPECT_EQ(StoredToolbar(), 1);
}

TEST_F(AppTest, AToolbarHiddenByTheUserIsStoredOnlyOnceItsMenuWasShown) {
  WriteProfileString("Zenquil.ini", kSectionToolbars, kKeyStandard, "5");
  Start();
  ASSERT_TRUE(app->Frame()->ToolbarShown());
  // The toolbar area's context menu hides it, as a close box would.
  app->Frame()->StandardToolbar()->toggleViewAction()->trigger();
  app.reset();
  EXPECT_EQ(StoredToolbar(), 1);

  Start();
  app->Frame()->StandardToolbar()->toggleViewAction()->trigger();
  ShowMenu(app->Frame()->Menus().toolbars);
  EXPECT_FALSE(app->Router().Action(kStandardToolbar)->isChecked());
  app.reset();
  EXPECT_EQ(StoredToolbar(), 0);
}

TEST_F(AppTest, AJunkSettingsFileGivesDefaultsAndCutsOverlongValues) {
  test::WriteAll("Zenquil.ini",
                 "\x01\x02 basura\r\n=\r\n[Archivos\r\n[Archivos]\r\nPrograma=" + std::string(3000, 'p') +
                     "\r\nMateriales\r\n[Barras de herramientas]\r\n"
                     "Est\xE1ndar=s\xED\r\n[MRU]\r\nMRU0=" +
                     std::string(600, 'm') + "\r\n");
  Start();
  const Settings& s = app->Data().settings;
  EXPECT_EQ(s.ProgramDir, std::string(511, 'p'));
  EXPECT_EQ(s.SeriesDir, DefaultSettings().SeriesDir);
  EXPECT_EQ(s.MaterialsDir, DefaultSettings().MaterialsDir);
  EXPECT_FALSE(s.ToolbarVisible);  // a value without digits reads 0
  ShowMenu(app->Frame()->Menus().file);
  EXPECT_EQ(app->Frame()->findChild<QAction*>(QStringLiteral("31990")), nullptr);
}

TEST_F(AppTest, HelpReadMeAndWebOpenFileAndWebAddressesOnly) {
  WriteProfileString("Zenquil.ini", kSectionFiles, kKeyProgram, temp.File("sin barra"));
  WriteProfileString("Zenquil.ini", kSectionWeb, kKeyWebProduct, "https://zenquil.example/");
  WriteProfileString("Zenquil.ini", kSectionWeb, kKeyWebMaker, "file:///bin/sh");
  Start();
  urlResult = false;
  app->Router().Execute(kHelpContents);
  EXPECT_FALSE(app->HelpEngineUsed());
  urlResult = true;
  app->Router().Execute(kHelpContents);
  EXPECT_TRUE(app->HelpEngineUsed());
  app->Router().Execute(kReadMe);
  app->Router().Execute(kWebProduct);
  app->Router().Execute(kWebMaker);
  ASSERT_EQ(urls.size(), 4u);
  EXPECT_EQ(urls[0].toLocalFile().toStdString(), temp.File("sin barraZenquil.html"));
  EXPECT_EQ(urls[2].toLocalFile().toStdString(), temp.File("sin barraLeame.txt"));
  EXPECT_EQ(urls[3], QUrl(QStringLiteral("https://zenquil.example/")));
  EXPECT_FALSE(app->HelpEngineUsed());  // the maker's address was refused

  WriteProfileString("Zenquil.ini", kSectionWeb, kKeyWebProduct, "");
  LoadSettings(app->Data().settings);
  app->Router().Execute(kWebProduct);
  EXPECT_EQ(urls.size(), 4u);
}

TEST_F(AppTest, AboutShowsTheVersionAndItsSuffix) {
  Start();
  QString version;
  test::ModalCloser closer(kIdOk, [&](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Acerca de Zenquil"));
    if (auto* label = test::ControlById<QLabel>(w, 9100)) version = label->text();
  });
  app->Router().Execute(kAbout);
  EXPECT_EQ(version, QStringLiteral("3.01 "));
}

TEST_F(AppTest, CommandsGoToTheActiveSeriesWindowFirstAndGreyWithoutOne) {
  Start();
  CommandRouter& r = app->Router();
  r.UpdateAll();
  for (CommandId id : {kClose, kSave, kSaveAs, kImport, kRemoveSection, kCascade})
    EXPECT_FALSE(r.Action(id)->isEnabled()) << id;
  for (CommandId id : {kNew, kOpen, kOptions, kHelpContents, kAbout, kExit})
    EXPECT_TRUE(r.Action(id)->isEnabled()) << id;
  for (CommandId id : {kNew, kOpen, kClose, kSave, kPrint, kStandardToolbar, kAddSection, kCloseAll, kAbout})
    EXPECT_EQ(r.Action(id)->objectName(), QString::number(Number(id)));
  EXPECT_EQ(r.Action(kSave)->statusTip(), QStringLiteral("Guarda la serie de secciones activa."));
  EXPECT_EQ(r.Action(kNew)->shortcut(), QKeySequence(QStringLiteral("Ctrl+U")));
  EXPECT_EQ(r.Action(kRemoveSection)->text(), QStringLiteral("&Quitar\tCtrl+Supr"));
  EXPECT_EQ(app->Frame()->Menus().file->menuAction()->statusTip(),
            QStringLiteral("Crea, abre, guarda, imprime series de secciones o sale de Zenquil."));
  EXPECT_EQ(app->Frame()->Menus().view->menuAction()->statusTip(), QString());

  app->Client()->OpenSeriesFile(MakeSeries("Uno.zql"));
  for (CommandId id : {kClose, kSave, kSaveAs, kImport, kRemoveSection, kSortSections, kCascade})
    EXPECT_TRUE(r.Action(id)->isEnabled()) << id;
  // Save goes to the window: an untouched file is written again.
  std::filesystem::remove(temp.File("Uno.zql"));
  r.Action(kSave)->trigger();
  EXPECT_TRUE(std::filesystem::exists(temp.File("Uno.zql")));
  // Remove empties the series; the commands that need a section grey at once.
  r.Action(kRemoveSection)->trigger();
  r.Action(kRemoveSection)->trigger();
  EXPECT_FALSE(r.Action(kRemoveSection)->isEnabled());
  EXPECT_TRUE(r.Action(kSave)->isEnabled());
}

TEST_F(AppTest, ExitAsksEveryWindowAndCancelKeepsThemAll) {
  Start();
  app->Client()->NewSeries();
  app->Client()->NewSeries();
  messages.QueueAnswer(kIdNo);
  messages.QueueAnswer(kIdCancel);
  EXPECT_FALSE(app->Frame()->close());
  EXPECT_EQ(app->Client()->SeriesWindows().size(), 2);
  messages.QueueAnswer(kIdNo);
  messages.QueueAnswer(kIdNo);
  EXPECT_TRUE(app->Frame()->close());
  EXPECT_EQ(messages.Messages().size(), 4u);
}

}  // namespace
}  // namespace zq
