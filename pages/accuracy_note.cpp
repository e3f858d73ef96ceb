// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/accuracy_note.h"

#include <QLabel>
#include <QStringList>

#include "gui/qt_text.h"
#include "model/accuracy_notes.h"

namespace zq {

QString AccuracyNoteText(const TSeccion& s) {
  QStringList lines;
  for (int id : AccuracyNoteIds(s)) lines << StringText(id);
  return lines.join('\n');
}

void ShowAccuracyNote(QLabel* label, const TSeccion& s) {
  if (!label) return;
  const QString text = AccuracyNoteText(s);
  label->setText(text);
  label->setVisible(!text.isEmpty());
}

}  // namespace zq
