// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/term_origin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace zq {
namespace {

constexpr double kPe = 7.85;

double TSeccion::*const kTermFields[] = {&TSeccion::A,  &TSeccion::Avy, &TSeccion::Avz, &TSeccion::It,
                                         &TSeccion::Iy, &TSeccion::Iz,  &TSeccion::Wt,  &TSeccion::Wy,
                                         &TSeccion::Wz, &TSeccion::p};

// A section of each type with its terms as Recalcular leaves them.
TSeccion Computed(int32_t tipo, double a, double b, double c = 0, double d = 0, double e = 0) {
  TSeccion s("S", "1", tipo, a, b, c, d, e);
  CalcularCentro(s);
  CalcularTerminos(s, kPe);
  return s;
}

// The value as "%lg" writes it: what files and pages keep.
double SixDigits(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%lg", v);
  return std::strtod(text, nullptr);
}

struct Shape {
  int32_t tipo;
  double a, b, c, d, e;
};
// Dimensions with more than six digits, so that the file's rounding of the
// dimensions shows in the terms too.
const Shape kShapes[] = {
    {1, 0.2000004, 0.3123456, 0, 0, 0},
    {2, 0.2, 0.3, 0.0201234, 0.0104567, 0},
    {3, 0.1, 0.1, 0.01, 0.01, 0},
    {4, 0.2, 0.3, 0.00512345, 0.00498765, 0},
    {5, 0.1, 0.2, 0.01, 0.006, 0},
    {6, 0.1, 0, 0, 0, 0},
    {7, 0.1234567, 0.00312345, 0, 0, 0},
    {8, 0.1, 0.3, 0.02, 0.01, 0},
    {9, 0.2, 0.1, 0, 0, 0},
    {10, 0.2, 0.1, 0.00123456, 0, 0},
    {11, 0.1, 0.3, 0.02, 0.01, 0.02},
    {12, 0.1, 0.3, 0.02, 0.01, 0.0234567},
    {13, 0.1, 0.1, 0.01, 0.01, 0.02},
};

TEST(TermOrigin, ComputedTermsFollowAlsoAfterTheFilesSixDigits) {
  for (const Shape& k : kShapes) {
    const TSeccion fresh = Computed(k.tipo, k.a, k.b, k.c, k.d, k.e);
    EXPECT_TRUE(TermsFollowDimensions(fresh, kPe)) << k.tipo;
    EXPECT_EQ(TermOrigin(fresh, kPe), TermSource::kComputed) << k.tipo;
    // As a text file keeps it: every dimension and term to six digits, and no
    // centroid.
    TSeccion kept = fresh;
    for (double TSeccion::*f : {&TSeccion::a, &TSeccion::b, &TSeccion::c, &TSeccion::d, &TSeccion::e})
      kept.*f = SixDigits(kept.*f);
    for (double TSeccion::*f : kTermFields) kept.*f = SixDigits(kept.*f);
    kept.yG = kept.zG = 0;
    EXPECT_TRUE(TermsFollowDimensions(kept, kPe)) << k.tipo;
  }
}

TEST(TermOrigin, TermsLeftBehindByADimensionAreEntered) {
  for (const Shape& k : kShapes) {
    TSeccion s = Computed(k.tipo, k.a, k.b, k.c, k.d, k.e);
    s.a *= 1.01;  // changed without recalculation
    EXPECT_FALSE(TermsFollowDimensions(s, kPe)) << k.tipo;
    EXPECT_TRUE(TermsMarked(s, kPe)) << k.tipo;
    EXPECT_EQ(TermOrigin(s, kPe), TermSource::kTyped) << k.tipo;
  }
  // The welded girder whose web went from 12 to 21 mm.
  TSeccion girder = Computed(kSeccionI, 0.4, 0.9, 0.02, 0.012);
  girder.d = 0.021;
  EXPECT_FALSE(TermsFollowDimensions(girder, kPe));
}

TEST(TermOrigin, OneTermOffByMoreThanItsRoundingIsEntered) {
  const TSeccion base = Computed(kSeccionI, 0.1, 0.2, 0.01, 0.006);
  for (double TSeccion::*f : kTermFields) {
    TSeccion s = base;
    s.*f *= 1 + 1e-4;
    EXPECT_FALSE(TermsFollowDimensions(s, kPe));
    s.*f = base.*f * (1 + 4e-6);
    EXPECT_TRUE(TermsFollowDimensions(s, kPe));
    s.*f = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(TermsFollowDimensions(s, kPe));
  }
  // A weight per metre of another material: Recalcular would change it.
  EXPECT_FALSE(TermsFollowDimensions(base, 2.5));
}

TEST(TermOrigin, ZeroTermsOfAnImpossibleShapeFollowAndTypedOnesDoNot) {
  TSeccion tube = Computed(kTubular, 0.1, 0.05);  // the wall fills the tube: all 0
  EXPECT_EQ(tube.A, 0);
  EXPECT_TRUE(TermsFollowDimensions(tube, kPe));
  tube.A = 0.001;
  EXPECT_FALSE(TermsFollowDimensions(tube, kPe));
}

TEST(TermOrigin, GenericAndUnknownTypesAreEnteredButNeverMarked) {
  for (const int32_t tipo : {int32_t{kGenerica}, int32_t{14}, int32_t{-1}}) {
    const TSeccion s("S", "1", tipo, 0.1, 0.2, 0, 0, 0, 0, 0, 0, 0.5);
    EXPECT_FALSE(TermsMarked(s, kPe)) << tipo;
    EXPECT_EQ(TermOrigin(s, kPe), TermSource::kTyped) << tipo;
  }
  EXPECT_STREQ(TermOriginKey(TermSource::kComputed), "calculados");
  EXPECT_STREQ(TermOriginKey(TermSource::kTyped), "introducidos");
}

}  // namespace
}  // namespace zq
