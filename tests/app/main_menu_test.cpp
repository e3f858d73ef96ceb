// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "app/main_frame.h"
#include "seriewin/series_window.h"
#include "tests/app/app_fixture.h"

namespace zq::test {
namespace {

// Copy table, undo and redo close the sections menu; undo and redo name the
// step they would take and follow the active window.
TEST_F(AppTest, UndoAndRedoNameTheirCommandAndActOnTheActiveSeries) {
  Start();
  CommandRouter& r = app->Router();
  QMenu* sections = app->Frame()->Menus().sections;
  const QList<QAction*> items = sections->actions();
  ASSERT_GE(items.size(), 4);
  EXPECT_TRUE(items[items.size() - 4]->isSeparator());
  EXPECT_EQ(items[items.size() - 3], r.Action(CommandId::kCopyTable));
  EXPECT_EQ(r.Action(CommandId::kCopyTable)->text(), QStringLiteral("Copiar &tabla\tCtrl+May\u00FAs+C"));
  EXPECT_EQ(r.Action(CommandId::kCopyTable)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
  EXPECT_EQ(r.Action(CommandId::kCopyTable)->statusTip(),
            QStringLiteral("Copia la tabla de secciones al portapapeles para una hoja de c\u00E1lculo."));
  EXPECT_EQ(items[items.size() - 2], r.Action(CommandId::kUndo));
  EXPECT_EQ(items.back(), r.Action(CommandId::kRedo));
  EXPECT_EQ(r.Action(CommandId::kUndo)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
  EXPECT_EQ(r.Action(CommandId::kRedo)->shortcuts(),
            (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
  EXPECT_EQ(r.Action(CommandId::kUndo)->statusTip(), QStringLiteral("Deshace el \u00FAltimo cambio de la serie de secciones."));
  emit sections->aboutToShow();
  EXPECT_EQ(r.Action(CommandId::kUndo)->text(), QStringLiteral("&Deshacer\tCtrl+Z"));
  EXPECT_FALSE(r.Action(CommandId::kUndo)->isEnabled());

  SeriesWindow* w = app->Client()->OpenSeriesFile(MakeSeries("Uno.zql", 3));
  ASSERT_NE(w, nullptr);
  r.Action(CommandId::kRemoveSection)->trigger();
  emit sections->aboutToShow();
  EXPECT_EQ(r.Action(CommandId::kUndo)->text(), QStringLiteral("&Deshacer Quitar\tCtrl+Z"));
  EXPECT_TRUE(r.Action(CommandId::kUndo)->isEnabled());
  EXPECT_FALSE(r.Action(CommandId::kRedo)->isEnabled());
  r.Action(CommandId::kUndo)->trigger();
  EXPECT_EQ(w->Document().Serie.Secciones.Count(), 3u);
  EXPECT_FALSE(w->Document().Serie.Modificada);
  EXPECT_FALSE(r.Action(CommandId::kUndo)->isEnabled());
  EXPECT_TRUE(r.Action(CommandId::kRedo)->isEnabled());
  emit sections->aboutToShow();
  EXPECT_EQ(r.Action(CommandId::kRedo)->text(), QStringLiteral("Re&hacer Quitar\tCtrl+Y"));

  // Another window has its own history.
  app->Client()->OpenSeriesFile(MakeSeries("Dos.zql"));
  emit sections->aboutToShow();
  EXPECT_EQ(r.Action(CommandId::kRedo)->text(), QStringLiteral("Re&hacer\tCtrl+Y"));
  EXPECT_FALSE(r.Action(CommandId::kRedo)->isEnabled());
}

}  // namespace
}  // namespace zq::test
