// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "model/unit_system.h"

// The numbers of a table as text in a shown unit, written so that reading
// them back gives the stored value to the bit.
namespace zq {

// The stored value of a number's text in a unit; nothing when the text is
// not wholly one number ("inf" and "nan" are numbers here).
std::optional<double> ReadShownText(std::string_view text, const ShownUnit& unit);

// The text of a stored value in a unit that ReadShownText takes back to the
// same bits.
std::string ShownText(double stored, const ShownUnit& unit);

}  // namespace zq
