// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/unit_system.h"

namespace zq {

UnitSystem UnitSystemFromSetting(long value) {
  return value == 1 ? UnitSystem::kEurocode : UnitSystem::kClassic;
}

std::string UnitLabel(Quantity quantity, UnitSystem system) {
  return std::string(UnitFor(quantity, system).label);
}

std::string QuantityLabel(std::string_view name, Quantity quantity, UnitSystem system) {
  std::string label(name);
  const std::string_view unit = UnitFor(quantity, system).label;
  if (!unit.empty()) label += " (" + std::string(unit) + ")";
  return label;
}

}  // namespace zq
