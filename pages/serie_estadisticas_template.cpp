// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#include "pages/templates.h"
#include "resources/control_ids.h"

namespace zq {

const DialogTemplate& SerieEstadisticasTemplate() {
  using K = ControlKind;
  static const DialogTemplate t{
      "SERIEESTADISTICAS", "Estad\xEDsticas", 215, 115,
      {
          {-1, K::kGroupBox, "Elementos", 7, 7, 201, 30},
          {-1, K::kStatic, "N\xFAmero de secciones:", 13, 20, 74, 8},
          {kControlSectionCount, K::kStatic, "0", 88, 20, 40, 8},
      }};
  return t;
}

}  // namespace zq
// clang-format on
