// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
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

// The system the program shows its numbers in now: the classic units until
// the program reads its setting, and whatever the options page chose since.
// The one place the windows, pages and reports ask; files and the command
// line pass a system of their own.
UnitSystem CurrentUnitSystem();
void SetCurrentUnitSystem(UnitSystem system);

// A unit as a header or a label writes it (Windows-1252): "cm\xB2",
// "kp/m\xB3", "cm4", "N/mm\xB2". Empty for kPlain.
std::string UnitLabel(Quantity quantity, UnitSystem system);

// A header or a label written in the classic units with each classic unit in
// parentheses ("a (cm):", "p(kp/m)") given in the system's unit instead
// ("a (mm):", "p(kg/m)"); the text itself for the classic system.
std::string InUnits(std::string_view classicText, UnitSystem system);

// A row's unit in a system: for the classic one exactly the row's own
// factors, so that nothing shown today changes by a bit.
template <class Row>
ShownUnit UnitOf(const Row& row, UnitSystem system) {
  if (system == UnitSystem::kClassic)
    return {UnitFor(row.quantity, system).name, row.shownPerStored, row.storedPerShown};
  return UnitFor(row.quantity, system);
}

template <class Row>
double ToShown(const Row& row, double stored, UnitSystem system) {
  return stored * UnitOf(row, system).shownPerStored;
}
template <class Row>
double ToStored(const Row& row, double shown, UnitSystem system) {
  return shown * UnitOf(row, system).storedPerShown;
}

// The fixed decimals of a list cell in a system: millimetres with one, the
// rest as the classic list.
int ListDecimals(const ShownField& field, UnitSystem system);
// The fixed decimals of a value of the library dialog: kN/m3 with two.
int LibraryDecimals(const ShownMaterialField& field, UnitSystem system);

}  // namespace zq
