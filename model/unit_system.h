// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "model/material.h"
#include "model/seccion.h"

// The one model of units. Records always keep metres, tonnes-force and
// radians; only what is shown and typed changes with the unit system. The
// text and PRF files keep the classic units whatever is chosen. Adding a
// quantity is one enumerator and one row of kUnitRows.
namespace zq {

enum class UnitSystem {
  kClassic = 0,   // cm, cm2, cm3, cm4, cm6, kp/m, kp/cm2, kp/m3, t, t·m
  kEurocode = 1,  // mm, cm2, cm3, cm4, cm6, kg/m, N/mm2, kN/m3, kN, kN·m
};

// The kind of quantity a number measures; a unit system gives each one unit.
enum class Quantity {
  kPlain,           // shown as stored: Poisson's ratio, expansion (1/degC)
  kLength,          // m
  kArea,            // m2
  kFirstMoment,     // m3, first moment of area
  kInertia,         // m4, second moment of area and torsion constant
  kModulus,         // m3, section modulus
  kWarping,         // m6, warping constant
  kAngle,           // rad
  kWeight,          // t/m, weight per length
  kSpecificWeight,  // t/m3
  kStress,          // t/m2, stresses and moduli of elasticity
  kForce,           // t (tonnes-force)
  kMoment,          // t·m
};

// Standard gravity, where force and mass meet (tonnes-force to newtons,
// kiloponds to kilograms).
inline constexpr double kStandardGravity = 9.80665;

// One unit of a quantity: its name as a file's header writes it (plain ASCII
// so it reads the same in every file: "cm4", "N/mm2"; the degree sign in
// UTF-8), its label as the
// screen and the reports write it (Windows-1252, with the squares and cubes
// the code page has and "cm4", "cm6" plainly), and both factors from the
// stored unit. Both factors are kept, not one and its reciprocal computed:
// 0.01 is not exactly 1 / 100 in binary, and every stored value has always
// been the product typed x 0.01, every shown value the product stored x 100.
struct ShownUnit {
  std::string_view name;
  double shownPerStored;        // shown = stored x shownPerStored
  double storedPerShown;        // stored = shown x storedPerShown
  std::string_view label = {};  // empty only for kPlain
};

namespace unit_detail {
inline constexpr double kPi = 3.141592653589793;
// Warping constants in cm6, in both systems, as the catalogues give them.
inline constexpr double kFactorWarping = 1e-12;  // cm6 -> m6
// kN per tonne-force and N/mm2 per t/m2 (1 t/m2 = 9806.65 N / 1e6 mm2).
inline constexpr double kKilonewtonPerTonne = kStandardGravity;
inline constexpr double kNewtonPerMm2PerTonnePerM2 = kStandardGravity / 1000;

struct UnitRow {
  Quantity quantity;
  ShownUnit classic;
  ShownUnit eurocode;
};

// The classic factors are exactly those the program has always used. A
// tonne-force per metre weighs as a tonne of mass per metre under standard
// gravity: kg/m reads as kp/m.
inline constexpr std::array<UnitRow, 13> kUnitRows = {{
    {Quantity::kPlain, {"", 1, 1, ""}, {"", 1, 1, ""}},
    {Quantity::kLength, {"cm", 100, kFactorLength, "cm"}, {"mm", 1000, 0.001, "mm"}},
    {Quantity::kArea, {"cm2", 10000, kFactorArea, "cm\xB2"}, {"cm2", 10000, kFactorArea, "cm\xB2"}},
    {Quantity::kFirstMoment,
     {"cm3", 1000000, kFactorModulus, "cm\xB3"},
     {"cm3", 1000000, kFactorModulus, "cm\xB3"}},
    {Quantity::kInertia,
     {"cm4", 100000000, kFactorInertia, "cm4"},
     {"cm4", 100000000, kFactorInertia, "cm4"}},
    {Quantity::kModulus,
     {"cm3", 1000000, kFactorModulus, "cm\xB3"},
     {"cm3", 1000000, kFactorModulus, "cm\xB3"}},
    {Quantity::kWarping,
     {"cm6", 1 / kFactorWarping, kFactorWarping, "cm6"},
     {"cm6", 1 / kFactorWarping, kFactorWarping, "cm6"}},
    {Quantity::kAngle, {"\u00B0", 180 / kPi, kPi / 180, "\xB0"}, {"\u00B0", 180 / kPi, kPi / 180, "\xB0"}},
    {Quantity::kWeight, {"kp/m", 1000, kFactorWeight, "kp/m"}, {"kg/m", 1000, kFactorWeight, "kg/m"}},
    {Quantity::kSpecificWeight,
     {"kp/m3", kShowWeight, 0.001, "kp/m\xB3"},
     {"kN/m3", kKilonewtonPerTonne, 1 / kKilonewtonPerTonne, "kN/m\xB3"}},
    {Quantity::kStress,
     {"kp/cm2", kShowStress, 10, "kp/cm\xB2"},
     {"N/mm2", kNewtonPerMm2PerTonnePerM2, 1 / kNewtonPerMm2PerTonnePerM2, "N/mm\xB2"}},
    {Quantity::kForce, {"t", 1, 1, "t"}, {"kN", kKilonewtonPerTonne, 1 / kKilonewtonPerTonne, "kN"}},
    {Quantity::kMoment,
     {"t.m", 1, 1, "t\xB7m"},
     {"kN.m", kKilonewtonPerTonne, 1 / kKilonewtonPerTonne, "kN\xB7m"}},
}};
}  // namespace unit_detail

// The unit of a quantity in a unit system. kPlain has an empty name.
constexpr ShownUnit UnitFor(Quantity quantity, UnitSystem system) {
  for (const unit_detail::UnitRow& row : unit_detail::kUnitRows)
    if (row.quantity == quantity) return system == UnitSystem::kEurocode ? row.eurocode : row.classic;
  return {"", 1, 1, ""};
}

// The system stored in a setting's value: 0 classic, 1 Eurocode, anything
// else the classic default.
UnitSystem UnitSystemFromSetting(long value);

// A unit as the screen writes it (Windows-1252): "cm\xB2", "kp/m\xB3",
// "cm4", "N/mm\xB2". Empty for kPlain.
std::string UnitLabel(Quantity quantity, UnitSystem system);

// A number's label: its name and its unit in parentheses, "a (mm)",
// "E (kp/cm\xB2)"; the name alone for kPlain (Windows-1252).
std::string QuantityLabel(std::string_view name, Quantity quantity, UnitSystem system);

// The shown value of a stored one, and the stored value of a shown one, for
// a row that names its quantity (a shown field, an edit).
template <class Row>
constexpr double ToShown(const Row& row, double stored, UnitSystem system) {
  return stored * UnitFor(row.quantity, system).shownPerStored;
}
template <class Row>
constexpr double ToStored(const Row& row, double shown, UnitSystem system) {
  return shown * UnitFor(row.quantity, system).storedPerShown;
}

}  // namespace zq
