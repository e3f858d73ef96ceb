// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/command_router.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMetaObject>

namespace zq {
namespace {

using enum CommandId;

// Records which target ran a command.
struct Target : CommandTarget {
  std::vector<int>* log;
  int tag;
  Target(std::vector<int>* l, int t) : log(l), tag(t) {}
  void Answer(CommandId id, bool enabled = true) {
    OnCommand(
        id, [this] { log->push_back(tag); }, [enabled](CommandState& s) { s.enabled = enabled; });
  }
};

TEST(CommandRouter, FirstTargetInTheChainThatAnswersWins) {
  std::vector<int> log;
  Target child(&log, 1), client(&log, 2), app(&log, 4);
  bool childActive = true;
  CommandRouter router;
  router.SetChain([&]() -> std::vector<CommandTarget*> {
    return {childActive ? &child : nullptr, &client, nullptr, &app};
  });
  QAction* both =
      router.AddCommand(kSave, QStringLiteral("&Guardar"), QKeySequence(QStringLiteral("Ctrl+G")));
  QAction* appOnly = router.AddCommand(kAbout, QStringLiteral("&Acerca de"));
  QAction* nobody = router.AddCommand(kPrint, QStringLiteral("&Imprimir"));
  EXPECT_EQ(both->objectName(), QStringLiteral("1004"));
  EXPECT_EQ(both->statusTip(), QStringLiteral("Guarda la serie de secciones activa."));
  child.Answer(kSave);
  client.Answer(kSave);
  app.Answer(kAbout);

  router.UpdateAll();
  EXPECT_TRUE(both->isEnabled());
  EXPECT_TRUE(appOnly->isEnabled());
  EXPECT_FALSE(nobody->isEnabled());

  both->trigger();
  appOnly->trigger();
  EXPECT_EQ(log, (std::vector<int>{1, 4}));
  childActive = false;
  both->trigger();
  EXPECT_EQ(log, (std::vector<int>{1, 4, 2}));
  EXPECT_FALSE(router.Execute(kPrint));
}

TEST(CommandRouter, GreyedCommandDoesNotRunAndMenusRunEnablersBeforeShowing) {
  std::vector<int> log;
  Target child(&log, 1);
  bool hasSections = false;
  child.OnCommand(
      kRemoveSection, [&] { log.push_back(Number(kRemoveSection)); },
      [&](CommandState& s) { s.enabled = hasSections; });
  child.OnCommand(
      kStandardToolbar, [] {}, [&](CommandState& s) { s.checked = hasSections; });
  CommandRouter router;
  router.SetChain([&]() -> std::vector<CommandTarget*> { return {&child}; });
  QAction* remove = router.AddCommand(kRemoveSection, QStringLiteral("&Quitar"));
  QAction* toggle = router.AddCommand(kStandardToolbar, QStringLiteral("&Est\u00e1ndar"), {}, true);
  QMenu menu;
  menu.addAction(remove);
  menu.addAction(toggle);
  router.WatchMenu(&menu);

  // An action left enabled from before (a stale shortcut) does not run a
  // command its enabler greys now.
  remove->setEnabled(true);
  remove->trigger();
  EXPECT_TRUE(log.empty());

  hasSections = true;
  QMetaObject::invokeMethod(&menu, "aboutToShow");
  EXPECT_TRUE(remove->isEnabled());
  EXPECT_TRUE(toggle->isChecked());
  hasSections = false;
  QMetaObject::invokeMethod(&menu, "aboutToShow");
  EXPECT_FALSE(remove->isEnabled());
  EXPECT_FALSE(toggle->isChecked());
}

}  // namespace
}  // namespace zq
