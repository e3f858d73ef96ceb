// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/unit_system.h"

#include "model/material.h"
#include "model/seccion.h"

namespace zq {

namespace {

// kN per tonne-force and N/mm2 per t/m2 (1 t/m2 = 9806.65 N / 1e6 mm2).
constexpr double kKilonewtonPerTonne = kStandardGravity;
constexpr double kNewtonPerMm2PerTonnePerM2 = kStandardGravity / 1000;

ShownUnit Classic(Quantity quantity) {
  switch (quantity) {
    case Quantity::kPlain: return {"", 1, 1};
    case Quantity::kLength: return {"cm", 100, kFactorLength};
    case Quantity::kArea: return {"cm2", 10000, kFactorArea};
    case Quantity::kInertia: return {"cm4", 100000000, kFactorInertia};
    case Quantity::kModulus: return {"cm3", 1000000, kFactorModulus};
    case Quantity::kWeight: return {"kp/m", 1000, kFactorWeight};
    case Quantity::kStress: return {"kp/cm2", kShowStress, 10};
    case Quantity::kSpecificWeight: return {"kp/m3", kShowWeight, 0.001};
  }
  return {"", 1, 1};
}

ShownUnit Eurocode(Quantity quantity) {
  switch (quantity) {
    case Quantity::kLength: return {"mm", 1000, 0.001};
    // A tonne-force per metre weighs as a tonne of mass per metre under
    // standard gravity: kg/m reads as kp/m.
    case Quantity::kWeight: return {"kg/m", 1000, kFactorWeight};
    case Quantity::kStress: return {"N/mm2", kNewtonPerMm2PerTonnePerM2, 1 / kNewtonPerMm2PerTonnePerM2};
    case Quantity::kSpecificWeight: return {"kN/m3", kKilonewtonPerTonne, 1 / kKilonewtonPerTonne};
    default: return Classic(quantity);
  }
}

}  // namespace

ShownUnit UnitFor(Quantity quantity, UnitSystem system) {
  return system == UnitSystem::kEurocode ? Eurocode(quantity) : Classic(quantity);
}

UnitSystem UnitSystemFromSetting(long value) {
  return value == 1 ? UnitSystem::kEurocode : UnitSystem::kClassic;
}

namespace {
// Read and written by the GUI thread only.
UnitSystem currentSystem = UnitSystem::kClassic;

constexpr Quantity kUnitQuantities[] = {Quantity::kLength,        Quantity::kArea,   Quantity::kInertia,
                                        Quantity::kModulus,       Quantity::kWeight, Quantity::kStress,
                                        Quantity::kSpecificWeight};
}  // namespace

UnitSystem CurrentUnitSystem() { return currentSystem; }

void SetCurrentUnitSystem(UnitSystem system) { currentSystem = system; }

std::string UnitLabel(Quantity quantity, UnitSystem system) {
  // The plain names with the squares and cubes Windows-1252 has (there is
  // no superscript 4 or 6 in it: "cm4" and "cm6" stay as they are).
  std::string label(UnitFor(quantity, system).name);
  if (!label.empty() && (label.back() == '2' || label.back() == '3'))
    label.back() = label.back() == '2' ? '\xB2' : '\xB3';
  return label;
}

std::string InUnits(std::string_view classicText, UnitSystem system) {
  std::string text(classicText);
  if (system == UnitSystem::kClassic) return text;
  for (const Quantity q : kUnitQuantities) {
    const std::string from = "(" + UnitLabel(q, UnitSystem::kClassic) + ")";
    const std::string to = "(" + UnitLabel(q, system) + ")";
    if (from == to) continue;
    // Each unit is written once per text, and no replacement holds another
    // classic unit: one pass per unit is enough.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  }
  return text;
}

int ListDecimals(const ShownField& field, UnitSystem system) {
  if (system == UnitSystem::kEurocode && field.quantity == Quantity::kLength) return 1;
  return field.listDecimals;
}

int LibraryDecimals(const ShownMaterialField& field, UnitSystem system) {
  if (system == UnitSystem::kEurocode && field.quantity == Quantity::kSpecificWeight) return 2;
  return field.libraryDecimals;
}

}  // namespace zq
