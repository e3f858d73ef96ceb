// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "model/unit_system.h"

// The numbers of a table as decimal text in a shown unit. Every unit of a
// section's numbers is a power of ten of the stored one, so the change of
// unit is made on the decimal text itself (15.3 cm is 0.153 m: the point
// moves, nothing is multiplied). A stored value is written as its shortest
// decimal, the one that reads back to the same bits, and read back with one
// rounding: every finite double, from the denormals to the largest, goes
// there and back unchanged, in any unit, and never overflows to infinity.
namespace zq {

// Spreadsheets give a number typed with an exponent ("1.2345e-7") a
// scientific format of two decimals and save it as shown, "1,23E-07": a
// table for them writes plain from 1e-30 to 1e30, which they read in full
// and save to their fifteen digits.
enum class NumberForm { kShortest, kForSpreadsheets };

// The power of ten a unit's factor is (100 for cm: 2); nothing for a factor
// that is none (degrees).
std::optional<int> PowerOfTen(double shownPerStored);

// The shortest decimal of stored with its point moved power places to the
// right, written plain ("15.3", "0.00012", "1500") where that is short and
// with an exponent otherwise ("1.5e-7", "1e309"); "-0" for a negative zero;
// "nan", "-nan", "inf", "-inf" for values that are not finite. point is the
// decimal separator. kForSpreadsheets writes plain from 1e-30 to 1e30.
std::string DecimalText(double stored, int power, char point = '.', NumberForm form = NumberForm::kShortest);

// The text of a stored value in a unit: DecimalText where the unit is a
// power of ten, the shortest text of stored x factor otherwise.
std::string ShownText(double stored, const ShownUnit& unit, char point = '.',
                      NumberForm form = NumberForm::kShortest);

// The stored value of a number's text in a unit ("." as the point): the
// decimal moved by the unit's power of ten and rounded once ("inf" and "nan"
// are numbers too). Nothing when the text is not wholly one number.
std::optional<double> ReadShownText(std::string_view text, const ShownUnit& unit);

}  // namespace zq
