// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/unit_system.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

// The classic units are the factors every row of the shown tables carries.
TEST(UnitSystem, ClassicUnitsAreTheTablesFactors) {
  for (const ShownField& f : kShownFields) {
    ShownUnit u = UnitFor(f.quantity, UnitSystem::kClassic);
    EXPECT_EQ(u.shownPerStored, f.shownPerStored) << f.name;
    EXPECT_EQ(u.storedPerShown, f.storedPerShown) << f.name;
  }
  for (const ShownMaterialField& f : kShownMaterialFields) {
    ShownUnit u = UnitFor(f.quantity, UnitSystem::kClassic);
    EXPECT_EQ(u.shownPerStored, f.shownPerStored) << f.name;
    EXPECT_EQ(u.storedPerShown, f.storedPerShown) << f.name;
  }
}

TEST(UnitSystem, EurocodeUnits) {
  struct Case {
    Quantity quantity;
    std::string_view name;
    double stored, shown;
  };
  // 1 t/m2 = 9806.65 N / 1e6 mm2; 1 t/m3 = 9.80665 kN/m3; the classic steel
  // 2 100 000 kp/cm2 is 205 940 N/mm2.
  const Case cases[] = {
      {Quantity::kLength, "mm", 0.3, 300},
      {Quantity::kArea, "cm2", 0.0149, 149},
      {Quantity::kWeight, "kg/m", 0.117, 117},
      {Quantity::kStress, "N/mm2", 210000 * 1000 / 9.80665, 210000},
      {Quantity::kSpecificWeight, "kN/m3", 7.85, 7.85 * 9.80665},
      {Quantity::kStress, "N/mm2", 21000000, 205939.65},
  };
  for (const Case& c : cases) {
    ShownUnit u = UnitFor(c.quantity, UnitSystem::kEurocode);
    EXPECT_EQ(u.name, c.name);
    EXPECT_NEAR(c.stored * u.shownPerStored, c.shown, 1e-9 * c.shown) << c.name;
    EXPECT_NEAR(c.shown * u.storedPerShown, c.stored, 1e-9 * c.stored) << c.name;
  }
}

TEST(UnitSystem, SettingValues) {
  EXPECT_EQ(UnitSystemFromSetting(0), UnitSystem::kClassic);
  EXPECT_EQ(UnitSystemFromSetting(1), UnitSystem::kEurocode);
  EXPECT_EQ(UnitSystemFromSetting(7), UnitSystem::kClassic);
  EXPECT_EQ(UnitSystemFromSetting(-1), UnitSystem::kClassic);
}

}  // namespace
}  // namespace zq
