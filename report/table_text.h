// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

#include "design/extra_columns.h"
#include "model/serie.h"
#include "model/unit_system.h"

// The series table as "Copiar tabla" puts it on the clipboard for a
// spreadsheet: the list's columns with a header row, numbers in the shown
// units, written with the user's decimal separator so that they paste as
// numbers in that locale.
namespace zq {

struct CopiedTable {
  std::string text;  // tab-separated, a row per line ("\n"), UTF-8
  std::string html;  // the same cells as an HTML table, UTF-8
};

// The header of list column 0..kListColumns-1 in a unit system: the list's
// own header in the classic units, "name (unit)" in the others.
std::string TableHeaderText(int column, UnitSystem units);

// Column 0 holds the section's name, the last its type's name; each number
// has at most the 15 significant digits a spreadsheet keeps ("%.15g"), with
// decimalPoint in place of ".". A control character in a name becomes "?"
// so that a name can neither split a row nor a cell, and a name a
// spreadsheet would take for a formula ("=1+1") gets a leading apostrophe
// in both flavours (SpreadsheetSafeText); numbers are never touched. The
// columns the list shows after its own (extra) follow with their headers and
// units, worked out with the series material; a cell without a value is
// empty.
CopiedTable FormatCopiedTable(const TSerie& serie, UnitSystem units, std::string_view decimalPoint,
                              const ExtraColumnChoice* extra = nullptr);

}  // namespace zq
