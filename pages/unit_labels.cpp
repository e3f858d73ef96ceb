// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/unit_labels.h"

#include <QFontMetrics>
#include <QLabel>
#include <string>
#include <vector>

#include "gui/qt_text.h"
#include "model/section_properties.h"
#include "model/shown_fields.h"

namespace zq {
namespace {

struct NumberLabel {
  std::string classic;  // as the dialog resource writes it, with its colon
  std::string shown;
};

// The label of every shown number in the classic units and in a system.
std::vector<NumberLabel> NumberLabels(UnitSystem system) {
  std::vector<NumberLabel> labels;
  const auto add = [&](const std::string& classic, const std::string& shown) {
    if (classic != shown) labels.push_back({classic + ":", shown + ":"});
  };
  for (const ShownField& f : kShownFields) add(FieldLabel(f, UnitSystem::kClassic), FieldLabel(f, system));
  for (const ShownMaterialField& f : kShownMaterialFields)
    add(FieldLabel(f, UnitSystem::kClassic), FieldLabel(f, system));
  for (const PropertyField& f : PropertyFields())
    add(PropertyLabel(f, UnitSystem::kClassic), PropertyLabel(f, system));
  return labels;
}

}  // namespace

void RelabelUnits(QWidget* root, UnitSystem system) {
  if (!root || system == UnitSystem::kClassic) return;
  const std::vector<NumberLabel> labels = NumberLabels(system);
  for (QLabel* label : root->findChildren<QLabel*>()) {
    const std::string text = ToCp1252(label->text());
    const NumberLabel* number = nullptr;
    for (const NumberLabel& l : labels)
      if (l.classic == text) number = &l;
    if (!number) continue;
    const QString shown = FromCp1252(number->shown);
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
