// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string_view>

// How the range dialog reads and checks what was typed.
namespace zq {

// A decimal integer read as the C library's atol does: leading white space,
// an optional sign, digits up to the first other character; no digits give
// 0. Values beyond the 32-bit range saturate.
int32_t ReadRangeNumber(std::string_view text);

// Whether a range (indexes from 0) can be printed: first <= last, both at
// most maximum, compared as unsigned 32-bit numbers, so that a typed 0
// (index -1) is refused.
bool RangeIsPossible(uint32_t first, uint32_t last, uint32_t maximum);

}  // namespace zq
