// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#include "pages/templates.h"
#include "resources/control_ids.h"

namespace zq {

const DialogTemplate& SerieMaterialesTemplate() {
  using K = ControlKind;
  static const DialogTemplate t{
      "SERIEMATERIALES", "Serie de materiales", 215, 195,
      {
          {-1, K::kStatic, "&Material:", 7, 13, 28, 8},
          {kControlLibraryMaterials, K::kComboBox, "", 38, 11, 170, 60},
          {-1, K::kGroupBox, "Caracter\xEDsticas", 7, 31, 201, 140},
          {-1, K::kStatic, "E (kp/cm\xB2):", 13, 44, 42, 8},
          {5104, K::kStatic, "", 53, 44, 148, 8},
          {-1, K::kStatic, "G (kp/cm\xB2):", 13, 58, 42, 8},
          {5105, K::kStatic, "", 53, 58, 148, 8},
          {-1, K::kStatic, "Poisson \xB5:", 13, 72, 42, 8},
          {5106, K::kStatic, "", 53, 72, 148, 8},
          {-1, K::kStatic, "Pe (kp/m\xB3):", 13, 86, 42, 8},
          {5107, K::kStatic, "", 53, 86, 148, 8},
          {-1, K::kStatic, "at (m/m\xB0" "C):", 13, 100, 42, 8},
          {5108, K::kStatic, "", 53, 100, 148, 8},
          {-1, K::kStatic, "fk (kp/cm\xB2):", 13, 114, 42, 8},
          {5109, K::kStatic, "", 53, 114, 148, 8},
          {-1, K::kStatic, "ft (kp/cm\xB2):", 13, 128, 42, 8},
          {5110, K::kStatic, "", 53, 128, 148, 8},
          {-1, K::kStatic, "ff (kp/cm\xB2):", 13, 142, 42, 8},
          {5111, K::kStatic, "", 53, 142, 148, 8},
          {-1, K::kStatic, "fv (kp/cm\xB2):", 13, 156, 42, 8},
          {5112, K::kStatic, "", 53, 156, 148, 8},
          {kControlOk, K::kDefButton, "Aceptar", 100, 176, 50, 14},
          {kControlCancel, K::kButton, "Cancelar", 158, 176, 50, 14},
      }};
  return t;
}

}  // namespace zq
// clang-format on
