// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/spreadsheet_text.h"

namespace zq {
namespace {

bool IsFormulaStart(char c) { return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r'; }

// Whether a spreadsheet would take the text for a value it writes back
// otherwise: a number, date, time or percentage ("0100" comes back "100",
// "1/2" as a date, "1e3" as "1,00E+03", "10%" as "10,00 %"). Digits with
// the characters of such values; a plain integer of up to 15 digits without
// a leading zero comes back as it went and is left alone.
bool IsValueLike(std::string_view text) {
  if (text.empty() || text.find_first_not_of("0123456789.,:/%eE +-") != std::string_view::npos ||
      text.find_first_of("0123456789") == std::string_view::npos)
    return false;
  const bool plainInteger = text.find_first_not_of("0123456789") == std::string_view::npos &&
                            text.size() <= 15 && (text.size() == 1 || text.front() != '0');
  return !plainInteger;
}

// Whether the text is apostrophes (count of them at least minimum) followed
// by a formula character or a text a spreadsheet takes for a value.
bool FormulaAfterApostrophes(std::string_view text, size_t minimum) {
  const size_t first = text.find_first_not_of('\'');
  return first != std::string_view::npos && first >= minimum &&
         (IsFormulaStart(text[first]) || IsValueLike(text.substr(first)));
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
