// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/rango_rule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace zq {
namespace {

// What is typed is read as atol reads it: blanks, a sign, digits up to the
// first other character; out of range saturates instead of wrapping.
TEST(RangoRule, ReadsTypedNumbersAsAtolDoes) {
  const struct {
    const char* text;
    int32_t value;
  } cases[] = {{"2", 2},
               {" +2x", 2},
               {"4 5", 4},
               {"12abc", 12},
               {"abc", 0},
               {"", 0},
               {"-1", -1},
               {"\t\n7", 7},
               {"2147483647", INT32_MAX},
               {"4294967297", INT32_MAX},
               {"-99999999999", INT32_MIN},
               {"- 3", 0}};
  for (const auto& c : cases) EXPECT_EQ(ReadRangeNumber(c.text), c.value) << '"' << c.text << '"';
}

// Five sections (indexes 0 to 4), compared as unsigned numbers so that a
// typed 0 (index -1) is refused; the section numbers of the command line
// follow the same rule.
TEST(RangoRule, PossibleRangesAsTheDialogAndTheCommandLineSeeThem) {
  const struct {
    int64_t first, last, count;
    bool possible;
  } cases[] = {{2, 4, 5, true},   {1, 5, 5, true},          {3, 3, 5, true},
               {0, 3, 5, false},  {4, 2, 5, false},         {1, 6, 5, false},
               {-1, 3, 5, false}, {1, 1, 1, true},          {1, 0, 0, false},
               {1, 1, 0, false},  {INT64_MIN, 1, 5, false}, {1, int64_t{UINT32_MAX} + 2, 5, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(SectionRangeIsPossible(c.first, c.last, c.count), c.possible)
        << c.first << ".." << c.last << " of " << c.count;
    if (c.count >= 1 && c.first >= INT32_MIN && c.last <= INT32_MAX) {
      EXPECT_EQ(RangeIsPossible(static_cast<uint32_t>(c.first - 1), static_cast<uint32_t>(c.last - 1),
                                static_cast<uint32_t>(c.count - 1)),
                c.possible);
    }
  }
  EXPECT_FALSE(RangeIsPossible(0xFFFFFFFFu, 2, 4));
  EXPECT_TRUE(RangeIsPossible(0, 0, 0));
}

}  // namespace
}  // namespace zq
