// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/rango_rule.h"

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

bool SectionRangeIsPossible(int64_t firstNumber, int64_t lastNumber, int64_t count) {
  // Beyond 32 bits no number names a section; the dialog's comparison would
  // wrap them round.
  const auto in32 = [](int64_t n) { return n >= 1 && n <= int64_t{UINT32_MAX}; };
  if (!in32(count) || !in32(firstNumber) || !in32(lastNumber)) return false;
  return RangeIsPossible(static_cast<uint32_t>(firstNumber - 1), static_cast<uint32_t>(lastNumber - 1),
                         static_cast<uint32_t>(count - 1));
}

}  // namespace zq
