// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

// Numbers in files, lists, edits, the report and the command line are always
// written and read in the C locale ("0.6", never "0,6"), whatever the user's
// locale says.
namespace zq {

// printf "%.*lg" in the C locale (precision 6 is plain "%lg").
std::string FormatG(double value, int precision = 6);
// printf "%.*lf" in the C locale.
std::string FormatFixed(double value, int decimals);

// The one decimal number reader of the program. Reads the number at the start
// of text: an optional sign, digits with at most one ".", and an optional
// exponent ("e", sign, digits), as strtod reads it in the C locale but never
// hexadecimal. The value is the decimal value rounded to the nearest double;
// beyond the double range it is an infinity, below it 0, each with the
// number's sign. "inf", "infinity" and "nan" are read only when specials is
// true. Returns how many characters were read; 0 (value untouched) when text
// does not start with a number.
size_t ReadDecimal(std::string_view text, double& value, bool specials = false);

// The edit rule: the longest leading number of ReadDecimal (no "nan", "inf"
// or hex), 0 when there is none; leading white space is skipped. A text with
// exactly one "," and no "." is read with the "," as a decimal point, since
// that is how a Spanish user types "12,5".
double ParseLeadingNumber(std::string_view text);

// The whole text must be one decimal number of ReadDecimal (surrounding white
// space allowed; no "nan", "inf" or hex); otherwise nothing.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace zq
