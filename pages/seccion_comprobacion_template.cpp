// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#include "pages/seccion_comprobacion_page.h"
#include "pages/templates.h"
#include "resources/string_table.h"

namespace zq {

// The material line across the top; the class table (one row per action and
// part) in its group; below it the resistances beside the shear areas and
// effective properties, and the shear buckling note.
const DialogTemplate& SeccionComprobacionTemplate() {
  using K = ControlKind;
  static const DialogTemplate t = [] {
    DialogTemplate d{"SECCIONCOMPROBACION", StringById(design::kCaptionComprobacion).c_str(), 353, 210, {}};
    d.controls.push_back({kComprobacionMaterialId, K::kStatic, "", 7, 5, 339, 8});
    d.controls.push_back({-1, K::kGroupBox, StringById(StringId::kCheckClassesGroup).c_str(), 7, 15, 339, 110});
    d.controls.push_back({kComprobacionPartsId, K::kPicture, "", 12, 26, 329, 95});
    d.controls.push_back({-1, K::kGroupBox, StringById(StringId::kCheckResistancesGroup).c_str(), 7, 128, 339, 75});
    d.controls.push_back({kComprobacionResultsId, K::kStatic, "", 12, 139, 186, 50});
    d.controls.push_back({kComprobacionQuantitiesId, K::kStatic, "", 204, 139, 137, 50});
    d.controls.push_back({kComprobacionNotesId, K::kStatic, "", 12, 191, 329, 8});
    return d;
  }();
  return t;
}

}  // namespace zq
// clang-format on
