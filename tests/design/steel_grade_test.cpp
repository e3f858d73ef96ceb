// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/steel_grade.h"

#include <gtest/gtest.h>

#include "tests/design/design_fixtures.h"

namespace zq::design {
namespace {

using namespace test;

TEST(SteelGrade, NamesOfTheEn10025Grades) {
  EXPECT_EQ(GradeOf(Steel("S275", 275)), 275);
  EXPECT_EQ(GradeOf(Steel("s 355 J2", 355)), 355);
  EXPECT_EQ(GradeOf(Steel("S235JR", 235)), 235);
  EXPECT_EQ(GradeOf(Steel("S460", 460)), 460);
  EXPECT_EQ(GradeOf(Steel("S355H", 355)), 355);
  EXPECT_EQ(GradeOf(Steel("S2750", 275)), 0);
  EXPECT_EQ(GradeOf(Steel("A42", 255)), 0);
  EXPECT_EQ(GradeOf(Steel("S420", 420)), 0);
  EXPECT_EQ(GradeOf(Steel("", 420)), 0);
}

// EN 1993-1-1 Table 3.1: t <= 40 mm the nominal value, 40 < t <= 80 the
// reduced one; beyond 80 mm the table gives none.
TEST(SteelGrade, Table31ReducesFyAbove40Millimetres) {
  struct Case {
    const char* name;
    double fk, t_mm, fy;  // fy NAN: none
    bool reduced;
  };
  const Case cases[] = {
      {"S235", 235, 40, 235, false}, {"S235", 235, 40.01, 215, true}, {"S275", 275, 45, 255, true},
      {"S355", 355, 80, 335, true},  {"S460", 460, 50, 430, true},    {"S275", 275, 80.01, NAN, false},
      // A steel of another name keeps its fk whatever its thickness.
      {"A42", 255, 90, 255, false},
      // A weaker fk than the table's reduced value stays.
      {"S355", 300, 60, 300, true},
  };
  for (const Case& k : cases) {
    // A flange of t_mm, a web thinner.
    const TSeccion s = Section(kSeccionI, 400, 600, k.t_mm, 10);
    const YieldStrength y = YieldStrengthFor(s, Steel(k.name, k.fk));
    EXPECT_NEAR(y.tmax, k.t_mm * kMm, 1e-15) << k.name << " " << k.t_mm;
    if (std::isnan(k.fy)) {
      EXPECT_FALSE(y.fy) << k.name << " " << k.t_mm;
      EXPECT_EQ(y.reasonId, 15469);
    } else {
      ASSERT_TRUE(y.fy) << k.name << " " << k.t_mm;
      EXPECT_NEAR(*y.fy, k.fy, 1e-9) << k.name << " " << k.t_mm;
      EXPECT_EQ(y.reduced, k.reduced) << k.name << " " << k.t_mm;
    }
  }
}

TEST(SteelGrade, FkIsConvertedAndTheThickestPartIsByType) {
  // A42: fk 2600 kp/cm2 = 26 000 t/m2 = 254.97 N/mm2.
  const YieldStrength y = YieldStrengthFor(Section(kTubular, 200, 10), DefaultMaterial());
  EXPECT_NEAR(*y.fy, 254.9729, 1e-4);
  EXPECT_NEAR(ThickestPart(Section(kTubular, 200, 10)), 0.010, 1e-15);
  EXPECT_NEAR(ThickestPart(Section(kRectangular, 100, 30)), 0.030, 1e-15);
  EXPECT_NEAR(ThickestPart(Section(kCircular, 50)), 0.050, 1e-15);
  EXPECT_NEAR(ThickestPart(Section(kElipticaHueca, 300, 150, 8)), 0.008, 1e-15);
  EXPECT_NEAR(ThickestPart(Section(kDobleL, 100, 100, 12, 10, 10)), 0.012, 1e-15);
  EXPECT_EQ(ThickestPart(Section(kGenerica, 100, 100)), 0);
}

}  // namespace
}  // namespace zq::design
