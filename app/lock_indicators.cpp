// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/lock_indicators.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

#include "app/keyboard_locks.h"
#include "gui/qt_text.h"
#include "resources/string_table.h"

namespace zq {

LockIndicators::LockIndicators(QWidget* parent) : QWidget(parent) {
  // String 32530 holds six fields; the caps, num and scroll locks are shown.
  const QStringList fields = StringText(32530).split('|');
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  for (int i = 0; i < 3; ++i) {
    labels_[i] = new QLabel(fields.value(i + 1), this);
    labels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    labels_[i]->setAlignment(Qt::AlignCenter);
    labels_[i]->setMinimumWidth(labels_[i]->fontMetrics().horizontalAdvance(QStringLiteral("MAYÚSW")));
    labels_[i]->setObjectName(fields.value(i + 1));
    layout->addWidget(labels_[i]);
  }
  qApp->installEventFilter(this);
  Refresh();
}

void LockIndicators::Refresh() {
  const unsigned bits = ReadKeyboardLocks();
  for (int i = 0; i < 3; ++i) {
    active_[i] = (bits >> i) & 1u;
    // An inactive indicator keeps its place, greyed.
    labels_[i]->setEnabled(active_[i]);
  }
}

bool LockIndicators::Active(int index) const { return index >= 0 && index < 3 && active_[index]; }

bool LockIndicators::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyRelease:
    case QEvent::ApplicationStateChange: Refresh(); break;
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zq
