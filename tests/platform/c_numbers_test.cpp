// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/c_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zq {
namespace {

TEST(CNumbers, FormatsInTheCLocaleWhateverTheUserLocale) {
  EXPECT_EQ(FormatG(0.6), "0.6");
  EXPECT_EQ(FormatG(2100000), "2.1e+06");
  EXPECT_EQ(FormatG(807692), "807692");
  EXPECT_EQ(FormatG(1.0 / 3.0), "0.333333");
  EXPECT_EQ(FormatG(-0.0), "-0");
  EXPECT_EQ(FormatFixed(20, 2), "20.00");
  EXPECT_EQ(FormatFixed(12.3455, 3), "12.345");  // binary value just below .3455
  EXPECT_EQ(FormatFixed(1e300, 3).size(), 305u);
}

// Equal as doubles, the sign of a zero included.
void ExpectSameDouble(double got, double want, const std::string& text) {
  EXPECT_EQ(got, want) << text.substr(0, 40);
  EXPECT_EQ(std::signbit(got), std::signbit(want)) << text.substr(0, 40);
}

const std::string kZeros(400, '0');

struct DecimalCase {
  std::string text;
  bool specials;
  size_t length;  // 0: no number
  double value;
};

class Decimal : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(Decimal, ReadsTheNumberAtTheStartRoundedToTheNearestDouble) {
  const auto& c = GetParam();
  double v = 12345;
  EXPECT_EQ(ReadDecimal(c.text, v, c.specials), c.length) << c.text.substr(0, 40);
  if (c.length == 0) {
    EXPECT_EQ(v, 12345);  // untouched
  } else if (std::isnan(c.value)) {
    EXPECT_TRUE(std::isnan(v));
  } else {
    ExpectSameDouble(v, c.value, c.text);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Decimal,
    ::testing::Values(
        DecimalCase{"0.6", false, 3, 0.6}, DecimalCase{"-12.5e-1;", false, 8, -1.25},
        DecimalCase{"+.5", false, 3, 0.5}, DecimalCase{"5.", false, 2, 5}, DecimalCase{"1e", false, 1, 1},
        DecimalCase{"1E+2x", false, 4, 100}, DecimalCase{"0x10", false, 1, 0}, DecimalCase{".", false, 0, 0},
        DecimalCase{"-", false, 0, 0}, DecimalCase{"+-1", false, 0, 0}, DecimalCase{"--1", false, 0, 0},
        DecimalCase{" 1", false, 0, 0}, DecimalCase{"inf", false, 0, 0}, DecimalCase{"nan", false, 0, 0},
        DecimalCase{"-inf", true, 4, -HUGE_VAL}, DecimalCase{"infinity", true, 8, HUGE_VAL},
        DecimalCase{"nan", true, 3, NAN}, DecimalCase{"-+inf", true, 0, 0},
        // At the edges of the double range: the true value, rounded.
        DecimalCase{"0." + kZeros + "1", false, 403, 0.0},
        DecimalCase{"-0." + kZeros + "1", false, 404, -0.0},
        DecimalCase{"1" + kZeros + "e-10", false, 405, HUGE_VAL},
        DecimalCase{"-1" + kZeros + "e-10", false, 406, -HUGE_VAL},
        DecimalCase{"1" + kZeros + "e-400", false, 406, 1},
        DecimalCase{"0." + kZeros + "1e400", false, 407, 0.1}, DecimalCase{"1e999", false, 5, HUGE_VAL},
        DecimalCase{"-1e-999", false, 7, -0.0}, DecimalCase{"0e99999", false, 7, 0.0},
        DecimalCase{"1e-99999999999999999999", false, 23, 0.0},
        DecimalCase{"1.7976931348623158e308", false, 22, 1.7976931348623157e308},
        DecimalCase{"1.7976931348623159e308", false, 22, HUGE_VAL},
        DecimalCase{"3e-324", false, 6, 4.9406564584124654e-324}, DecimalCase{"2e-324", false, 6, 0.0}));

struct LeadingCase {
  std::string text;
  double value;
};

class LeadingNumber : public ::testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumber, ReadsTheLongestNumericPrefix) {
  ExpectSameDouble(ParseLeadingNumber(GetParam().text), GetParam().value, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeadingNumber,
                         ::testing::Values(LeadingCase{"  -0.6e1x", -6}, LeadingCase{"+.5", 0.5},
                                           LeadingCase{"nan", 0}, LeadingCase{"inf", 0},
                                           LeadingCase{"0x10", 0}, LeadingCase{"", 0}, LeadingCase{"abc", 0},
                                           LeadingCase{"1e", 1}, LeadingCase{"1e+", 1}, LeadingCase{"5.", 5},
                                           LeadingCase{".", 0}, LeadingCase{"-", 0},
                                           LeadingCase{"1e999", HUGE_VAL}, LeadingCase{"-1e999", -HUGE_VAL},
                                           LeadingCase{"1e-999", 0}, LeadingCase{"0." + kZeros + "1", 0},
                                           LeadingCase{"1" + kZeros + "e-10", HUGE_VAL},
                                           // A decimal comma: exactly one "," and no ".".
                                           LeadingCase{"12,5", 12.5}, LeadingCase{" -0,25", -0.25},
                                           LeadingCase{",5", 0.5}, LeadingCase{"1,5e2", 150},
                                           LeadingCase{"12,5 cm", 12.5}, LeadingCase{"1,2,3", 1},
                                           LeadingCase{"1.2,3", 1.2}, LeadingCase{"1,2.3", 1},
                                           LeadingCase{",", 0}, LeadingCase{"a,5", 0}));

TEST(CNumbers, ParseNumberTakesOnlyAWholeDecimalNumber) {
  EXPECT_EQ(ParseNumber(" 10 "), 10.0);
  EXPECT_EQ(ParseNumber("0.6"), 0.6);
  EXPECT_EQ(ParseNumber("-1e999"), -HUGE_VAL);
  EXPECT_EQ(ParseNumber("1" + kZeros + "e-10"), HUGE_VAL);
  EXPECT_EQ(ParseNumber("0." + kZeros + "1"), 0.0);
  for (const char* bad : {"0,6", "", " ", "1x", "1 2", "nan", "-inf", "infinity", "0x10", "+", "1e5e"})
    EXPECT_FALSE(ParseNumber(bad)) << bad;
}

}  // namespace
}  // namespace zq
