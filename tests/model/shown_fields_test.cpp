// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/shown_fields.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace zq {
namespace {

// A catalogue value in stored and in shown units: a wrong factor, or a factor
// and an inverse that do not belong together, shows in one of the two ways.
struct UnitCase {
  const char* field;
  double stored;  // m, t
  double shown;   // cm, kp
};

// Both directions within a few units in the last place: the two factors are
// separately rounded decimals, not exact reciprocals.
void ExpectNear(double got, double want, const std::string& what) {
  EXPECT_NEAR(got, want, std::fabs(want) * 4e-16) << what;
}

// Finds the row by its name, then checks both directions and a value typed,
// stored and shown again.
template <class Row, size_t N, class Find>
void ExpectUnits(const std::array<Row, N>& rows, Find find, const UnitCase& c) {
  const Row* f = nullptr;
  for (const Row& row : rows)
    if (row.name == c.field) f = &row;
  ASSERT_NE(f, nullptr) << c.field;
  EXPECT_EQ(find(f->field), f);
  ExpectNear(ToShown(*f, c.stored), c.shown, "shown");
  ExpectNear(ToStored(*f, c.shown), c.stored, "stored");
  ExpectNear(ToShown(*f, ToStored(*f, c.shown)), c.shown, "typed back");
}

class SectionUnits : public ::testing::TestWithParam<UnitCase> {};

TEST_P(SectionUnits, ShowAndStoreWithTheSameUnit) { ExpectUnits(kShownFields, FindShownField, GetParam()); }

// The values of an IPE 200 (20 x 10 cm, A 28.5 cm2, Iy 1943 cm4, Wy 194.3
// cm3, It 6.98 cm4, 22.4 kp/m), and other lengths for e..h.
INSTANTIATE_TEST_SUITE_P(Ipe200, SectionUnits,
                         ::testing::Values(UnitCase{"a", 0.2, 20}, UnitCase{"b", 0.1, 10},
                                           UnitCase{"c", 0.0056, 0.56}, UnitCase{"d", 0.0085, 0.85},
                                           UnitCase{"e", 0.012, 1.2}, UnitCase{"f", 0.03, 3},
                                           UnitCase{"g", 0.07, 7}, UnitCase{"h", 1.5, 150},
                                           UnitCase{"A", 0.00285, 28.5}, UnitCase{"Avy", 0.0014, 14},
                                           UnitCase{"Avz", 0.0014, 14}, UnitCase{"Iy", 1.943e-5, 1943},
                                           UnitCase{"Iz", 1.42e-6, 142}, UnitCase{"It", 6.98e-8, 6.98},
                                           UnitCase{"Wy", 1.943e-4, 194.3}, UnitCase{"Wz", 2.85e-5, 28.5},
                                           UnitCase{"Wt", 1.1e-5, 11}, UnitCase{"p", 0.0224, 22.4}),
                         [](const auto& info) { return std::string(info.param.field); });

class MaterialUnits : public ::testing::TestWithParam<UnitCase> {};

TEST_P(MaterialUnits, ShowAndStoreWithTheSameUnit) {
  ExpectUnits(kShownMaterialFields, FindShownMaterialField, GetParam());
}

// Structural steel: E 2100000 kp/cm2, 7850 kp/m3, fy 2600 kp/cm2.
INSTANTIATE_TEST_SUITE_P(Steel, MaterialUnits,
                         ::testing::Values(UnitCase{"E", 21000000, 2100000}, UnitCase{"G", 8076923, 807692.3},
                                           UnitCase{"Poisson", 0.3, 0.3}, UnitCase{"Pe", 7.85, 7850},
                                           UnitCase{"at", 0.000012, 0.000012}, UnitCase{"fk", 26000, 2600},
                                           UnitCase{"ft", 42000, 4200}, UnitCase{"ff", 24000, 2400},
                                           UnitCase{"fv", 15000, 1500}),
                         [](const auto& info) { return std::string(info.param.field); });

// Each report line prints its values by position: a place given twice would
// print one value in the other's column and leave a column at 0.
TEST(ShownFields, ReportPlacesFillEachLineOnce) {
  const std::pair<ReportLine, int> lines[] = {{ReportLine::kX, 4}, {ReportLine::kY, 3}, {ReportLine::kZ, 3}};
  for (const auto& [line, columns] : lines) {
    std::vector<int> seen(static_cast<size_t>(columns), 0);
    for (const ShownField& f : kShownFields) {
      if (f.reportLine != line) continue;
      ASSERT_GE(f.reportColumn, 0) << f.name;
      ASSERT_LT(f.reportColumn, columns) << f.name;
      ++seen[static_cast<size_t>(f.reportColumn)];
    }
    for (int column = 0; column < columns; ++column)
      EXPECT_EQ(seen[static_cast<size_t>(column)], 1)
          << "line " << static_cast<int>(line) << " column " << column;
  }
}

}  // namespace
}  // namespace zq
