// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#include <string>

#include "pages/catalogue_dialog.h"
#include "pages/templates.h"
#include "resources/string_table.h"
#include "resources/control_ids.h"

namespace zq {

// The family and the search on one line, the profiles below, the comparison
// of the current profile under them, the buttons at the bottom right. Wide
// enough for every column of the comparison, the largest profiles' too.
const DialogTemplate& CatalogueTemplate() {
  using K = ControlKind;
  static const std::string caption = StringById(StringId::kCatalogueCaption);
  static const std::string family = StringById(StringId::kCatalogueFamily);
  static const std::string search = StringById(StringId::kCatalogueSearch);
  static const std::string comparison = StringById(StringId::kCatalogueComparison);
  static const DialogTemplate t{
      "CATALOGO", caption.c_str(), 500, 264,
      {
          {-1, K::kStatic, family.c_str(), 7, 9, 32, 8},
          {kCatalogueFamilyId, K::kComboBox, "", 40, 7, 80, 120},
          {-1, K::kStatic, search.c_str(), 130, 9, 30, 8},
          {kCatalogueSearchId, K::kEdit, "", 162, 7, 120, 12},
          {kCatalogueTableId, K::kPicture, "", 7, 24, 486, 122},
          {-1, K::kGroupBox, comparison.c_str(), 7, 150, 486, 88},
          {kCatalogueComparisonId, K::kPicture, "", 12, 161, 476, 60},
          {kCatalogueReasonId, K::kStatic, "", 12, 225, 476, 8},
          {kControlOk, K::kDefButton, "Aceptar", 389, 243, 50, 14},
          {kControlCancel, K::kButton, "Cancelar", 443, 243, 50, 14},
      }};
  return t;
}

}  // namespace zq
// clang-format on
