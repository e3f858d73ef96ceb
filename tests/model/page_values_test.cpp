// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/page_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/c_numbers.h"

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
  const double got = ReadText(c.text, SectionEditsIn(UnitSystem::kClassic).dimensions[0].read);
  if (std::isinf(c.stored))
    EXPECT_TRUE(std::isinf(got) && got > 0) << c.text;
  else
    EXPECT_DOUBLE_EQ(got, c.stored) << c.text;
}

INSTANTIATE_TEST_SUITE_P(TypedTexts, DimensionRead,
                         ::testing::Values(ReadCase{"12", 12 * 0.01}, ReadCase{"12,5", 12.5 * 0.01},
                                           ReadCase{"12.5", 12.5 * 0.01}, ReadCase{"  7", 7 * 0.01},
                                           ReadCase{"abc", 0}, ReadCase{"", 0}, ReadCase{"nan", 0},
                                           ReadCase{"inf", 0}, ReadCase{"0x10", 0},
                                           ReadCase{"-3.5e1cm", -35 * 0.01}, ReadCase{"1e", 0.01},
                                           ReadCase{".5", 0.5 * 0.01}, ReadCase{"1e999", HUGE_VAL},
                                           ReadCase{"1e-999", 0}));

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

// Every number edit of the pages with its factors in a unit system.
std::vector<SectionEdit> EditsIn(UnitSystem system) {
  const SectionEdits page = SectionEditsIn(system);
  std::vector<SectionEdit> edits(page.dimensions.begin(), page.dimensions.end());
  edits.insert(edits.end(), page.terms.begin(), page.terms.end());
  return edits;
}

constexpr UnitSystem kBothSystems[] = {UnitSystem::kClassic, UnitSystem::kEurocode};

// Stored values from a thousandth of a millimetre to a large modulus, with
// digits that no factor divides evenly.
constexpr double kStoredValues[] = {0.3,     0.0149,     1.23456789e-7, 21000000, 7.85, 1e-12,
                                    0.1 / 3, 123456.789, 2.7264e7,      0.025,    1e30, 9.80665};

bool WithinOneUlp(double got, double want) {
  return got == want || got == std::nextafter(want, HUGE_VAL) || got == std::nextafter(want, -HUGE_VAL);
}

template <class Edit>
void ExpectStoredValuesComeBack(const Edit& e, UnitSystem system) {
  for (const double stored : kStoredValues) {
    const double back = stored * e.show * e.read;
    EXPECT_TRUE(WithinOneUlp(back, stored)) << "edit " << e.id << " system " << static_cast<int>(system)
                                            << ": " << stored << " came back " << back;
  }
}

// A stored value shown (in full) and read back stays within one unit in the
// last place of itself, in both systems, for every edit.
TEST(UnitSystemEdits, StoredValuesComeBackWithinOneUlp) {
  for (const UnitSystem system : kBothSystems) {
    for (const SectionEdit& e : EditsIn(system)) ExpectStoredValuesComeBack(e, system);
    for (const MaterialEdit& e : MaterialEditsIn(system)) ExpectStoredValuesComeBack(e, system);
  }
}

template <class Edit>
void ExpectShownTextsComeBack(const Edit& e, UnitSystem system) {
  const char* typed[] = {"300", "12.5", "0.6", "205940", "76.98", "1.23457e-05", "2.1e+06", "0"};
  for (const char* text : typed)
    EXPECT_EQ(ShownText(ReadText(text, e.read), e.show), text)
        << "edit " << e.id << " system " << static_cast<int>(system);
  for (const double stored : kStoredValues) {
    const std::string shown = ShownText(stored, e.show);
    EXPECT_EQ(ShownText(ReadText(shown, e.read), e.show), shown)
        << "edit " << e.id << " system " << static_cast<int>(system);
  }
}

// A text shown or typed reads back to a value that shows the same text.
TEST(UnitSystemEdits, ShownTextsTypedBackShowTheSameText) {
  for (const UnitSystem system : kBothSystems) {
    for (const SectionEdit& e : EditsIn(system)) ExpectShownTextsComeBack(e, system);
    for (const MaterialEdit& e : MaterialEditsIn(system)) ExpectShownTextsComeBack(e, system);
  }
}

TEST(UnitSystemEdits, ClassicIsTheEditsOwnFactorsAndEurocodeItsUnits) {
  // The classic factors the program has always used: stored x 100, typed x 0.01.
  for (const SectionEdit& e : SectionEditsIn(UnitSystem::kClassic).dimensions) {
    EXPECT_EQ(e.show, 100);
    EXPECT_EQ(e.read, 0.01);
  }
  const SectionEdits eurocode = SectionEditsIn(UnitSystem::kEurocode);
  const auto material = MaterialEditsIn(UnitSystem::kEurocode);
  // 300 mm, 117 kg/m, the classic steel's 2 100 000 kp/cm2 as N/mm2 and its
  // 7850 kp/m3 as kN/m3; areas stay cm2.
  EXPECT_EQ(ShownText(0.3, eurocode.dimensions[0].show), "300");
  EXPECT_EQ(ShownText(0.0149, eurocode.terms[0].show), "149");
  EXPECT_EQ(ShownText(0.117, eurocode.terms[9].show), "117");
  EXPECT_EQ(ShownText(21000000, material[0].show), "205940");
  EXPECT_EQ(ShownText(7.85, material[2].show), "76.9822");
  const MaterialValue pe = LibraryValuesIn(UnitSystem::kEurocode)[3];
  EXPECT_EQ(FormatFixed(7.85 * pe.show, pe.decimals), "76.98");
}

TEST(DimensionUsed, FollowsTheShapeType) {
  // Used dimensions per type code 0..13: the radii are dimensions (e of the
  // T, I and U; e and f of the L and the box; f of the double types), and so
  // is the flange slope f of the I and U.
  const int used[14] = {8, 2, 5, 6, 6, 6, 1, 2, 6, 2, 3, 6, 6, 6};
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
