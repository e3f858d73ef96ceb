// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLineEdit>
#include <QString>

namespace zq {

// Places a text in an edit showing its beginning, as a dialog edit does when
// its text is set (Qt would scroll to the end of a long number).
inline void SetEditText(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  edit->setCursorPosition(0);
}

}  // namespace zq
