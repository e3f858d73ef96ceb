// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

// Text cells handed to spreadsheets (the CSV table, the copied table). A cell
// that starts with "=", "+", "-", "@", a tab or a CR is taken by spreadsheets
// as a formula, and one like "0100", "1/2" or "12:30" as a number, date or
// time that comes back as other text; written with a leading apostrophe,
// they keep it as text.
namespace zq {

// The text as a spreadsheet cell: with an apostrophe in front when it starts
// with a formula character or reads as such a value, also after apostrophes
// of its own ("'=x" is
// written "''=x", so that the reader can tell them apart). Numbers are never
// passed through here.
std::string SpreadsheetSafeText(std::string_view text);

// The inverse for a cell read back: one leading apostrophe taken off where
// SpreadsheetSafeText would have put it; any other text unchanged.
std::string_view SpreadsheetPlainText(std::string_view cell);

}  // namespace zq
