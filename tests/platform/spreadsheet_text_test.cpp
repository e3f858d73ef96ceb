// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/spreadsheet_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zq {
namespace {

// A text that starts with a formula character, also after apostrophes of
// its own, gets one apostrophe; reading takes exactly that one off again.
TEST(SpreadsheetText, FormulaStartsAreMarkedAndComeBack) {
  const struct {
    const char* text;
    const char* cell;
  } cases[] = {{"=1+1", "'=1+1"}, {"+1", "'+1"},   {"-1", "'-1"},    {"@A1", "'@A1"}, {"\tx", "'\tx"},
               {"\rx", "'\rx"},   {"'=x", "''=x"}, {"'abc", "'abc"}, {"'", "'"},      {"", ""},
               {"a=b", "a=b"},    {"IPE", "IPE"},  {"''", "''"},     {" =x", " =x"}};
  for (const auto& c : cases) {
    EXPECT_EQ(SpreadsheetSafeText(c.text), c.cell) << c.text;
    EXPECT_EQ(SpreadsheetPlainText(c.cell), c.text) << c.cell;
  }
}

}  // namespace
}  // namespace zq
