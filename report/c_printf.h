// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "platform/decimal_mark.h"

// printf-style formatting in the C locale, whatever the user's locale: the
// report's number columns always read "12.5", never "12,5".
namespace zq {

std::string FormatInCLocale(const char* format, ...);

// The same with the floating-point conversions (%f, %e, %g, %a) written with
// a decimal mark; text, integers and the format's own characters as they
// are, so a name with a point keeps it. Fields keep their widths ("%8.1lf"
// of 12.5 is "    12,5" with the comma). "%n" writes nothing.
std::string FormatInCLocale(DecimalMark mark, const char* format, ...);

}  // namespace zq
