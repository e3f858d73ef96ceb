// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/catalogue_accuracy.h"

#include <cmath>

#include "model/section_properties.h"

namespace zq {
namespace {

constexpr double kSteelDensity = 7850;  // kg/m3, as the catalogue's masses
constexpr int kCount = static_cast<int>(CatalogueQuantity::kCount);

}  // namespace

const char* CatalogueQuantityName(CatalogueQuantity q) {
  static const char* const names[] = {"A",   "Iy",  "Iz", "Wel,y", "Wel,z", "Wpl,y",
                                      "Wpl,z", "iy", "iz", "It",    "mass",  "Iw"};
  const int i = static_cast<int>(q);
  return i >= 0 && i < kCount ? names[i] : "";
}

std::optional<ProfileComparison> CompareProfile(const CatalogueProfile& c) {
  auto s = ComputedSeccionOfProfile(c, 0);
  if (!s) return std::nullopt;
  ProfileComparison r;
  r.profile = &c;
  using Q = CatalogueQuantity;
  auto set = [&](Q q, std::optional<double> ours, const std::optional<double>& theirs) {
    r.ours[static_cast<int>(q)] = ours;
    r.theirs[static_cast<int>(q)] = theirs;
  };
  const double A = s->A, Iy = s->Iy, Iz = s->Iz, Wy = s->Wy, Wz = s->Wz, It = s->It;
  const std::optional<SectionProperties> p = ComputeSectionProperties(*s);
  if (!p || !(A > 0)) return std::nullopt;
  set(Q::kA, A / kFactorArea, c.A_cm2);
  set(Q::kIy, Iy / kFactorInertia, c.Iy_cm4);
  set(Q::kIz, Iz / kFactorInertia, c.Iz_cm4);
  set(Q::kWely, Wy / kFactorModulus, c.Wely_cm3);
  set(Q::kWelz, Wz / kFactorModulus, c.Welz_cm3);
  set(Q::kWply, p->Wply / kFactorModulus, c.Wply_cm3);
  set(Q::kWplz, p->Wplz / kFactorModulus, c.Wplz_cm3);
  set(Q::kiy, p->iy / kFactorLength, c.iy_cm);
  set(Q::kiz, p->iz / kFactorLength, c.iz_cm);
  set(Q::kIt, It / kFactorInertia, c.It_cm4);
  set(Q::kMass, A * kSteelDensity, c.mass_kg_m);
  std::optional<double> iw;
  if (p->Iw) iw = ShownPropertyValue(*p->Iw, Quantity::kWarping);
  set(Q::kIw, iw, c.Iw_cm6);
  return r;
}

std::vector<LargestDifference> LargestDifferences(const std::vector<CatalogueProfile>& profiles) {
  std::vector<LargestDifference> table;
  std::vector<std::string> families;
  for (const CatalogueProfile& c : profiles) {
    bool known = false;
    for (const auto& f : families) known = known || f == c.Family;
    if (!known && FamilyShapeType(c.Family)) families.push_back(c.Family);
  }
  for (const std::string& family : families) {
    LargestDifference worst[kCount];
    for (const CatalogueProfile& c : profiles) {
      if (c.Family != family) continue;
      const auto r = CompareProfile(c);
      if (!r) continue;
      for (int q = 0; q < kCount; ++q) {
        if (!r->ours[q] || !r->theirs[q] || *r->theirs[q] == 0) continue;
        const double rel = (*r->ours[q] - *r->theirs[q]) / *r->theirs[q];
        LargestDifference& w = worst[q];
        if (w.compared == 0 || std::fabs(rel) > std::fabs(w.relative)) {
          w.relative = rel;
          w.profile = c.Name;
        }
        ++w.compared;
      }
    }
    for (int q = 0; q < kCount; ++q) {
      if (worst[q].compared == 0) continue;
      worst[q].family = family;
      worst[q].quantity = static_cast<CatalogueQuantity>(q);
      table.push_back(worst[q]);
    }
  }
  return table;
}

}  // namespace zq
