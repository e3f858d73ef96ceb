// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menu_hints.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include "app/main_frame.h"
#include "gui/qt_text.h"
#include "tests/app/app_fixture.h"

namespace zq {
namespace {

using test::AppTest;

// Moves the mouse onto an item of an open menu; returns the status bar's text.
QString HintOver(MainFrame* frame, QMenu* menu, QAction* item) {
  frame->statusBar()->clearMessage();
  QTest::mouseMove(menu, menu->actionGeometry(item).center());
  QCoreApplication::processEvents();
  return frame->statusBar()->currentMessage();
}

// A greyed item says what it would do, in the main menus as in a series
// window's system menu.
TEST_F(AppTest, HighlightedMenuItemsShowTheirHintsGreyedOrNot) {
  Start();
  MainFrame* frame = app->Frame();
  QMenu* file = frame->Menus().file;
  QAction* close = app->Router().Action(CommandId::kClose);
  frame->menuBar()->setActiveAction(file->menuAction());
  ASSERT_TRUE(file->isVisible());
  ASSERT_FALSE(close->isEnabled());  // no series window
  ASSERT_FALSE(close->statusTip().isEmpty());
  EXPECT_EQ(HintOver(frame, file, close), close->statusTip());
  file->close();

  SeriesWindow* window = app->Client()->OpenSeriesFile(MakeSeries("a.zql"));
  ASSERT_NE(window, nullptr);
  QMenu* system = window->systemMenu();
  system->popup(window->mapToGlobal(QPoint(0, 0)));
  ASSERT_TRUE(system->isVisible());
  int checked = 0;
  for (QAction* item : system->actions()) {
    if (item->isSeparator() || !item->isVisible()) continue;
    // "Restaurar" is greyed: the window is not maximised.
    EXPECT_EQ(HintOver(frame, system, item), item->statusTip()) << item->text().toStdString();
    EXPECT_FALSE(item->statusTip().isEmpty());
    ++checked;
  }
  EXPECT_GE(checked, 5);
  system->close();
}

}  // namespace
}  // namespace zq
