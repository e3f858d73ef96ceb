// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/decimal_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "model/shown_number.h"
#include "platform/c_numbers.h"

namespace zq {
namespace {

// A number with this many significant digits is read as the exact decimal it
// writes; a shorter one as typed into the section page (shown x factor).
constexpr int kExactDigits = 17;

// The power of ten a unit's factor is (100 for cm: 2); nothing for a factor
// that is none. Every unit of a section's numbers is one.
std::optional<int> PowerOfTen(double shownPerStored) {
  double power = 1;
  for (int k = 0; k <= 15; ++k, power *= 10)
    if (power == shownPerStored) return k;
  return std::nullopt;
}

// The significant digits of a number's text: those of the mantissa from the
// first one that is not zero, trailing zeros included.
int SignificantDigits(std::string_view text) {
  int count = 0;
  for (char c : text) {
    if (c == 'e' || c == 'E') break;
    if (c >= '1' && c <= '9')
      ++count;
    else if (c == '0' && count > 0)
      ++count;
  }
  return count;
}

// The digits a number's text needs: its significant digits less the zeros
// that end them ("100" and "1.50" need 1 and 2).
int NeededDigits(std::string_view text) {
  int count = 0, zeros = 0;
  for (char c : text) {
    if (c == 'e' || c == 'E') break;
    if (c >= '1' && c <= '9') {
      count += zeros + 1;
      zeros = 0;
    } else if (c == '0' && count > 0) {
      ++zeros;
    }
  }
  return count;
}

}  // namespace

std::optional<double> ReadShownText(std::string_view text, const ShownUnit& unit) {
  double value = 0;
  if (text.empty() || ReadDecimal(text, value, /*specials=*/true) != text.size()) return std::nullopt;
  const auto power = PowerOfTen(unit.shownPerStored);
  if (!std::isfinite(value) || !power || SignificantDigits(text) < kExactDigits)
    return value * unit.storedPerShown;
  // The decimal itself moved by the power of ten, rounded once.
  std::string_view mantissa = text;
  long long exponent = 0;
  const size_t e = text.find_first_of("eE");
  if (e != std::string_view::npos) {
    mantissa = text.substr(0, e);
    std::string_view digits = text.substr(e + 1);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    if (r.ec != std::errc()) return value * unit.storedPerShown;
  }
  if (!mantissa.empty() && mantissa.front() == '+') mantissa.remove_prefix(1);
  const std::string shifted = std::string(mantissa) + "e" + std::to_string(exponent - *power);
  double stored = 0;
  if (ReadDecimal(shifted, stored) != shifted.size()) return value * unit.storedPerShown;
  return stored;
}

namespace {

// The stored value's own shortest decimal moved by a power of ten and written
// with kExactDigits significant digits (zeros added), which ReadShown takes
// back exactly: plain where the point falls among or just before the
// digits, with an exponent otherwise. meaningful receives the digits before
// the zeros that were added.
std::string ExactText(double stored, int power, int& meaningful) {
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, stored, std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<size_t>(r.ptr - buffer));
  const size_t e = text.find('e');
  const bool negative = text.front() == '-';
  std::string digits;
  for (char c : text.substr(0, e))
    if (c >= '0' && c <= '9') digits += c;
  meaningful = static_cast<int>(digits.size());
  digits.append(static_cast<size_t>(kExactDigits) - digits.size(), '0');
  int exponent = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
  exponent += power;  // the value is d.ddd x 10^exponent
  std::string out = negative ? "-" : "";
  if (exponent >= 0 && exponent < kExactDigits - 1) {
    out += digits.substr(0, static_cast<size_t>(exponent) + 1) + "." +
           digits.substr(static_cast<size_t>(exponent) + 1);
  } else if (exponent < 0 && exponent >= -4) {
    out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else {
    out += digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exponent);
  }
  return out;
}

}  // namespace

// The text of a stored value in a unit that ReadShownText takes back to the same
// bits, whichever of the two ways needs fewer digits of its own: the
// shortest text that does so as typed, or ExactText. A value typed into the
// section page comes out as typed.
std::string ShownText(double stored, const ShownUnit& unit) {
  const std::string typed = ShortestText(ShownForReadBack(stored, unit.shownPerStored, unit.storedPerShown));
  const auto power = PowerOfTen(unit.shownPerStored);
  if (!std::isfinite(stored) || !power) return typed;
  int exactDigits = 0;
  std::string exact = ExactText(stored, *power, exactDigits);
  if (SignificantDigits(typed) < kExactDigits && NeededDigits(typed) <= exactDigits) {
    const auto back = ReadShownText(typed, unit);
    if (back && std::bit_cast<uint64_t>(*back) == std::bit_cast<uint64_t>(stored)) return typed;
  }
  return exact;
}

}  // namespace zq
