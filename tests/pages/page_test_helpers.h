// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLineEdit>
#include <QString>
#include <QTest>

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

}  // namespace zq::test
