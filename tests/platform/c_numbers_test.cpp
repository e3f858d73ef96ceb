#include "platform/c_numbers.h"

#include <gtest/gtest.h>

#include <cmath>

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

struct LeadingCase {
  const char* text;
  double value;
};

class LeadingNumber : public ::testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumber, ReadsTheLongestNumericPrefix) {
  const double v = ParseLeadingNumber(GetParam().text);
  if (std::isinf(GetParam().value)) {
    EXPECT_EQ(v, GetParam().value);
  } else {
    EXPECT_DOUBLE_EQ(v, GetParam().value) << GetParam().text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeadingNumber,
    ::testing::Values(LeadingCase{"12,5", 12}, LeadingCase{"  -0.6e1x", -6}, LeadingCase{"+.5", 0.5},
                      LeadingCase{"nan", 0}, LeadingCase{"inf", 0}, LeadingCase{"0x10", 0},
                      LeadingCase{"", 0}, LeadingCase{"abc", 0}, LeadingCase{"1e", 1},
                      LeadingCase{"1e+", 1}, LeadingCase{"5.", 5}, LeadingCase{".", 0},
                      LeadingCase{"-", 0}, LeadingCase{"1e999", HUGE_VAL},
                      LeadingCase{"-1e999", -HUGE_VAL}, LeadingCase{"1e-999", 0}));

TEST(CNumbers, ParseNumberRefusesTrailingJunk) {
  EXPECT_EQ(ParseNumber(" 10 "), 10.0);
  EXPECT_EQ(ParseNumber("0.6"), 0.6);
  EXPECT_FALSE(ParseNumber("0,6"));
  EXPECT_FALSE(ParseNumber(""));
  EXPECT_FALSE(ParseNumber("1x"));
  EXPECT_TRUE(std::isnan(*ParseNumber("nan")));
  EXPECT_EQ(*ParseNumber("-inf"), -HUGE_VAL);
}

}  // namespace
}  // namespace zq
