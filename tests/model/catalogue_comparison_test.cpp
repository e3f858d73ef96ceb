// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#include "model/catalogue_comparison.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/section_properties.h"
#include "model/shown_fields.h"
#include "resources/string_table.h"

namespace zq {
namespace {

// HEB 300 as the catalogue gives it (Iw left empty, as for every I section).
CatalogueProfile Heb300() {
  CatalogueProfile p;
  p.Family = "HEB";
  p.Name = "HEB 300";
  p.h_mm = 300, p.b_mm = 300, p.tw_mm = 11, p.tf_mm = 19, p.r_mm = 27;
  p.A_cm2 = 149.1, p.Iy_cm4 = 25170, p.Iz_cm4 = 8563, p.Wely_cm3 = 1678, p.Welz_cm3 = 570.9;
  p.It_cm4 = 185, p.Wply_cm3 = 1869, p.Wplz_cm3 = 870.1, p.iy_cm = 12.99, p.iz_cm = 7.58;
  return p;
}

const ComparedValue& Find(const std::vector<ComparedValue>& values, std::string_view symbol) {
  for (const ComparedValue& v : values)
    if (v.symbol == symbol) return v;
  ADD_FAILURE() << "no value " << symbol;
  return values.front();
}

// Each side in stored units, each value beside its own counterpart: a swapped
// axis or a factor off by a power of ten shows at once against the catalogue.
TEST(CatalogueComparison, PairsEachCatalogueValueWithZenquilsInStoredUnits) {
  const CatalogueProfile p = Heb300();
  const TSeccion s = *ComputedSeccionOfProfile(p, 7.85);
  const auto props = *ComputeSectionProperties(s);
  const auto values = CompareWithCatalogue(p, s);
  ASSERT_EQ(values.size(), 11u);

  struct Case {
    const char* symbol;
    double catalogue;  // stored units
    double zenquil;
  } const cases[] = {
      {"A", 149.1e-4, s.A},        {"Iy", 25170e-8, s.Iy},         {"Iz", 8563e-8, s.Iz},
      {"Wel,y", 1678e-6, s.Wy},    {"Wel,z", 570.9e-6, s.Wz},      {"Wpl,y", 1869e-6, props.Wply},
      {"Wpl,z", 870.1e-6, props.Wplz}, {"iy", 12.99e-2, props.iy}, {"iz", 7.58e-2, props.iz},
      {"It", 185e-8, s.It},
  };
  for (const Case& c : cases) {
    const ComparedValue& v = Find(values, c.symbol);
    ASSERT_TRUE(v.catalogue && v.zenquil) << c.symbol;
    EXPECT_DOUBLE_EQ(*v.catalogue, c.catalogue) << c.symbol;
    EXPECT_EQ(*v.zenquil, c.zenquil) << c.symbol;
    // A sharp-corner HEB lies within 25 % of its catalogue row (It lowest,
    // about 21 % without the root fillets), the rest within 5 %.
    EXPECT_LT(std::fabs(*DifferencePercent(v)), std::string_view(c.symbol) == "It" ? 25 : 5) << c.symbol;
  }
  const ComparedValue& iw = Find(values, "Iw");
  EXPECT_FALSE(iw.catalogue);
  ASSERT_TRUE(iw.zenquil);
  EXPECT_EQ(*iw.zenquil, *props.Iw);
  EXPECT_FALSE(DifferencePercent(iw));
}

TEST(CatalogueComparison, DifferenceNeedsBothSidesAndANonZeroCatalogueValue) {
  struct Case {
    std::optional<double> catalogue, zenquil, percent;
  } const cases[] = {
      {2.0, 1.9, -5.0}, {4.0, 5.0, 25.0}, {1.0, 1.0, 0.0},
      {std::nullopt, 1.0, std::nullopt}, {1.0, std::nullopt, std::nullopt}, {0.0, 1.0, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto percent = DifferencePercent({"A", Quantity::kArea, c.catalogue, c.zenquil});
    ASSERT_EQ(percent.has_value(), c.percent.has_value());
    if (percent) {
      EXPECT_NEAR(*percent, *c.percent, 1e-12);
    }
  }
}

// The classic units are those of the shown fields, so the comparison reads
// like the list and the section page; lengths follow the unit system.
TEST(CatalogueComparison, UnitsComeFromTheUnitSystem) {
  const std::vector<ComparedValue> values = CompareWithCatalogue(Heb300(), TSeccion());
  const auto unit = [&](std::string_view symbol, UnitSystem system) {
    return UnitFor(Find(values, symbol).quantity, system);
  };
  EXPECT_EQ(unit("A", UnitSystem::kClassic).shownPerStored, 10000);
  EXPECT_EQ(unit("Iy", UnitSystem::kClassic).shownPerStored, 100000000);
  EXPECT_EQ(unit("Wel,y", UnitSystem::kClassic).shownPerStored, 1000000);
  EXPECT_EQ(unit("iy", UnitSystem::kClassic).label, "cm");
  EXPECT_EQ(unit("iy", UnitSystem::kEurocode).label, "mm");
  const ShownUnit warping = unit("Iw", UnitSystem::kClassic);
  EXPECT_EQ(warping.label, "cm6");
  EXPECT_DOUBLE_EQ(2e-12 * warping.shownPerStored, 2);
}

TEST(CatalogueComparison, EachFamilyHasItsReason) {
  const struct {
    const char* family;
    int id;
  } cases[] = {{"IPE", 15338}, {"HEM", 15338}, {"L", 15338}, {"IPN", 15339},
               {"UPN", 15339}, {"RHS", 15340}, {"SHS", 15340}, {"CHS", 15341}};
  for (const auto& c : cases) {
    EXPECT_EQ(ComparisonReasonId(c.family), c.id) << c.family;
    EXPECT_FALSE(StringById(c.id).empty()) << c.family;
  }
}

// With its radii a profile differs from its row only by the catalogue's
// rounding, but for the tapered flanges and the SHS rows' sharp corners.
TEST(CatalogueComparison, ReasonsWithRadii) {
  TSeccion withRadius("", "", kSeccionI, 0.1, 0.2, 0.0085, 0.0056, 0.012);
  TSeccion sharp("", "", kSeccionI, 0.1, 0.2, 0.0085, 0.0056);
  TSeccion box("", "", kCajon, 0.1, 0.1, 0.005, 0.005, 0.01, 0.005);
  EXPECT_EQ(ComparisonReasonId("IPE", sharp), 15338);
  EXPECT_EQ(ComparisonReasonId("IPE", withRadius), 15427);
  EXPECT_EQ(ComparisonReasonId("IPN", withRadius), 15428);
  TSeccion tapered = withRadius;
  tapered.f = 0.14;  // the slope the catalogue fills
  EXPECT_EQ(ComparisonReasonId("IPN", tapered), 15434);
  EXPECT_EQ(ComparisonReasonId("RHS", box), 15429);
  EXPECT_EQ(ComparisonReasonId("SHS", box), 15430);
  for (int id : {15427, 15428, 15429, 15430, 15434}) EXPECT_FALSE(StringById(id).empty());
}

}  // namespace
}  // namespace zq
// clang-format on
