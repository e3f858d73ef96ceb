// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/catalogue_comparison.h"

#include "model/tapered_sections.h"

#include "model/filleted_sections.h"
#include "model/section_properties.h"

namespace zq {
namespace {

// A catalogue value, given in the classic unit of its quantity (cm, cm2, cm3,
// cm4, cm6), in stored units.
std::optional<double> Stored(const std::optional<double>& catalogue, Quantity quantity) {
  if (!catalogue) return std::nullopt;
  return *catalogue * UnitFor(quantity, UnitSystem::kClassic).storedPerShown;
}

}  // namespace

std::vector<ComparedValue> CompareWithCatalogue(const CatalogueProfile& c, const TSeccion& s) {
  // The properties follow from the dimensions alone; a shape that has none
  // leaves Zenquil's side of them empty.
  const auto p = ComputeSectionProperties(s);
  const auto property = [&p](double SectionProperties::*field) -> std::optional<double> {
    if (!p) return std::nullopt;
    return (*p).*field;
  };
  return {
      {"A", Quantity::kArea, Stored(c.A_cm2, Quantity::kArea), s.A},
      {"Iy", Quantity::kInertia, Stored(c.Iy_cm4, Quantity::kInertia), s.Iy},
      {"Iz", Quantity::kInertia, Stored(c.Iz_cm4, Quantity::kInertia), s.Iz},
      {"Wel,y", Quantity::kModulus, Stored(c.Wely_cm3, Quantity::kModulus), s.Wy},
      {"Wel,z", Quantity::kModulus, Stored(c.Welz_cm3, Quantity::kModulus), s.Wz},
      {"Wpl,y", Quantity::kModulus, Stored(c.Wply_cm3, Quantity::kModulus),
       property(&SectionProperties::Wply)},
      {"Wpl,z", Quantity::kModulus, Stored(c.Wplz_cm3, Quantity::kModulus),
       property(&SectionProperties::Wplz)},
      {"iy", Quantity::kLength, Stored(c.iy_cm, Quantity::kLength), property(&SectionProperties::iy)},
      {"iz", Quantity::kLength, Stored(c.iz_cm, Quantity::kLength), property(&SectionProperties::iz)},
      {"It", Quantity::kInertia, Stored(c.It_cm4, Quantity::kInertia), s.It},
      {"Iw", Quantity::kWarping, Stored(c.Iw_cm6, Quantity::kWarping), p ? p->Iw : std::nullopt},
  };
}

std::optional<double> DifferencePercent(const ComparedValue& v) {
  if (!v.catalogue || !v.zenquil || *v.catalogue == 0) return std::nullopt;
  return 100 * (*v.zenquil - *v.catalogue) / *v.catalogue;
}

int ComparisonReasonId(std::string_view family) {
  if (family == "IPN" || family == "UPN") return 15339;  // tapered flanges and root fillets
  if (family == "RHS" || family == "SHS") return 15340;  // rounded corners
  if (family == "CHS") return 15341;                     // the same round tube
  return 15338;                                          // root fillets
}

int ComparisonReasonId(std::string_view family, const TSeccion& computed) {
  if (!HasRadii(computed)) return ComparisonReasonId(family);
  if (family == "IPN" || family == "UPN") {
    // The taper modelled, or parallel flanges of the mean thickness.
    return IsTapered(computed) ? 15434 : 15428;
  }
  if (family == "RHS") return 15429;                     // the same rounded corners
  if (family == "SHS") return 15430;                     // the catalogue's sharp corners
  if (family == "CHS") return 15341;
  return 15427;  // the same fillets
}

}  // namespace zq
