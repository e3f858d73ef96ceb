// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#include "pages/seccion_comprobacion_page.h"
#include "pages/templates.h"
#include "resources/string_table.h"

namespace zq {

// The material line across the top; the class table (one row per action and
// part) in its group; the resistances and the shear buckling note below.
const DialogTemplate& SeccionComprobacionTemplate() {
  using K = ControlKind;
  static const DialogTemplate t = [] {
    DialogTemplate d{"SECCIONCOMPROBACION", StringById(design::kCaptionComprobacion).c_str(), 353, 256, {}};
    d.controls.push_back({kComprobacionMaterialId, K::kStatic, "", 7, 7, 339, 8});
    d.controls.push_back({-1, K::kGroupBox, StringById(StringId::kCheckClassesGroup).c_str(), 7, 18, 339, 132});
    d.controls.push_back({kComprobacionPartsId, K::kPicture, "", 12, 29, 329, 116});
    d.controls.push_back({-1, K::kGroupBox, StringById(StringId::kCheckResistancesGroup).c_str(), 7, 153, 339, 96});
    d.controls.push_back({kComprobacionResultsId, K::kStatic, "", 12, 164, 329, 70});
    d.controls.push_back({kComprobacionNotesId, K::kStatic, "", 12, 237, 329, 8});
    return d;
  }();
  return t;
}

}  // namespace zq
// clang-format on
