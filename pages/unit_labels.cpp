// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/unit_labels.h"

#include <QFontMetrics>
#include <QLabel>

#include "gui/qt_text.h"

namespace zq {

void RelabelUnits(QWidget* root, UnitSystem system) {
  if (!root || system == UnitSystem::kClassic) return;
  for (QLabel* label : root->findChildren<QLabel*>()) {
    const QString text = label->text();
    if (!text.contains(QLatin1Char('('))) continue;
    const QString shown = FromCp1252(InUnits(ToCp1252(text), system));
    if (shown == text) continue;
    label->setText(shown);
    // "mm" is wider than "cm": a label laid out for the classic text grows
    // to the left into the gap before it, its right edge (next to its edit)
    // staying where it was.
    const int need = label->fontMetrics().horizontalAdvance(shown) + 2 * label->margin() + 1;
    if (need > label->width()) {
      const int grow = need - label->width();
      label->setGeometry(label->x() - grow, label->y(), need, label->height());
    }
  }
}

}  // namespace zq
