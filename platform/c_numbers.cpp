// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/c_numbers.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace zq {

std::string FormatG(double value, int precision) {
  char buf[512];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
  return std::string(buf, r.ptr);
}

std::string FormatFixed(double value, int decimals) {
  // Fixed notation of a huge double needs up to 309 digits before the point.
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  if (r.ec != std::errc()) return FormatG(value, 6);
  return std::string(buf, r.ptr);
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The value of an unsigned decimal number that from_chars found out of range,
// that is one whose nearest double is 0 or an infinity: which of the two
// follows from the decimal exponent of its first significant digit.
double OutOfRange(std::string_view number) {
  bool seenPoint = false, seenDigit = false;
  int64_t leadingZerosAfterPoint = 0, integerDigits = 0;
  size_t i = 0;
  for (; i < number.size(); ++i) {
    const char c = number[i];
    if (c == '.') {
      seenPoint = true;
    } else if (IsDigit(c)) {
      if (!seenDigit && c == '0') {
        if (seenPoint) ++leadingZerosAfterPoint;
        continue;
      }
      seenDigit = true;
      if (!seenPoint) ++integerDigits;
    } else {
      break;
    }
  }
  int64_t exponent = integerDigits > 0 ? integerDigits : -leadingZerosAfterPoint;
  if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) negative = number[i++] == '-';
    int64_t e = 0;
    // Past a billion the answer no longer changes.
    for (; i < number.size() && IsDigit(number[i]); ++i)
      if (e < 1000000000) e = e * 10 + (number[i] - '0');
    exponent += negative ? -e : e;
  }
  return exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

}  // namespace

size_t ReadDecimal(std::string_view text, double& value, bool specials) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* p = begin;
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  if (p == end) return 0;
  // from_chars takes a "-" of its own and the special words; neither belongs here.
  if (!IsDigit(*p) && *p != '.' && (!specials || *p == '+' || *p == '-')) return 0;
  double v = 0;
  const auto r = std::from_chars(p, end, v, std::chars_format::general);
  if (r.ec == std::errc::invalid_argument) return 0;
  if (r.ec == std::errc::result_out_of_range)
    v = OutOfRange(std::string_view(p, static_cast<size_t>(r.ptr - p)));
  value = negative ? -v : v;
  return static_cast<size_t>(r.ptr - begin);
}

double ParseLeadingNumber(std::string_view text) {
  while (!text.empty() && IsCSpace(text.front())) text.remove_prefix(1);
  std::string withPoint;
  const auto comma = text.find(',');
  if (comma != std::string_view::npos && text.find(',', comma + 1) == std::string_view::npos &&
      text.find('.') == std::string_view::npos) {
    withPoint.assign(text);
    withPoint[comma] = '.';
    text = withPoint;
  }
  double value = 0;
  return ReadDecimal(text, value) > 0 ? value : 0.0;
}

std::optional<double> ParseNumber(std::string_view text) {
  while (!text.empty() && IsCSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsCSpace(text.back())) text.remove_suffix(1);
  double value = 0;
  if (text.empty() || ReadDecimal(text, value) != text.size()) return std::nullopt;
  return value;
}

}  // namespace zq
