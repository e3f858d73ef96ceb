// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

// Text cells for a spreadsheet: a cell that begins with "=", "+", "-", "@",
// a tab or a carriage return is taken by spreadsheets for a formula (or
// the start of one), so a name such as "=HYPERLINK(...)" would run on
// opening. A leading apostrophe makes a spreadsheet keep it as text and is
// not shown (the rule spreadsheet programs honour for typed cells).
namespace zq {

// The text with an apostrophe in front when, past any apostrophes it
// already begins with, it begins with one of those characters ("=1" gives
// "'=1", "'=1" gives "''=1", so that taking one off gives each back); any
// other text as it is. For text cells only: a number such as "-1,5" must
// stay a number and never comes here.
std::string SpreadsheetSafeText(std::string_view text);

// The inverse, for a reader of cells so written: one leading apostrophe
// taken off where SpreadsheetSafeText would have put it.
std::string FromSpreadsheetSafeText(std::string_view cell);

}  // namespace zq
