// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// The decimal separator of the numbers shown on screen and in reports, the
// user's choice on the options sheet. Files, the copied table and the
// command-line tool never take it: they keep the C locale's point (or the
// spreadsheet dialect) whatever is chosen.
namespace zq {

enum class DecimalMark {
  kPoint = 0,  // "0.6", the default
  kComma = 1,  // "0,6", which the edit rule reads back
};

// The mark stored in a setting's value: 1 the comma, anything else the point.
DecimalMark DecimalMarkFromSetting(long value);

// A number written in the C locale with its decimal point as mark writes it:
// "0.6" becomes "0,6" with the comma. Only for the text of one number (every
// "." in it is replaced), never for a line that holds names.
std::string WithDecimalMark(std::string number, DecimalMark mark);

// FormatG and FormatFixed of platform/c_numbers.h with the mark.
std::string FormatG(double value, int precision, DecimalMark mark);
std::string FormatFixed(double value, int decimals, DecimalMark mark);

}  // namespace zq
