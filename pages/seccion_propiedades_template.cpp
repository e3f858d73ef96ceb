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
// with the catalogue below the values. As tall as the General page, so
// neither page leaves blank space in the sheet. The labels are the
// string table's, with the colon the other pages put after a label.
const DialogTemplate& SeccionPropiedadesTemplate() {
  using K = ControlKind;
  static const std::vector<std::string> labels = [] {
    std::vector<std::string> texts;
    for (const PropertyField& field : PropertyFields()) texts.push_back(StringById(field.labelId) + ":");
    return texts;
  }();
  static const DialogTemplate t = [] {
    DialogTemplate d{"SECCIONPROPIEDADES", StringById(kPropertiesCaptionId).c_str(), 353, 210, {}};
    d.controls.push_back({-1, K::kGroupBox, StringById(StringId::kPropertyValues).c_str(), 7, 7, 244, 105});
    for (int i = 0; i < kPropertyCount; ++i) {
      const int column = i / 10, row = i % 10;
      const int x = 12 + column * 119;
      const int y = 18 + row * 9;
      d.controls.push_back({-1, K::kStatic, labels[static_cast<size_t>(i)].c_str(), x, y, 58, 8});
      d.controls.push_back({kFirstPropertyValueId + i, K::kStaticRight, "", x + 58, y, 55, 8});  // room for "-1.23457e+06"
    }
    // The drawing and its legend take the page's whole height on the right.
    d.controls.push_back({-1, K::kGroupBox, StringById(StringId::kDrawingToScale).c_str(), 256, 7, 90, 196});
    d.controls.push_back({kPropiedadesDrawingId, K::kPicture, "", 261, 17, 80, 182});
    // A catalogue profile's own values beside Zenquil's, under the values;
    // the reason for a difference in two lines.
    d.controls.push_back({-1, K::kGroupBox, StringById(StringId::kCatalogueComparison).c_str(), 7, 116, 244, 87});
    d.controls.push_back({kPropiedadesComparisonId, K::kPicture, "", 12, 126, 234, 58});
    d.controls.push_back({kPropiedadesReasonId, K::kStatic, "", 12, 186, 234, 16});
    return d;
  }();
  return t;
}

}  // namespace zq
// clang-format on
