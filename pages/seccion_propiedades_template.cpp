// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#include <string>
#include <vector>

#include "model/section_properties.h"
#include "pages/seccion_propiedades_page.h"
#include "pages/templates.h"
#include "resources/string_table.h"

namespace zq {

// The values in two columns (ten and nine rows), each label followed by its
// value, right-aligned; the drawing to scale on the right; the comparison
// with the catalogue below. The labels are the
// string table's, with the colon the other pages put after a label.
const DialogTemplate& SeccionPropiedadesTemplate() {
  using K = ControlKind;
  static const std::vector<std::string> labels = [] {
    std::vector<std::string> texts;
    for (const PropertyField& field : PropertyFields()) texts.push_back(StringById(field.labelId) + ":");
    return texts;
  }();
  static const DialogTemplate t = [] {
    DialogTemplate d{"SECCIONPROPIEDADES", StringById(kPropertiesCaptionId).c_str(), 353, 256, {}};
    d.controls.push_back({-1, K::kGroupBox, StringById(15337).c_str(), 7, 7, 244, 156});
    for (int i = 0; i < kPropertyCount; ++i) {
      const int column = i / 10, row = i % 10;
      const int x = 12 + column * 119;
      const int y = 20 + row * 14;
      d.controls.push_back({-1, K::kStatic, labels[static_cast<size_t>(i)].c_str(), x, y, 58, 8});
      d.controls.push_back({kFirstPropertyValueId + i, K::kStaticRight, "", x + 58, y, 55, 8});  // room for "-1.23457e+06"
    }
    d.controls.push_back({-1, K::kGroupBox, StringById(15335).c_str(), 256, 7, 90, 156});
    d.controls.push_back({kPropiedadesDrawingId, K::kPicture, "", 261, 18, 80, 140});
    // A catalogue profile's own values beside Zenquil's, across the page.
    d.controls.push_back({-1, K::kGroupBox, StringById(15329).c_str(), 7, 167, 339, 84});
    d.controls.push_back({kPropiedadesComparisonId, K::kPicture, "", 12, 178, 329, 58});
    d.controls.push_back({kPropiedadesReasonId, K::kStatic, "", 12, 239, 329, 8});
    return d;
  }();
  return t;
}

}  // namespace zq
// clang-format on
