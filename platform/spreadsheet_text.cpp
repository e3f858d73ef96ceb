// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/spreadsheet_text.h"

namespace zq {
namespace {

bool IsFormulaStart(char c) { return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r'; }

// Whether the text is apostrophes (count of them at least minimum) followed
// by a formula character.
bool FormulaAfterApostrophes(std::string_view text, size_t minimum) {
  const size_t first = text.find_first_not_of('\'');
  return first != std::string_view::npos && first >= minimum && IsFormulaStart(text[first]);
}

}  // namespace

std::string SpreadsheetSafeText(std::string_view text) {
  if (FormulaAfterApostrophes(text, 0)) return "'" + std::string(text);
  return std::string(text);
}

std::string_view SpreadsheetPlainText(std::string_view cell) {
  if (FormulaAfterApostrophes(cell, 1)) cell.remove_prefix(1);
  return cell;
}

}  // namespace zq
