// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/unit_system.h"

#include <gtest/gtest.h>

#include "model/cell_format.h"
#include "model/section_properties.h"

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

// Each kind of quantity in both systems: the list header, the factor a cell
// divides by and its decimals (Windows-1252 headers).
TEST(UnitSystem, ListColumnsInBothSystems) {
  struct Case {
    int column;
    const char* classicHeader;
    const char* eurocodeHeader;
    double stored;
    const char* classicCell;
    const char* eurocodeCell;
  };
  const Case cases[] = {
      {1, "a (cm)", "a (mm)", 0.3, "30.00", "300.0"},
      {8, "h (cm)", "h (mm)", 0.01234, "1.23", "12.3"},
      {9, "A (cm\xB2)", "A (cm\xB2)", 0.0149, "149.000", "149.000"},
      {11, "Iy (cm4)", "Iy (cm4)", 0.0002517, "25170.000", "25170.000"},
      {12, "Wy (cm\xB3)", "Wy (cm\xB3)", 0.001678, "1678.000", "1678.000"},
      {18, "p (kp/m)", "p (kg/m)", 0.117, "117.000", "117.000"},
      {0, "Nombre", "Nombre", 0, nullptr, nullptr},
      {19, "Tipo", "Tipo", 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    EXPECT_EQ(ColumnHeaderText(c.column, UnitSystem::kClassic), c.classicHeader);
    EXPECT_EQ(ColumnHeaderText(c.column, UnitSystem::kEurocode), c.eurocodeHeader);
    if (!c.classicCell) continue;
    TSeccion s;
    s.*kListColumnTable[c.column].value->field = c.stored;
    EXPECT_EQ(CellText(s, c.column), c.classicCell);
    EXPECT_EQ(CellText(s, c.column, UnitSystem::kEurocode), c.eurocodeCell);
  }
  EXPECT_EQ(ColumnHeaderText(20, UnitSystem::kEurocode), "");
}

// The labels of the pages and reports are written in the classic units; the
// Eurocode system rewrites each unit in parentheses and nothing else.
TEST(UnitSystem, LabelsTakeTheSystemsUnits) {
  struct Case {
    const char* classic;
    const char* eurocode;
  };
  const Case cases[] = {
      {"a (cm):", "a (mm):"},
      {"E (kp/cm\xB2):", "E (N/mm\xB2):"},
      {"Pe (kp/m\xB3):", "Pe (kN/m\xB3):"},
      {"p (kp/m):", "p (kg/m):"},
      {"A (cm\xB2):", "A (cm\xB2):"},
      {"Iw (cm6)", "Iw (cm6)"},
      {"alfa (\xB0)", "alfa (\xB0)"},
      {"at (m/m\xB0"
       "C):",
       "at (m/m\xB0"
       "C):"},
      {"Eje   A(cm\xB2)    I(cm4)   W(cm\xB3)  p(kp/m)", "Eje   A(cm\xB2)    I(cm4)   W(cm\xB3)  p(kg/m)"},
      {"(cm) (cm)", "(mm) (mm)"},
      {"cm kp/m", "cm kp/m"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InUnits(c.classic, UnitSystem::kEurocode), c.eurocode);
    EXPECT_EQ(InUnits(c.classic, UnitSystem::kClassic), c.classic);
  }
  EXPECT_EQ(UnitLabel(Quantity::kStress, UnitSystem::kClassic), "kp/cm\xB2");
  EXPECT_EQ(UnitLabel(Quantity::kInertia, UnitSystem::kEurocode), "cm4");
  EXPECT_EQ(UnitLabel(Quantity::kPlain, UnitSystem::kEurocode), "");
}

// The properties: lengths in mm for the Eurocode units, cm6 and degrees
// whatever the system; the classic values exactly as before.
TEST(UnitSystem, PropertiesInBothSystems) {
  EXPECT_EQ(ShownPropertyValue(0.0123, PropertyUnit::kLength, UnitSystem::kEurocode), 12.3);
  EXPECT_EQ(ShownPropertyValue(0.0123, PropertyUnit::kLength, UnitSystem::kClassic),
            ShownPropertyValue(0.0123, PropertyUnit::kLength));
  EXPECT_EQ(ShownPropertyValue(2e-9, PropertyUnit::kWarping, UnitSystem::kEurocode),
            ShownPropertyValue(2e-9, PropertyUnit::kWarping));
  EXPECT_EQ(ShownPropertyValue(2e-6, PropertyUnit::kInertia, UnitSystem::kEurocode),
            ShownPropertyValue(2e-6, PropertyUnit::kInertia));
  EXPECT_EQ(PropertyLabel(PropertyFields()[0], UnitSystem::kEurocode), "yG (mm)");
  EXPECT_EQ(PropertyLabel(PropertyFields()[0], UnitSystem::kClassic), "yG (cm)");
  EXPECT_EQ(PropertyLabel(PropertyFields()[kPropertyCount - 1], UnitSystem::kEurocode), "Iw (cm6)");
}

TEST(UnitSystem, CurrentSystemIsClassicUntilSet) {
  EXPECT_EQ(CurrentUnitSystem(), UnitSystem::kClassic);
  SetCurrentUnitSystem(UnitSystem::kEurocode);
  EXPECT_EQ(CurrentUnitSystem(), UnitSystem::kEurocode);
  SetCurrentUnitSystem(UnitSystem::kClassic);
}

TEST(UnitSystem, SettingValues) {
  EXPECT_EQ(UnitSystemFromSetting(0), UnitSystem::kClassic);
  EXPECT_EQ(UnitSystemFromSetting(1), UnitSystem::kEurocode);
  EXPECT_EQ(UnitSystemFromSetting(7), UnitSystem::kClassic);
  EXPECT_EQ(UnitSystemFromSetting(-1), UnitSystem::kClassic);
}

}  // namespace
}  // namespace zq
