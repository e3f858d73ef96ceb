// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/rango_rule.h"

#include <climits>

namespace zq {

int32_t ReadRangeNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Out of range saturates, as atol with a 32-bit long does, so that no run
  // of digits wraps round to a small accepted number.
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > int64_t{INT32_MAX} + 1) value = int64_t{INT32_MAX} + 1;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) value = INT32_MAX;
  return static_cast<int32_t>(value);
}

bool RangeIsPossible(uint32_t first, uint32_t last, uint32_t maximum) {
  return first <= last && first <= maximum && last <= maximum;
}

}  // namespace zq
