// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/profile_catalogue.h"
#include "model/seccion.h"
#include "model/unit_system.h"

// A catalogue profile's own values beside the ones Zenquil computes for the
// same dimensions with sharp corners, so that an engineer sees which number
// is used and how far apart they are.
namespace zq {

// One compared value, both sides in stored units (m2, m4, m3, m, m6).
struct ComparedValue {
  std::string_view symbol;  // "A", "Iy", "Wel,y"...
  Quantity quantity;        // which gives its unit (UnitFor)
  std::optional<double> catalogue;
  std::optional<double> zenquil;
};

// A, Iy, Iz, Wel,y, Wel,z, Wpl,y, Wpl,z, iy, iz, It, Iw of the profile from
// the catalogue and from the section (its stored terms, and the properties
// of its dimensions). A value the catalogue leaves empty, or Zenquil does not
// define for the shape, is absent.
std::vector<ComparedValue> CompareWithCatalogue(const CatalogueProfile& profile, const TSeccion& computed);

// (zenquil - catalogue) / catalogue in per cent; absent when either side is
// absent or the catalogue's value is 0.
std::optional<double> DifferencePercent(const ComparedValue& value);

// The string id of the one-line reason why Zenquil's values differ from the
// catalogue's for a family (root fillets, tapered flanges, rounded corners).
int ComparisonReasonId(std::string_view family);
// The same for a section computed with its radii (when it has any): the
// differences that remain, and for SHS that the catalogue's own values are
// those of sharp corners.
int ComparisonReasonId(std::string_view family, const TSeccion& computed);

}  // namespace zq
