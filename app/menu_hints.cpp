// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menu_hints.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QPointer>

namespace zq {

int MenuHintStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
  if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void InstallMenuHintStyle() {
  if (!qobject_cast<MenuHintStyle*>(QApplication::style())) QApplication::setStyle(new MenuHintStyle);
}

namespace {

class HintForwarder : public QObject {
 public:
  HintForwarder(QMenu* menu, QWidget* target) : QObject(menu), target_(target) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::StatusTip && target_) {
      QCoreApplication::sendEvent(target_, event);
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QPointer<QWidget> target_;
};

}  // namespace

void ForwardMenuHints(QMenu* menu, QWidget* target) {
  if (menu && target) menu->installEventFilter(new HintForwarder(menu, target));
}

}  // namespace zq
