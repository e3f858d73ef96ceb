// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/rango_template.h"
#include "resources/control_ids.h"

namespace zq {

const DialogTemplate& RangoTemplate() {
  static const DialogTemplate t{
      "RANGO",
      "Rango",  // replaced by the caller's caption
      228,
      75,
      {
          {-1, ControlKind::kGroupBox, "&Rango", 8, 7, 212, 43},
          {kRangoLabelFirst, ControlKind::kStatic, "Del elemento n\xFAmero:", 14, 20, 111, 8},
          {kRangoEditFirst, ControlKind::kEdit, "", 124, 18, 89, 12},
          {kRangoLabelLast, ControlKind::kStatic, "Al elemento n\xFAmero:", 14, 34, 111, 8},
          {kRangoEditLast, ControlKind::kEdit, "", 124, 32, 89, 12},
          {kControlOk, ControlKind::kDefButton, "Aceptar", 112, 57, 50, 14},
          {kControlCancel, ControlKind::kButton, "Cancelar", 170, 57, 50, 14},
      }};
  return t;
}

}  // namespace zq
