// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QMainWindow;
class QMenu;

namespace zq {

class CommandRouter;

// The menus of menu 100 as built into the frame.
struct MainMenus {
  QMenu* file = nullptr;
  QMenu* view = nullptr;
  QMenu* toolbars = nullptr;
  QMenu* sections = nullptr;
  QMenu* window = nullptr;
  QMenu* help = nullptr;
  QMenu* web = nullptr;
};

// Creates every command action of menu 100 (texts, shortcut texts, hints,
// accelerators of table 100) in the router and builds the menu bar of the
// frame from them. Every menu runs its enablers before it shows.
MainMenus BuildMainMenu(QMainWindow* frame, CommandRouter& router);

// A menu text with its mnemonic "&" and its shortcut text removed (tool tips).
QString PlainMenuText(const QString& text);

}  // namespace zq
