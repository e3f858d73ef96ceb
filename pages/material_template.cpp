// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#include "pages/templates.h"
#include "resources/control_ids.h"

namespace zq {

const DialogTemplate& MaterialTemplate() {
  using K = ControlKind;
  static const DialogTemplate t{
      "MATERIAL", "Material", 215, 149,
      {
          {-1, K::kGroupBox, "&Caracter\xEDsticas", 7, 7, 201, 42},
          {50, K::kPicture, "", 13, 18, 28, 26}, {51, K::kPicture, "", 13, 18, 28, 26},
          {52, K::kPicture, "", 13, 18, 28, 26}, {53, K::kPicture, "", 13, 18, 28, 26},
          {54, K::kPicture, "", 13, 18, 28, 26}, {55, K::kPicture, "", 13, 18, 28, 26},
          {56, K::kPicture, "", 13, 18, 28, 26}, {57, K::kPicture, "", 13, 18, 28, 26},
          {58, K::kPicture, "", 13, 18, 28, 26},
          {-1, K::kStatic, "Tipo:", 47, 19, 30, 8},
          {kControlMaterialType, K::kComboBox, "", 77, 17, 125, 60},
          {-1, K::kStatic, "Nombre:", 47, 33, 30, 8},
          {kControlMaterialName, K::kEdit, "", 77, 31, 125, 12},
          {-1, K::kGroupBox, "&Constantes", 7, 55, 97, 70},
          {-1, K::kStatic, "E (kp/cm\xB2):", 13, 67, 39, 8},
          {5104, K::kEdit, "", 52, 65, 46, 12},
          {-1, K::kStatic, "Poisson \xB5:", 13, 81, 39, 8},
          {5106, K::kEdit, "", 52, 79, 46, 12},
          {-1, K::kStatic, "Pe (kp/m\xB3):", 13, 95, 39, 8},
          {5107, K::kEdit, "", 52, 93, 46, 12},
          {-1, K::kStatic, "at (m/m\xB0" "C):", 13, 109, 39, 8},
          {5108, K::kEdit, "", 52, 107, 46, 12},
          {-1, K::kGroupBox, "&Resistencias", 111, 55, 97, 70},
          {-1, K::kStatic, "fk (kp/cm\xB2):", 117, 67, 39, 8},
          {5109, K::kEdit, "", 156, 65, 46, 12},
          {-1, K::kStatic, "ft (kp/cm\xB2):", 117, 81, 39, 8},
          {5110, K::kEdit, "", 156, 79, 46, 12},
          {-1, K::kStatic, "ff (kp/cm\xB2):", 117, 95, 39, 8},
          {5111, K::kEdit, "", 156, 93, 46, 12},
          {-1, K::kStatic, "fv (kp/cm\xB2):", 117, 109, 39, 8},
          {5112, K::kEdit, "", 156, 107, 46, 12},
          {kControlMaterialFromLibrary, K::kButton, "&Serie...", 158, 130, 50, 14},
      }};
  return t;
}

}  // namespace zq
// clang-format on
