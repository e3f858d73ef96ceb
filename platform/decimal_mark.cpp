// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/decimal_mark.h"

#include "platform/c_numbers.h"

namespace zq {

DecimalMark DecimalMarkFromSetting(long value) { return value == 1 ? DecimalMark::kComma : DecimalMark::kPoint; }

std::string WithDecimalMark(std::string number, DecimalMark mark) {
  if (mark == DecimalMark::kComma)
    for (char& c : number)
      if (c == '.') c = ',';
  return number;
}

std::string FormatG(double value, int precision, DecimalMark mark) {
  return WithDecimalMark(FormatG(value, precision), mark);
}

std::string FormatFixed(double value, int decimals, DecimalMark mark) {
  return WithDecimalMark(FormatFixed(value, decimals), mark);
}

}  // namespace zq
