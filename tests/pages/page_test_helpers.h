// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include "model/unit_system.h"

// Typing into the pages as a user does.
namespace zq::test {

// Replaces the edit's text by typing, one key at a time (an empty text is
// typed as a deletion).
inline void TypeInto(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  if (text.isEmpty())
    QTest::keyClick(edit, Qt::Key_Delete);
  else
    QTest::keyClicks(edit, text);
}

// The units the tests give the pages and sheets they open: the classic ones
// unless an EurocodeUnits lives.
inline UnitSystem& ChosenUnits() {
  static UnitSystem units = UnitSystem::kClassic;
  return units;
}

// The tests open their pages in the Eurocode units while this lives, then in
// the classic ones again.
struct EurocodeUnits {
  EurocodeUnits() { ChosenUnits() = UnitSystem::kEurocode; }
  ~EurocodeUnits() { ChosenUnits() = UnitSystem::kClassic; }
  EurocodeUnits(const EurocodeUnits&) = delete;
  EurocodeUnits& operator=(const EurocodeUnits&) = delete;
};

// Whether one of the labels under w reads text.
inline bool HasLabel(QWidget* w, const QString& text) {
  for (const QLabel* label : w->findChildren<QLabel*>())
    if (label->text() == text) return true;
  return false;
}

}  // namespace zq::test
