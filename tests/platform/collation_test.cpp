// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace zq {
namespace {

// The order of names under es_ES (the tests' locale), Windows-1252: an accent
// weighs less than the letters after it, lower case comes before upper case,
// and "ñ" is a letter of its own after "n". No two names differ in a run of
// digits, so reading such runs by value would not change this order.
const std::vector<std::string> kInOrder = {
    "", "a", "A", "\xE1rbol", "\xC1rbol", "arco", "b", "IPE 200", "nube", "\xF1u", "\xD1u", "oso", "Z",
};

TEST(Collation, OrdersNamesAsTheSpanishLocaleDoes) {
  for (size_t i = 0; i < kInOrder.size(); ++i) {
    EXPECT_EQ(CompareNames(kInOrder[i], kInOrder[i]), 0) << kInOrder[i];
    for (size_t j = i + 1; j < kInOrder.size(); ++j) {
      EXPECT_EQ(CompareNames(kInOrder[i], kInOrder[j]), -1) << kInOrder[i] << " < " << kInOrder[j];
      EXPECT_EQ(CompareNames(kInOrder[j], kInOrder[i]), 1) << kInOrder[j] << " > " << kInOrder[i];
    }
  }
}

TEST(Collation, KeysSortInTheSameOrder) {
  std::vector<std::string> shuffled = kInOrder;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  std::sort(shuffled.begin(), shuffled.end(), [](const std::string& a, const std::string& b) {
    return std::strcmp(CollationKey(a).c_str(), CollationKey(b).c_str()) < 0;
  });
  EXPECT_EQ(shuffled, kInOrder);
  std::string keys;
  AppendCollationKey("b", keys);
  EXPECT_EQ(keys, CollationKey("b"));
}

// Pairs in natural order under the tests' Spanish collation: the first name
// sorts strictly before the second.
struct OrderCase {
  std::string first;
  std::string second;
};

class NaturalOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(NaturalOrder, PutsTheFirstNameBeforeTheSecond) {
  const OrderCase& c = GetParam();
  EXPECT_EQ(CompareNamesNaturally(c.first, c.second), -1) << c.first << " / " << c.second;
  EXPECT_EQ(CompareNamesNaturally(c.second, c.first), 1) << c.second << " / " << c.first;
}

const std::string k255Nines(255, '9');
const std::string kOneThen255Zeros = "1" + std::string(255, '0');

INSTANTIATE_TEST_SUITE_P(
    Cases, NaturalOrder,
    ::testing::Values(
        // Digit runs by value, where plain collation puts them the other way.
        OrderCase{"IPE 80", "IPE 100"}, OrderCase{"IPE 100", "IPE 120"}, OrderCase{"VA 600", "VA 1000"},
        OrderCase{"HEB 300", "HEB 1000"}, OrderCase{"L 100x8", "L 100x10"}, OrderCase{"2", "10"},
        OrderCase{"RHS 200x100x8", "RHS 200x120x5"},
        // Equal beginnings: the name whose runs end first, a digit run before
        // other text at the same place.
        OrderCase{"", "0"}, OrderCase{"IPE", "IPE 80"}, OrderCase{"IPE 80", "IPE 80a"},
        OrderCase{"IPE 80", "IPE 80 "}, OrderCase{"A10", "AB"}, OrderCase{"10", "A"},
        // Leading zeros do not count; names equal in every run fall back on
        // the collation of the whole names.
        OrderCase{"A 9", "A 010"}, OrderCase{"A 007", "A 8"}, OrderCase{"P 0", "P 00001"},
        OrderCase{"A 007", "A 7"}, OrderCase{"x0", "x00"},
        // Text runs by the locale: accents and case among their letters.
        OrderCase{"Angulo 9", "\xC1ngulo 10"}, OrderCase{"\xC1ngulo 9", "\xC1ngulo 10"},
        OrderCase{"\xC1ngulo 10", "Bloque 2"}, OrderCase{"caj\xF3n 2", "Caj\xF3n 1"},
        OrderCase{"Secci\xF3n 12", "Secciones 1"},
        // Digit runs longer than any integer type, and across the 255-digit
        // step of the length prefix.
        OrderCase{"N 99999999999999999999999999", "N 100000000000000000000000000"},
        OrderCase{"N " + std::string(300, '7') + "1", "N " + std::string(300, '7') + "2"},
        OrderCase{"N " + k255Nines, "N " + kOneThen255Zeros},
        OrderCase{"N " + std::string(256, '9'), "N 1" + std::string(300, '0')},
        OrderCase{"N 000" + k255Nines + " b", "N " + k255Nines + " c"}));

TEST(NaturalOrderEquality, OnlyTheSameNameComparesEqual) {
  EXPECT_EQ(CompareNamesNaturally("IPE 200", "IPE 200"), 0);
  EXPECT_EQ(CompareNamesNaturally("", ""), 0);
  EXPECT_NE(CompareNamesNaturally("A 07", "A 7"), 0);
}

TEST(NaturalKeys, ByteOrderOfTheKeysIsTheNaturalOrderOfAList) {
  // Keys built for one list at once rank each text run among all of the
  // list's runs: a long list must order exactly as the pairs do.
  const std::string_view names[] = {"IPE 100",      "ipe 80", "IPE 80", "\xC1ngulo 10", "Angulo 9",
                                    "VA 1000",      "VA 600", "A 007",  "A 7",          "10",
                                    "Secci\xF3n 2", "",       "IPE",    "IPE 80a",      "x 1 y 2 z 3"};
  const NaturalKeys keys(names);
  ASSERT_EQ(keys.Count(), std::size(names));
  for (size_t i = 0; i < std::size(names); ++i) {
    for (size_t j = 0; j < std::size(names); ++j) {
      const int byKey = keys.Key(i).compare(keys.Key(j));
      const int pair = CompareNamesNaturally(names[i], names[j]);
      if (byKey != 0) {
        EXPECT_EQ(byKey < 0 ? -1 : 1, pair) << names[i] << " / " << names[j];
      } else {
        EXPECT_EQ(pair, CompareNames(names[i], names[j])) << names[i] << " / " << names[j];
      }
    }
  }
}

}  // namespace
}  // namespace zq
