// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

// Text cells handed to spreadsheets (the CSV table, the copied table). A cell
// that starts with "=", "+", "-", "@", a tab or a CR is taken by spreadsheets
// as a formula; written with a leading apostrophe, they show it as text.
namespace zq {

// The text as a spreadsheet cell: with an apostrophe in front when it starts
// with a formula character, also after apostrophes of its own ("'=x" is
// written "''=x", so that the reader can tell them apart). Numbers are never
// passed through here.
std::string SpreadsheetSafeText(std::string_view text);

// The inverse for a cell read back: one leading apostrophe taken off where
// SpreadsheetSafeText would have put it; any other text unchanged.
std::string_view SpreadsheetPlainText(std::string_view cell);

}  // namespace zq
