// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "model/profile_catalogue.h"

// How far the computed terms and properties of every catalogue profile lie
// from the catalogue's own columns: per family and quantity, the largest
// relative difference and the profile where it occurs. The profiles are
// computed with their radii (root fillets, the angles' toes, the corner
// radii of EN 10219-2 for hollow sections).
namespace zq {

// The quantities compared, in the order of the table.
enum class CatalogueQuantity { kA, kIy, kIz, kWely, kWelz, kWply, kWplz, kiy, kiz, kIt, kMass, kIw, kCount };
const char* CatalogueQuantityName(CatalogueQuantity q);

// One profile's values, computed and from the catalogue (catalogue units:
// cm, cm2, cm3, cm4, cm6, kg/m); absent where either side has none.
struct ProfileComparison {
  const CatalogueProfile* profile = nullptr;
  std::optional<double> ours[static_cast<int>(CatalogueQuantity::kCount)];
  std::optional<double> theirs[static_cast<int>(CatalogueQuantity::kCount)];
};
// Nothing for a profile whose family has no shape type or whose row makes
// no section.
std::optional<ProfileComparison> CompareProfile(const CatalogueProfile& profile);

struct LargestDifference {
  std::string family;
  CatalogueQuantity quantity;
  double relative = 0;  // (ours - catalogue) / catalogue, the largest in size
  std::string profile;  // where it occurs
  int compared = 0;     // rows with both values
};
// Per family (in catalogue order) and quantity (in table order), for each
// pair with at least one row that has both values.
std::vector<LargestDifference> LargestDifferences(const std::vector<CatalogueProfile>& profiles);

}  // namespace zq
