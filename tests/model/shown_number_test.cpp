// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/shown_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>

#include "model/seccion.h"
#include "platform/c_numbers.h"

namespace zq {
namespace {

TEST(ShownNumber, TypedValuesComeOutAsTyped) {
  for (double typed : {7.0, 0.41, 0.57, 5.5, 48.3, 1234.5678, 0.0}) {
    const double stored = typed * kFactorLength;
    EXPECT_EQ(ShortestText(ShownForReadBack(stored, 100, kFactorLength)), ShortestText(typed)) << typed;
  }
  EXPECT_EQ(ShortestText(ShownForReadBack(-0.0, 100, kFactorLength)), "-0");
  EXPECT_EQ(ShortestText(ShownForReadBack(std::nan(""), 100, kFactorLength)), "nan");
}

TEST(ShownNumber, ReadsBackWithinOneUlpOfAnyStoredValue) {
  std::mt19937_64 random(20261216);
  std::uniform_real_distribution<double> exponent(-12, 6);
  for (const auto& [shownPerStored, storedPerShown] :
       {std::pair{100.0, kFactorLength}, std::pair{1000.0, 0.001}, std::pair{1e8, kFactorInertia},
        std::pair{1e6, kFactorModulus}, std::pair{1e4, kFactorArea}}) {
    for (int i = 0; i < 20000; ++i) {
      const double stored = std::pow(10.0, exponent(random)) * (i % 2 ? -1 : 1);
      const std::string text = ShortestText(ShownForReadBack(stored, shownPerStored, storedPerShown));
      double shown = 0;
      ASSERT_EQ(ReadDecimal(text, shown), text.size());
      const double back = shown * storedPerShown;
      ASSERT_LE(std::fabs(back - stored), std::fabs(stored - std::nextafter(stored, 0.0)))
          << stored << " -> " << text;
    }
  }
}

}  // namespace
}  // namespace zq
