// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QProxyStyle>

class QMenu;
class QWidget;

// Menu hints in the status bar for every item the user highlights.
namespace zq {

// The application style with one change: a greyed menu item can be
// highlighted, so its hint shows and says what it would do.
class MenuHintStyle : public QProxyStyle {
  Q_OBJECT
 public:
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};

// Installs MenuHintStyle as the application style, once.
void InstallMenuHintStyle();

// A menu opened on its own (a window's system menu) has no menu bar to carry
// its hints to the main window: they go to target, whose window shows them.
void ForwardMenuHints(QMenu* menu, QWidget* target);

}  // namespace zq
