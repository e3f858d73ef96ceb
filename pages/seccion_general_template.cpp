// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#include <string>

#include "pages/seccion_general_page.h"
#include "pages/templates.h"
#include "resources/string_table.h"
#include "resources/control_ids.h"

namespace zq {

// Labels sit left of their control on the same line and reach up to it.
const DialogTemplate& SeccionGeneralTemplate() {
  using K = ControlKind;
  static const std::string catalogueText = StringById(StringId::kCatalogueButton);
  static const std::string staleText = StringById(kStaleTermsTextId);
  static const std::string computeText = StringById(kComputeTermsTextId);
  static const DialogTemplate t{
      "SECCIONGENERAL", "General", 353, 210,
      {
          {-1, K::kGroupBox, "&Caracter\xEDsticas y dimensiones", 7, 7, 339, 95},
          {30, K::kPicture, "", 13, 18, 85, 78}, {31, K::kPicture, "", 13, 18, 85, 78},
          {32, K::kPicture, "", 13, 18, 85, 78}, {33, K::kPicture, "", 13, 18, 85, 78},
          {34, K::kPicture, "", 13, 18, 85, 78}, {35, K::kPicture, "", 13, 18, 85, 78},
          {36, K::kPicture, "", 13, 18, 85, 78}, {37, K::kPicture, "", 13, 18, 85, 78},
          {38, K::kPicture, "", 13, 18, 85, 78}, {39, K::kPicture, "", 13, 18, 85, 78},
          {40, K::kPicture, "", 13, 18, 85, 78}, {41, K::kPicture, "", 13, 18, 85, 78},
          {42, K::kPicture, "", 13, 18, 85, 78}, {43, K::kPicture, "", 13, 18, 85, 78},
          {-1, K::kStatic, "Tipo:", 104, 19, 29, 8},
          {kControlShapeType, K::kStatic, "", 134, 19, 206, 8},
          {-1, K::kStatic, "Serie:", 104, 33, 29, 8},
          {kControlSeriesName, K::kStatic, "", 134, 33, 206, 8},
          {-1, K::kStatic, "Nombre:", 104, 47, 29, 8},
          {kControlSectionName, K::kEdit, "", 134, 45, 152, 12},
          {kCatalogueButtonId, K::kButton, catalogueText.c_str(), 290, 44, 50, 14},
          {-1, K::kStatic, "a (cm):", 104, 71, 29, 8},
          {5005, K::kEdit, "", 134, 69, 28, 12},
          {-1, K::kStatic, "b (cm):", 169, 71, 24, 8},
          {5006, K::kEdit, "", 194, 69, 28, 12},
          {-1, K::kStatic, "c (cm):", 228, 71, 24, 8},
          {5007, K::kEdit, "", 253, 69, 28, 12},
          {-1, K::kStatic, "d (cm):", 287, 71, 24, 8},
          {5008, K::kEdit, "", 312, 69, 28, 12},
          {-1, K::kStatic, "e (cm):", 104, 85, 29, 8},
          {5009, K::kEdit, "", 134, 83, 28, 12},
          {-1, K::kStatic, "f (cm):", 169, 85, 24, 8},
          {5010, K::kEdit, "", 194, 83, 28, 12},
          {-1, K::kStatic, "g (cm):", 228, 85, 24, 8},
          {5011, K::kEdit, "", 253, 83, 28, 12},
          {-1, K::kStatic, "h (cm):", 287, 85, 24, 8},
          {5012, K::kEdit, "", 312, 83, 28, 12},
          {-1, K::kGroupBox, "&T\xE9rminos de secci\xF3n", 7, 107, 339, 56},
          {-1, K::kStatic, "A (cm\xB2):", 13, 119, 34, 8},
          {5013, K::kEdit, "", 48, 117, 50, 12},
          {-1, K::kStatic, "It (cm4):", 104, 119, 29, 8},
          {5016, K::kEdit, "", 134, 117, 50, 12},
          {-1, K::kStatic, "Wt (cm\xB3):", 190, 119, 32, 8},
          {5019, K::kEdit, "", 223, 117, 50, 12},
          {-1, K::kStatic, "p (kp/m):", 279, 119, 32, 8},
          // Wide enough for the six significant digits of a weight ("25.2255").
          {5022, K::kEdit, "", 312, 117, 34, 12},
          {-1, K::kStatic, "Avy (cm\xB2):", 13, 133, 34, 8},
          {5014, K::kEdit, "", 48, 131, 50, 12},
          {-1, K::kStatic, "Iy (cm4):", 104, 133, 29, 8},
          {5017, K::kEdit, "", 134, 131, 50, 12},
          {-1, K::kStatic, "Wy (cm\xB3):", 190, 133, 32, 8},
          {5020, K::kEdit, "", 223, 131, 50, 12},
          {-1, K::kStatic, "Avz (cm\xB2):", 13, 147, 34, 8},
          {5015, K::kEdit, "", 48, 145, 50, 12},
          {-1, K::kStatic, "Iz (cm4):", 104, 147, 29, 8},
          {5018, K::kEdit, "", 134, 145, 50, 12},
          {-1, K::kStatic, "Wz (cm\xB3):", 190, 147, 32, 8},
          {5021, K::kEdit, "", 223, 145, 50, 12},
          // Below the terms: whether they follow the dimensions.
          {kStaleTermsLineId, K::kStatic, staleText.c_str(), 13, 169, 260, 8},
          {kComputeTermsButtonId, K::kButton, computeText.c_str(), 279, 166, 67, 14},
          // Where the formulas are far from the exact values, under the terms.
          {kAccuracyNoteId, K::kStatic, "", 7, 183, 339, 25},
      }};
  return t;
}

}  // namespace zq
// clang-format on
