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
    case Quantity::kStress:
      return {"N/mm2", kNewtonPerMm2PerTonnePerM2, 1 / kNewtonPerMm2PerTonnePerM2};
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

}  // namespace zq
