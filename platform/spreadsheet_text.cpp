// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/spreadsheet_text.h"

namespace zq {
namespace {

// Whether text, past its leading apostrophes, begins a formula.
bool StartsFormula(std::string_view text) {
  const size_t first = text.find_first_not_of('\'');
  if (first == std::string_view::npos) return false;
  switch (text[first]) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r': return true;
    default: return false;
  }
}

}  // namespace

std::string SpreadsheetSafeText(std::string_view text) {
  if (!StartsFormula(text)) return std::string(text);
  std::string safe;
  safe.reserve(text.size() + 1);
  safe += '\'';
  safe.append(text);
  return safe;
}

std::string FromSpreadsheetSafeText(std::string_view cell) {
  if (!cell.empty() && cell.front() == '\'' && StartsFormula(cell)) cell.remove_prefix(1);
  return std::string(cell);
}

}  // namespace zq
