// SPDX-License-Identifier: GPL-3.0-or-later
// Every row of the shipped catalogue against the terms and properties
// computed with its radii.
#include "model/catalogue_accuracy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "files/file_report.h"
#include "files/profile_catalogue_file.h"
#include "model/filleted_sections.h"

namespace zq {
namespace {

using Q = CatalogueQuantity;

const std::vector<CatalogueProfile>& Catalogue() {
  static const std::vector<CatalogueProfile> profiles = [] {
    std::vector<CatalogueProfile> p;
    FileReport report;
    EXPECT_TRUE(ReadProfileCatalogue(ZENQUIL_PROFILES_CSV, p, report));
    return p;
  }();
  return profiles;
}

// Half a unit of the last digit the catalogue prints (1943 -> 0.5,
// 28.48 -> 0.005): its own rounding.
double HalfUnit(double value) {
  double unit = 1;
  for (int k = 0; k < 8; ++k, unit /= 10) {
    const double scaled = value / unit;
    if (std::fabs(scaled - std::round(scaled)) < 1e-6 * std::fabs(scaled) + 1e-9) break;
  }
  return unit / 2;
}

struct Goal {
  const char* family;
  std::vector<Q> quantities;
  double relative;  // beyond the catalogue's rounding
};

// The goals: rolled I and H sections within 0.5 % (It 2 %), angles 0.5 %,
// rectangular hollow sections with the EN 10219-2 radii 1 %, circular
// hollow sections 0.5 %.
const Goal kGoals[] = {
    {"IPE", {Q::kA, Q::kIy, Q::kIz, Q::kWely, Q::kWelz, Q::kWply, Q::kWplz, Q::kiy, Q::kiz, Q::kMass}, 0.005},
    {"HEA", {Q::kA, Q::kIy, Q::kIz, Q::kWely, Q::kWelz, Q::kWply, Q::kWplz, Q::kiy, Q::kiz, Q::kMass}, 0.005},
    {"HEB", {Q::kA, Q::kIy, Q::kIz, Q::kWely, Q::kWelz, Q::kWply, Q::kWplz, Q::kiy, Q::kiz, Q::kMass}, 0.005},
    {"HEM", {Q::kA, Q::kIy, Q::kIz, Q::kWely, Q::kWelz, Q::kWply, Q::kWplz, Q::kiy, Q::kiz, Q::kMass}, 0.005},
    {"IPE", {Q::kIt}, 0.02},
    {"HEA", {Q::kIt}, 0.02},
    {"HEB", {Q::kIt}, 0.02},
    {"HEM", {Q::kIt}, 0.02},
    {"L", {Q::kA, Q::kIy, Q::kIz, Q::kMass}, 0.005},
    {"RHS", {Q::kA, Q::kIy, Q::kIz, Q::kWely, Q::kWelz, Q::kWply, Q::kWplz, Q::kMass}, 0.01},
    {"CHS", {Q::kA, Q::kIy, Q::kIz, Q::kWely, Q::kWelz, Q::kWply, Q::kWplz, Q::kIt, Q::kMass}, 0.005},
    // Tapered flanges with their slope (IPN 14 %, UPN 8 %, 5 % deeper than
    // 300 mm), root and toe radii: A and I within the table's rounding; the
    // rows' own scatter beyond it stated (UPN 400 Iz, UPN 350 Wpl,y, IPN 600
    // Wpl,z, UPN 80 Wpl,z); It by the rolled sections' formula on the taper.
    {"IPN", {Q::kA, Q::kIy, Q::kIz, Q::kWely, Q::kWelz, Q::kiy, Q::kMass}, 0.005},
    {"IPN", {Q::kiz, Q::kWply, Q::kWplz}, 0.01},
    {"IPN", {Q::kIt}, 0.03},
    {"UPN", {Q::kA, Q::kIy, Q::kWely, Q::kiz, Q::kMass}, 0.005},
    {"UPN", {Q::kIz, Q::kWelz}, 0.007},
    {"UPN", {Q::kWply, Q::kWplz}, 0.025},
    {"UPN", {Q::kIt}, 0.08},
};

// This row holds the values of the hot-finished section of EN 10210-2
// (ro = 1.5 t, ri = t), not those of the cold-formed one the family's
// radii describe; checked with its own radii below.
constexpr const char* kHotFinishedRow = "RHS 250x150x16";

TEST(CatalogueAccuracy, EveryRowMeetsItsFamilysGoal) {
  int checked = 0;
  for (const Goal& goal : kGoals) {
    for (const CatalogueProfile& c : Catalogue()) {
      if (c.Family != goal.family || c.Name == kHotFinishedRow) continue;
      const auto r = CompareProfile(c);
      ASSERT_TRUE(r.has_value()) << c.Name;
      for (Q q : goal.quantities) {
        const int i = static_cast<int>(q);
        ASSERT_TRUE(r->ours[i] && r->theirs[i]) << c.Name << " " << CatalogueQuantityName(q);
        const double theirs = *r->theirs[i];
        EXPECT_NEAR(*r->ours[i], theirs, goal.relative * std::fabs(theirs) + HalfUnit(theirs))
            << c.Name << " " << CatalogueQuantityName(q);
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 3000);  // the catalogue was read and covered
}

TEST(CatalogueAccuracy, TheHotFinishedRowWithItsOwnRadii) {
  const CatalogueProfile* c = FindProfile(Catalogue(), kHotFinishedRow);
  ASSERT_NE(c, nullptr);
  TSeccion s("", c->Name, kCajon);
  s.a = 0.15, s.b = 0.25, s.c = s.d = 0.016, s.e = 0.024, s.f = 0.016;
  const auto t = FilletedTerms(s);
  const auto p = FilletedProperties(s);
  ASSERT_TRUE(t && p);
  EXPECT_NEAR(t->A / kFactorArea, *c->A_cm2, 0.005 * *c->A_cm2);
  EXPECT_NEAR(t->Iy / kFactorInertia, *c->Iy_cm4, 0.005 * *c->Iy_cm4);
  EXPECT_NEAR(t->Iz / kFactorInertia, *c->Iz_cm4, 0.005 * *c->Iz_cm4);
  EXPECT_NEAR(t->It / kFactorInertia, *c->It_cm4, 0.005 * *c->It_cm4);
  EXPECT_NEAR(p->Wply / kFactorModulus, *c->Wply_cm3, 0.005 * *c->Wply_cm3);
}

// The table the tools print: every family and quantity with its largest
// difference; the SHS rows' sharp-corner values stand out.
TEST(CatalogueAccuracy, LargestDifferencesPerFamily) {
  const auto table = LargestDifferences(Catalogue());
  auto find = [&](const std::string& family, Q q) -> const LargestDifference* {
    for (const auto& d : table)
      if (d.family == family && d.quantity == q) return &d;
    return nullptr;
  };
  const LargestDifference* ipeIt = find("IPE", Q::kIt);
  ASSERT_NE(ipeIt, nullptr);
  EXPECT_EQ(ipeIt->compared, 18);
  EXPECT_LT(std::fabs(ipeIt->relative), 0.02);
  EXPECT_EQ(find("L", Q::kIt), nullptr);  // the catalogue gives angles no It
  const LargestDifference* shs = find("SHS", Q::kIy);
  ASSERT_NE(shs, nullptr);
  EXPECT_LT(shs->relative, -0.05);
}

}  // namespace
}  // namespace zq
