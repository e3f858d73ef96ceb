// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/unit_labels.h"

#include <QLabel>

#include "gui/qt_text.h"

namespace zq {

void RelabelUnits(QWidget* root, UnitSystem system) {
  if (!root || system == UnitSystem::kClassic) return;
  for (QLabel* label : root->findChildren<QLabel*>()) {
    const QString text = label->text();
    if (!text.contains(QLatin1Char('('))) continue;
    label->setText(FromCp1252(InUnits(ToCp1252(text), system)));
  }
}

}  // namespace zq
