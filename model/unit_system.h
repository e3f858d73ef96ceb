// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

#include "model/shown_fields.h"

// The two sets of units the program can show its numbers in. Records always
// keep metres and tonnes-force; only what is shown and typed changes. The
// text and PRF files keep the classic units whatever is chosen.
namespace zq {

enum class UnitSystem {
  kClassic = 0,   // cm, cm2, cm3, cm4, cm6, kp/m, kp/cm2, kp/m3
  kEurocode = 1,  // mm, cm2, cm3, cm4, cm6, kg/m, N/mm2, kN/m3
};

// Standard gravity, where force and mass meet (tonnes-force to newtons,
// kiloponds to kilograms).
inline constexpr double kStandardGravity = 9.80665;

// One unit of a kind of quantity: its name as written in a header ("mm",
// "cm4", "N/mm2"; plain ASCII so it reads the same in every file) and both
// factors from the stored unit. Both are kept, as in the table of shown
// fields: for the classic units they are exactly the factors the program has
// always used, so that nothing shown today changes by a bit.
struct ShownUnit {
  std::string_view name;
  double shownPerStored;  // shown = stored x shownPerStored
  double storedPerShown;  // stored = shown x storedPerShown
};

// The unit of a kind of quantity in a unit system. kPlain has an empty name.
ShownUnit UnitFor(Quantity quantity, UnitSystem system);

// The system stored in a setting's value: 0 classic, 1 Eurocode, anything
// else the classic default.
UnitSystem UnitSystemFromSetting(long value);

}  // namespace zq
