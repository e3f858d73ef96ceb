// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string_view>

// How a range of sections to print is read and checked: the range dialog
// and zenquil-cli's --from and --to follow the same rule.
namespace zq {

// A decimal integer read as the C library's atol does: leading white space,
// an optional sign, digits up to the first other character; no digits give
// 0. Values beyond the 32-bit range saturate.
int32_t ReadRangeNumber(std::string_view text);

// Whether a range (indexes from 0) can be printed: first <= last, both at
// most maximum, compared as unsigned 32-bit numbers, so that a typed 0
// (index -1) is refused.
bool RangeIsPossible(uint32_t first, uint32_t last, uint32_t maximum);

// The same rule for section numbers counted from 1 in a series of count
// sections: 1 <= first <= last <= count. An empty series has no range.
bool SectionRangeIsPossible(int64_t firstNumber, int64_t lastNumber, int64_t count);

}  // namespace zq
