// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/spreadsheet_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zq {
namespace {

// Each text written and read back is itself again.
TEST(SpreadsheetSafeText, FormulaStartsGetAnApostropheAndEveryTextReadsBack) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"=1+1", "'=1+1"},
      {"=HYPERLINK(\"http://x\";\"y\")", "'=HYPERLINK(\"http://x\";\"y\")"},
      {"+A1", "'+A1"},
      {"-2+3", "'-2+3"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\t=1", "'\t=1"},
      {"\r=1", "'\r=1"},
      {"'=1", "''=1"},  // one apostrophe off gives it back
      {"''-", "'''-"},
      {"'abc", "'abc"},
      {"'", "'"},
      {"IPE 100", "IPE 100"},
      {"a=b", "a=b"},  // only the first character counts
      {" =1", " =1"},
      {"\xF1-1", "\xF1-1"},
      {"", ""},
      // Texts a spreadsheet takes for a value it writes back otherwise.
      {"0100", "'0100"},
      {"1/2", "'1/2"},
      {"1.50", "'1.50"},
      {"1,5", "'1,5"},
      {"1e3", "'1e3"},
      {"12:30", "'12:30"},
      {"10%", "'10%"},
      {"1 000", "'1 000"},
      {"'1/2", "''1/2"},
      {"1234567890123456", "'1234567890123456"},
      // Integers that come back as they went, and texts that stay texts.
      {"100", "100"},
      {"0", "0"},
      {"100x10", "100x10"},
      {"48.3x3.2", "48.3x3.2"},
      {"e", "e"},
      {"'100", "'100"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SpreadsheetSafeText(c.in), c.out) << c.in;
    EXPECT_EQ(SpreadsheetPlainText(SpreadsheetSafeText(c.in)), c.in) << c.in;
  }
}

}  // namespace
}  // namespace zq
