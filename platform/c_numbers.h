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

// The edit rule: the longest leading prefix made of an optional sign, digits,
// one "." and an exponent; 0 when there is none. No "nan", "inf" or hex.
// Leading white space is skipped, as the C library does.
double ParseLeadingNumber(std::string_view text);

// The whole text must be one number (as strtod in the C locale would read
// it, surrounding white space allowed); otherwise nothing.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace zq
