// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/csv_units.h"

#include "platform/ascii_text.h"

namespace zq {
namespace {

// A unit as headers write it, with the superscript digits of the list
// ("cm²" in UTF-8 or Windows-1252) read as plain digits.
std::string PlainUnit(std::string_view unit) {
  std::string plain;
  for (size_t i = 0; i < unit.size(); ++i) {
    const auto byte = static_cast<unsigned char>(unit[i]);
    if (byte == 0xC2 && i + 1 < unit.size() && (unit[i + 1] == '\xB2' || unit[i + 1] == '\xB3')) {
      continue;  // the lead byte of UTF-8 "²" or "³"; the next byte reads below
    }
    if (byte == 0xB2)
      plain += '2';
    else if (byte == 0xB3)
      plain += '3';
    else if (unit.substr(i, 3) == "\xE2\x81\xB4") {  // "⁴"
      plain += '4';
      i += 2;
    } else {
      plain += unit[i];
    }
  }
  return plain;
}

}  // namespace

std::optional<ShownUnit> KnownUnit(Quantity quantity, std::string_view unit) {
  const std::string plain = PlainUnit(unit);
  for (UnitSystem system : {UnitSystem::kClassic, UnitSystem::kEurocode}) {
    const ShownUnit u = UnitFor(quantity, system);
    if (EqualsIgnoringCase(plain, u.name)) return u;
  }
  return std::nullopt;
}

PropertyUnitText UnitOfProperty(Quantity quantity, UnitSystem units) {
  const ShownUnit u = UnitFor(quantity, units);
  return {std::string(u.name), u.shownPerStored};
}

}  // namespace zq
