// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/page_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace zq {
namespace {

struct ReadCase {
  const char* text;
  double stored;  // after the dimension read factor 0.01
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

// Whatever is typed reads with the edit rule: the longest leading number in
// the C locale, else 0. The user's locale (decimal comma) plays no part.
class DimensionRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(DimensionRead, ReadsTheLeadingNumberTimesTheFactor) {
  const ReadCase& c = GetParam();
  const double got = ReadText(c.text, kDimensionEdits[0].read);
  if (std::isinf(c.stored))
    EXPECT_TRUE(std::isinf(got) && got > 0) << c.text;
  else
    EXPECT_DOUBLE_EQ(got, c.stored) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    TypedTexts, DimensionRead,
    ::testing::Values(ReadCase{"12", 12 * 0.01}, ReadCase{"12,5", 12.5 * 0.01},
                      ReadCase{"12.5", 12.5 * 0.01}, ReadCase{"  7", 7 * 0.01},
                      ReadCase{"abc", 0}, ReadCase{"", 0}, ReadCase{"nan", 0},
                      ReadCase{"inf", 0}, ReadCase{"0x10", 0}, ReadCase{"-3.5e1cm", -35 * 0.01},
                      ReadCase{"1e", 0.01}, ReadCase{".5", 0.5 * 0.01},
                      ReadCase{"1e999", HUGE_VAL}, ReadCase{"1e-999", 0}));

TEST(DimensionRead, AThousandDigitsOverflowToInfinityWithoutHarm) {
  const std::string digits(1000, '9');
  EXPECT_TRUE(std::isinf(ReadText(digits, 0.01)));
  EXPECT_DOUBLE_EQ(ReadText("0." + digits, 1), 1.0);
}

TEST(ShownText, IsPercentLgInTheCLocale) {
  EXPECT_EQ(ShownText(0.006, 100), "0.6");
  EXPECT_EQ(ShownText(0.123456789, 100), "12.3457");
  EXPECT_EQ(ShownText(21000000, 0.1), "2.1e+06");
  EXPECT_EQ(ShownText(0.000012, 1), "1.2e-05");
  EXPECT_EQ(ShownText(0, 100), "0");
}

TEST(ShownText, SixDigitsRoundTripThroughTheEdit) {
  // A shown text read back is its six digits (the pages keep the exact value
  // while the text is the one they showed).
  const double stored = ReadText(ShownText(0.123456789, 100), 0.01);
  EXPECT_EQ(stored, 12.3457 * 0.01);
  EXPECT_EQ(ShownText(stored, 100), "12.3457");
}

TEST(DimensionUsed, FollowsTheShapeType) {
  // Used dimensions per type code 0..13.
  const int used[14] = {8, 2, 4, 4, 4, 4, 1, 2, 4, 2, 3, 5, 5, 5};
  for (int tipo = 0; tipo < 14; ++tipo)
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(DimensionUsed(tipo, i), i < used[tipo]) << "type " << tipo << " dim " << i;
  // A code the system does not know leaves every dimension free.
  EXPECT_TRUE(DimensionUsed(14, 7));
  EXPECT_TRUE(DimensionUsed(-1, 7));
}

TEST(ProposedSectionName, CountsTheSectionsTheSeriesHolds) {
  EXPECT_EQ(ProposedSectionName(0), "Secci\xF3n 0");
  EXPECT_EQ(ProposedSectionName(5), "Secci\xF3n 5");
  EXPECT_EQ(ProposedSectionName(123456), "Secci\xF3n 123456");
}

TEST(DerivedShearModulus, IsEOverTwiceOnePlusPoisson) {
  EXPECT_DOUBLE_EQ(DerivedShearModulus(21000000, 0.3, 8076920), 21000000 / 2.6);
  EXPECT_EQ(DerivedShearModulus(0, 0, 5), 0);
  // Where the formula has no value the stored G stays.
  EXPECT_EQ(DerivedShearModulus(21000000, -1, 8076920), 8076920);
}

TEST(LibraryEntryText, IsTypeNameSpaceName) {
  EXPECT_EQ(LibraryEntryText(DefaultMaterial()), "Acero A42");
  EXPECT_EQ(LibraryEntryText(TMaterial("Pino", 6)), "Madera Pino");
  EXPECT_EQ(LibraryEntryText(TMaterial()), "(Ninguno) ");
  EXPECT_EQ(LibraryEntryText(TMaterial("Raro", 42)), "Raro");
}

}  // namespace
}  // namespace zq
