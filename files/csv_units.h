// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "model/section_properties.h"
#include "model/unit_system.h"

// The units a table's headers name. Kept apart so that one model of units
// can answer in their place.
namespace zq {

// The unit of a quantity a header names, known in either system: its name
// without regard to case, superscript digits ("cm²" in UTF-8 or
// Windows-1252, "cm⁴") read as plain ones. Nothing for any other unit.
std::optional<ShownUnit> KnownUnit(Quantity quantity, std::string_view unit);

// The unit a property column is written in, and the factor to it.
struct PropertyUnitText {
  std::string unit;
  double shownPerStored;
};
PropertyUnitText UnitOfProperty(Quantity quantity, UnitSystem units);

}  // namespace zq
