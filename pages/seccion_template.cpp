// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#include "pages/templates.h"
#include "resources/control_ids.h"

namespace zq {

const DialogTemplate& SeccionTemplate() {
  using K = ControlKind;
  static const DialogTemplate t{
      "SECCION", "Seccion", 215, 149,
      {
          {-1, K::kGroupBox, "&Caracter\xEDsticas", 7, 7, 201, 96},
          {30, K::kPicture, "", 13, 18, 85, 78}, {31, K::kPicture, "", 13, 18, 85, 78},
          {32, K::kPicture, "", 13, 18, 85, 78}, {33, K::kPicture, "", 13, 18, 85, 78},
          {34, K::kPicture, "", 13, 18, 85, 78}, {35, K::kPicture, "", 13, 18, 85, 78},
          {36, K::kPicture, "", 13, 18, 85, 78}, {37, K::kPicture, "", 13, 18, 85, 78},
          {38, K::kPicture, "", 13, 18, 85, 78}, {39, K::kPicture, "", 13, 18, 85, 78},
          {40, K::kPicture, "", 13, 18, 85, 78}, {41, K::kPicture, "", 13, 18, 85, 78},
          {42, K::kPicture, "", 13, 18, 85, 78}, {43, K::kPicture, "", 13, 18, 85, 78},
          {-1, K::kStatic, "Serie:", 104, 19, 20, 8},
          {kControlSeriesName, K::kStatic, "Nombre de la serie", 124, 19, 78, 8},
          {-1, K::kStatic, "Tipo:", 104, 33, 20, 8},
          {kControlShapeType, K::kComboBox, "", 124, 31, 78, 60},
          {kControlAutomaticCalculation, K::kCheckBox, "C\xE1lcular t\xE9rminos secci\xF3n", 107, 88, 96, 10},
      }};
  return t;
}

}  // namespace zq
// clang-format on
