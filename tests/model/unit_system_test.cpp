// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/unit_system.h"

#include <gtest/gtest.h>

#include "model/cell_format.h"
#include "model/section_properties.h"
#include "resources/string_table.h"

namespace zq {
namespace {

// The classic units are exactly the factors the program has always used,
// written here literally; every quantity has a unit in both systems, with one
// spelling on screen (squares and cubes as Windows-1252 has them, "cm4" and
// "cm6" plainly).
TEST(UnitSystem, EveryQuantityInBothSystems) {
  struct Case {
    Quantity quantity;
    const char* classicLabel;
    double classicShown, classicStored;
    const char* eurocodeLabel;
    const char* eurocodeName;
  };
  const Case cases[] = {
      {Quantity::kPlain, "", 1, 1, "", ""},
      {Quantity::kLength, "cm", 100, 0.01, "mm", "mm"},
      {Quantity::kArea, "cm\xB2", 10000, 0.0001, "cm\xB2", "cm2"},
      {Quantity::kFirstMoment, "cm\xB3", 1000000, 0.000001, "cm\xB3", "cm3"},
      {Quantity::kInertia, "cm4", 100000000, 0.00000001, "cm4", "cm4"},
      {Quantity::kModulus, "cm\xB3", 1000000, 0.000001, "cm\xB3", "cm3"},
      {Quantity::kWarping, "cm6", 1 / 1e-12, 1e-12, "cm6", "cm6"},
      {Quantity::kAngle, "\xB0", 180 / 3.141592653589793, 3.141592653589793 / 180, "\xB0", "\u00B0"},
      {Quantity::kWeight, "kp/m", 1000, 0.001, "kg/m", "kg/m"},
      {Quantity::kSpecificWeight, "kp/m\xB3", 1000, 0.001, "kN/m\xB3", "kN/m3"},
      {Quantity::kStress, "kp/cm\xB2", 0.1, 10, "N/mm\xB2", "N/mm2"},
      {Quantity::kForce, "t", 1, 1, "kN", "kN"},
      {Quantity::kMoment, "t\xB7m", 1, 1, "kN\xB7m", "kN.m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.classicLabel);
    const ShownUnit classic = UnitFor(c.quantity, UnitSystem::kClassic);
    EXPECT_EQ(classic.label, c.classicLabel);
    EXPECT_EQ(classic.shownPerStored, c.classicShown);
    EXPECT_EQ(classic.storedPerShown, c.classicStored);
    const ShownUnit eurocode = UnitFor(c.quantity, UnitSystem::kEurocode);
    EXPECT_EQ(eurocode.label, c.eurocodeLabel);
    EXPECT_EQ(eurocode.name, c.eurocodeName);
    EXPECT_EQ(UnitLabel(c.quantity, UnitSystem::kEurocode), c.eurocodeLabel);
  }
  // A force and a moment in kN and kN·m: a tonne-force is 9.80665 kN.
  EXPECT_DOUBLE_EQ(2 * UnitFor(Quantity::kForce, UnitSystem::kEurocode).shownPerStored, 19.6133);
  EXPECT_DOUBLE_EQ(19.6133 * UnitFor(Quantity::kMoment, UnitSystem::kEurocode).storedPerShown, 2);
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

// A label is the number's name and its unit in parentheses, built from the
// quantity in either system; the report's column header takes the same units.
TEST(UnitSystem, LabelsTakeTheSystemsUnits) {
  struct Case {
    const char* name;
    Quantity quantity;
    const char* classic;
    const char* eurocode;
  };
  const Case cases[] = {
      {"a", Quantity::kLength, "a (cm)", "a (mm)"},
      {"E", Quantity::kStress, "E (kp/cm\xB2)", "E (N/mm\xB2)"},
      {"Pe", Quantity::kSpecificWeight, "Pe (kp/m\xB3)", "Pe (kN/m\xB3)"},
      {"p", Quantity::kWeight, "p (kp/m)", "p (kg/m)"},
      {"A", Quantity::kArea, "A (cm\xB2)", "A (cm\xB2)"},
      {"Iw", Quantity::kWarping, "Iw (cm6)", "Iw (cm6)"},
      {"alfa", Quantity::kAngle, "alfa (\xB0)", "alfa (\xB0)"},
      {"Poisson", Quantity::kPlain, "Poisson", "Poisson"},
      {"M", Quantity::kMoment, "M (t\xB7m)", "M (kN\xB7m)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuantityLabel(c.name, c.quantity, UnitSystem::kEurocode), c.eurocode);
    EXPECT_EQ(QuantityLabel(c.name, c.quantity, UnitSystem::kClassic), c.classic);
  }
  EXPECT_EQ(UnitLabel(Quantity::kStress, UnitSystem::kClassic), "kp/cm\xB2");
  EXPECT_EQ(UnitLabel(Quantity::kInertia, UnitSystem::kEurocode), "cm4");
  EXPECT_EQ(UnitLabel(Quantity::kPlain, UnitSystem::kEurocode), "");
}

// The properties: lengths in mm for the Eurocode units, cm6 and degrees
// whatever the system; the classic values exactly as before.
TEST(UnitSystem, PropertiesInBothSystems) {
  EXPECT_EQ(ShownPropertyValue(0.0123, Quantity::kLength, UnitSystem::kEurocode), 12.3);
  // The classic values exactly as the page has always computed them.
  EXPECT_EQ(ShownPropertyValue(0.0123, Quantity::kLength, UnitSystem::kClassic), 0.0123 / 0.01);
  EXPECT_EQ(ShownPropertyValue(2e-9, Quantity::kWarping, UnitSystem::kClassic), 2e-9 / 1e-12);
  EXPECT_EQ(ShownPropertyValue(0.5, Quantity::kAngle, UnitSystem::kClassic), 0.5 * (180 / 3.141592653589793));
  EXPECT_EQ(ShownPropertyValue(2e-9, Quantity::kWarping, UnitSystem::kEurocode),
            ShownPropertyValue(2e-9, Quantity::kWarping, UnitSystem::kClassic));
  EXPECT_EQ(ShownPropertyValue(2e-6, Quantity::kInertia, UnitSystem::kEurocode),
            ShownPropertyValue(2e-6, Quantity::kInertia, UnitSystem::kClassic));
  // Each label built from the quantity is the string table's classic label.
  for (const PropertyField& field : PropertyFields())
    EXPECT_EQ(PropertyLabel(field, UnitSystem::kClassic), StringById(field.labelId)) << field.key;
  EXPECT_EQ(PropertyLabel(PropertyFields()[0], UnitSystem::kEurocode), "yG (mm)");
  EXPECT_EQ(PropertyLabel(PropertyFields()[0], UnitSystem::kClassic), "yG (cm)");
  EXPECT_EQ(PropertyLabel(PropertyFields()[kPropertyCount - 1], UnitSystem::kEurocode), "Iw (cm6)");
}

TEST(UnitSystem, SettingValues) {
  EXPECT_EQ(UnitSystemFromSetting(0), UnitSystem::kClassic);
  EXPECT_EQ(UnitSystemFromSetting(1), UnitSystem::kEurocode);
  EXPECT_EQ(UnitSystemFromSetting(7), UnitSystem::kClassic);
  EXPECT_EQ(UnitSystemFromSetting(-1), UnitSystem::kClassic);
}

}  // namespace
}  // namespace zq
