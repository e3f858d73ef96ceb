// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/exact_edits.h"

#include <QLineEdit>

#include "model/page_values.h"
#include "pages/edit_text.h"

namespace zq {

void ExactEdits::Show(QLineEdit* edit, double stored, double show) {
  Place(edit, QString::fromStdString(ShownText(stored, show, mark_)), stored);
}

void ExactEdits::Place(QLineEdit* edit, const QString& text, double stored) {
  // Remembered before the text goes in, so that a change handler reached
  // from setText already finds it; compared with what the edit holds after.
  placed_[edit] = {text, stored};
  SetEditText(edit, text);
  placed_[edit].text = edit->text();
}

double ExactEdits::Read(const QLineEdit* edit, double read) const {
  if (!Changed(edit)) return placed_.at(edit).stored;
  return ReadText(edit->text().toStdString(), read);
}

bool ExactEdits::Changed(const QLineEdit* edit) const {
  const auto it = placed_.find(edit);
  return it == placed_.end() || it->second.text != edit->text();
}

}  // namespace zq
