// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/decimal_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "model/shown_number.h"
#include "platform/c_numbers.h"

namespace zq {
namespace {

// Exponents at which DecimalText stops writing the number plain; wider for
// spreadsheets (see NumberForm).
constexpr int kPlainFrom = -5, kPlainTo = 15;
constexpr int kSpreadsheetPlainFrom = -30, kSpreadsheetPlainTo = 30;

}  // namespace

std::optional<int> PowerOfTen(double shownPerStored) {
  double power = 1;
  for (int k = 0; k <= 15; ++k, power *= 10)
    if (power == shownPerStored) return k;
  return std::nullopt;
}

std::string DecimalText(double stored, int power, char point, NumberForm form) {
  if (!std::isfinite(stored)) return ShortestText(stored);
  // The shortest digits that read back to stored, as d.ddd x 10^exponent.
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, stored, std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<size_t>(r.ptr - buffer));
  const size_t e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e))
    if (c >= '0' && c <= '9') digits += c;
  int exponent = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
  std::string out = text.front() == '-' ? "-" : "";
  if (stored == 0) return out + "0";
  exponent += power;
  const auto n = static_cast<int>(digits.size());
  const bool wide = form == NumberForm::kForSpreadsheets;
  const int plainFrom = wide ? kSpreadsheetPlainFrom : kPlainFrom;
  const int plainTo = wide ? kSpreadsheetPlainTo : kPlainTo;
  if (exponent >= 0 && exponent <= plainTo) {
    if (n <= exponent + 1) {
      out += digits + std::string(static_cast<size_t>(exponent + 1 - n), '0');
    } else {
      out += digits.substr(0, static_cast<size_t>(exponent) + 1);
      out += point;
      out += digits.substr(static_cast<size_t>(exponent) + 1);
    }
  } else if (exponent < 0 && exponent >= plainFrom) {
    out += '0';
    out += point;
    out += std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else {
    out += digits.front();
    if (n > 1) {
      out += point;
      out += digits.substr(1);
    }
    out += "e" + std::to_string(exponent);
  }
  return out;
}

std::string ShownText(double stored, const ShownUnit& unit, char point, NumberForm form) {
  if (const auto power = PowerOfTen(unit.shownPerStored)) return DecimalText(stored, *power, point, form);
  std::string text = ShortestText(stored * unit.shownPerStored);
  for (char& c : text)
    if (c == '.') c = point;
  return text;
}

std::optional<double> ReadShownText(std::string_view text, const ShownUnit& unit) {
  double value = 0;
  if (text.empty() || ReadDecimal(text, value, /*specials=*/true) != text.size()) return std::nullopt;
  const auto power = PowerOfTen(unit.shownPerStored);
  const size_t e = text.find_first_of("eE");
  const bool special = text.find_first_of("0123456789") == std::string_view::npos;
  if (special || !power) return value * unit.storedPerShown;
  // The decimal itself moved by the power of ten, rounded once.
  std::string_view mantissa = text.substr(0, e);
  long long exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view digits = text.substr(e + 1);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    // An exponent beyond long long is beyond every double: value is already
    // the infinity or the zero it gives.
    if (r.ec != std::errc() || exponent < std::numeric_limits<long long>::min() + 16)
      return value * unit.storedPerShown;
  }
  const std::string shifted = std::string(mantissa) + "e" + std::to_string(exponent - *power);
  double stored = 0;
  if (ReadDecimal(shifted, stored) != shifted.size()) return value * unit.storedPerShown;
  return stored;
}

}  // namespace zq
