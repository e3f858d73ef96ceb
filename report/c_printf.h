// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// printf-style formatting in the C locale, whatever the user's locale: the
// report's number columns always read "12.5", never "12,5".
namespace zq {

std::string FormatInCLocale(const char* format, ...);

}  // namespace zq
