#include "platform/c_numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace zq {

std::string FormatG(double value, int precision) {
  char buf[512];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general,
                         precision);
  return std::string(buf, r.ptr);
}

std::string FormatFixed(double value, int decimals) {
  // Fixed notation of a huge double needs up to 309 digits before the point.
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed,
                         decimals);
  if (r.ec != std::errc()) return FormatG(value, 6);
  return std::string(buf, r.ptr);
}

namespace {

// Length of the leading decimal number at the start of text, sign
// included; 0 when there is none.
size_t ScanNumber(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) { ++i; ++digits; }
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) { ++i; ++digits; }
  }
  if (digits == 0) return 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < n && std::isdigit(static_cast<unsigned char>(text[j]))) { ++j; ++expDigits; }
    if (expDigits > 0) i = j;
  }
  return i;
}

double Convert(std::string_view number) {
  bool negative = false;
  if (!number.empty() && (number[0] == '+' || number[0] == '-')) {
    negative = number[0] == '-';
    number.remove_prefix(1);
  }
  double value = 0;
  auto r = std::from_chars(number.data(), number.data() + number.size(), value,
                           std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Like strtod: overflow gives infinity, underflow zero.
    const auto e = number.find_first_of("eE");
    const bool tiny = e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-';
    value = tiny ? 0.0 : HUGE_VAL;
  }
  return negative ? -value : value;
}

}  // namespace

double ParseLeadingNumber(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  text.remove_prefix(start);
  const size_t len = ScanNumber(text);
  if (len == 0) return 0.0;
  return Convert(text.substr(0, len));
}

std::optional<double> ParseNumber(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // The special values strtod knows, for scripts that pass them on purpose.
  std::string lower;
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool neg = !lower.empty() && lower[0] == '-';
  const std::string_view body = (!lower.empty() && (lower[0] == '-' || lower[0] == '+'))
                                    ? std::string_view(lower).substr(1) : std::string_view(lower);
  if (body == "nan") return neg ? -std::nan("") : std::nan("");
  if (body == "inf" || body == "infinity") return neg ? -HUGE_VAL : HUGE_VAL;
  const size_t len = ScanNumber(text);
  if (len == 0 || len != text.size()) return std::nullopt;
  return Convert(text);
}

}  // namespace zq
