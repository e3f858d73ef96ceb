// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/catalogue_comparison.h"

#include "model/filleted_sections.h"
#include "model/section_properties.h"

namespace zq {
namespace {

constexpr double kFactorWarping = 1e-12;  // cm6 -> m6

std::optional<double> Stored(const std::optional<double>& catalogue, double factor) {
  if (!catalogue) return std::nullopt;
  return *catalogue * factor;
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
      {"A", ComparedKind::kArea, Stored(c.A_cm2, kFactorArea), s.A},
      {"Iy", ComparedKind::kInertia, Stored(c.Iy_cm4, kFactorInertia), s.Iy},
      {"Iz", ComparedKind::kInertia, Stored(c.Iz_cm4, kFactorInertia), s.Iz},
      {"Wel,y", ComparedKind::kModulus, Stored(c.Wely_cm3, kFactorModulus), s.Wy},
      {"Wel,z", ComparedKind::kModulus, Stored(c.Welz_cm3, kFactorModulus), s.Wz},
      {"Wpl,y", ComparedKind::kModulus, Stored(c.Wply_cm3, kFactorModulus),
       property(&SectionProperties::Wply)},
      {"Wpl,z", ComparedKind::kModulus, Stored(c.Wplz_cm3, kFactorModulus),
       property(&SectionProperties::Wplz)},
      {"iy", ComparedKind::kLength, Stored(c.iy_cm, kFactorLength), property(&SectionProperties::iy)},
      {"iz", ComparedKind::kLength, Stored(c.iz_cm, kFactorLength), property(&SectionProperties::iz)},
      {"It", ComparedKind::kInertia, Stored(c.It_cm4, kFactorInertia), s.It},
      {"Iw", ComparedKind::kWarping, Stored(c.Iw_cm6, kFactorWarping), p ? p->Iw : std::nullopt},
  };
}

std::optional<double> DifferencePercent(const ComparedValue& v) {
  if (!v.catalogue || !v.zenquil || *v.catalogue == 0) return std::nullopt;
  return 100 * (*v.zenquil - *v.catalogue) / *v.catalogue;
}

ComparedUnit UnitOfCompared(ComparedKind kind, UnitSystem system) {
  const auto from = [system](Quantity q) {
    const ShownUnit unit = UnitFor(q, system);
    return ComparedUnit{std::string(unit.name), unit.shownPerStored};
  };
  switch (kind) {
    case ComparedKind::kArea: return from(Quantity::kArea);
    case ComparedKind::kInertia: return from(Quantity::kInertia);
    case ComparedKind::kModulus: return from(Quantity::kModulus);
    case ComparedKind::kLength: return from(Quantity::kLength);
    // Both systems give warping constants in cm6, as the catalogues do.
    case ComparedKind::kWarping: return {"cm6", 1 / kFactorWarping};
  }
  return {"", 1};
}

int ComparisonReasonId(std::string_view family) {
  if (family == "IPN" || family == "UPN") return 15339;  // tapered flanges and root fillets
  if (family == "RHS" || family == "SHS") return 15340;  // rounded corners
  if (family == "CHS") return 15341;                     // the same round tube
  return 15338;                                          // root fillets
}

int ComparisonReasonId(std::string_view family, const TSeccion& computed) {
  if (!HasRadii(computed)) return ComparisonReasonId(family);
  if (family == "IPN" || family == "UPN") return 15428;  // tapered flanges
  if (family == "RHS") return 15429;                     // the same rounded corners
  if (family == "SHS") return 15430;                     // the catalogue's sharp corners
  if (family == "CHS") return 15341;
  return 15427;  // the same fillets
}

}  // namespace zq
