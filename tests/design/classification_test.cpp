// SPDX-License-Identifier: GPL-3.0-or-later
// EN 1993-1-1 Table 5.2: the limits and a section on each side of every one.
#include "design/classification.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/cross_section_check.h"
#include "tests/design/design_fixtures.h"

namespace zq::design {
namespace {

using namespace test;

TEST(Table52, LimitsOfInternalPartsAndOutstands) {
  struct Case {
    bool outstand;
    double alpha, psi;
    bool tipCompressed, tipMax;
    double l1, l2, l3;
  };
  const Case cases[] = {
      {false, 1, 1, true, true, 33, 38, 42},             // compression
      {false, 0.5, -1, true, true, 72, 83, 124},         // bending
      {false, 0.25, -2, true, true, 144, 166, 263.0437},  // 36/alpha; 62 (1-psi) sqrt(-psi)
      {false, 0.75, 0, true, true, 396 / 8.75, 456 / 8.75, 42 / 0.67},
      {true, 1, 1, true, true, 9, 10, 14},                   // outstand, compression
      {true, 1, 0, true, true, 9, 10, 21 * std::sqrt(0.57)},  // tip in compression, psi 0
      {true, 0.5, -1, false, false, 9 / std::sqrt(0.125), 10 / std::sqrt(0.125), 21 * std::sqrt(23.8)},
      {true, 0.5, 0.5, true, false, 18, 20, 21 * std::sqrt(0.578 / 0.84)},
  };
  for (const Case& k : cases) {
    const auto l = k.outstand ? OutstandLimits(1, k.alpha, k.psi, k.tipCompressed, k.tipMax)
                              : InternalLimits(1, k.alpha, k.psi);
    EXPECT_NEAR(l[0], k.l1, 1e-4) << k.alpha << " " << k.psi;
    EXPECT_NEAR(l[1], k.l2, 1e-4) << k.alpha << " " << k.psi;
    EXPECT_NEAR(l[2], k.l3, 1e-4) << k.alpha << " " << k.psi;
  }
  // The class 1 formulas meet at alpha = 0.5; the table's class 2 and 3
  // formulas do not quite (82.9 and 83, 123.5 and 124): the values at
  // exactly 0.5 and -1 are the table's pure bending ones.
  EXPECT_NEAR(InternalLimits(1, 0.5 + 1e-12, 0)[0], InternalLimits(1, 0.5, 0)[0], 1e-9);
  EXPECT_NEAR(InternalLimits(1, 0.5 + 1e-12, 0)[1], 456 / 5.5, 1e-9);
  EXPECT_NEAR(InternalLimits(1, 0.5, -1 + 1e-12)[2], 42 / 0.34, 1e-6);
  EXPECT_NEAR(InternalLimits(0.81, 1, 1)[2], 42 * 0.81, 1e-12);
  // EN 1993-1-5 Tables 4.1 and 4.2.
  EXPECT_DOUBLE_EQ(KsigmaInternal(1), 4.0);
  EXPECT_DOUBLE_EQ(KsigmaInternal(0), 7.81);
  EXPECT_DOUBLE_EQ(KsigmaInternal(-1), 23.9);
  EXPECT_NEAR(KsigmaInternal(-2), 53.82, 1e-12);
  EXPECT_NEAR(KsigmaOutstand(-1, true), 0.85, 1e-12);
  EXPECT_DOUBLE_EQ(KsigmaOutstand(0, false), 1.70);
  EXPECT_DOUBLE_EQ(KsigmaOutstand(-1, false), 23.8);
  EXPECT_DOUBLE_EQ(KsigmaOutstand(1, false), 0.43);
}

// A welded I (no radius) whose web or flange c/t lies just below or just
// above each limit, in S355.
TEST(Table52, SectionsOnBothSidesOfEveryLimit) {
  const double eps = std::sqrt(235.0 / 355);
  const TMaterial steel = Steel("S355", 355);
  struct Case {
    const char* what;
    int action;
    double limit;  // in units of epsilon (epsilon^2 for tubes)
    int below;     // the class just below the limit
    int shape;     // 0 web of an I, 1 flange of an I, 2 tube, 3 angle h/t, 4 angle (b+h)/2t
  };
  const Case cases[] = {
      {"web, compression, 33", 0, 33, 1, 0},   {"web, compression, 38", 0, 38, 2, 0},
      {"web, compression, 42", 0, 42, 3, 0},   {"web, bending, 72", 1, 72, 1, 0},
      {"web, bending, 83", 1, 83, 2, 0},       {"web, bending, 124", 1, 124, 3, 0},
      {"flange, compression, 9", 0, 9, 1, 1},  {"flange, compression, 10", 0, 10, 2, 1},
      {"flange, compression, 14", 0, 14, 3, 1}, {"flange, bending, 14", 1, 14, 3, 1},
      {"tube, 50", 0, 50, 1, 2},               {"tube, 70", 1, 70, 2, 2},
      {"tube, 90", 2, 90, 3, 2},               {"angle, 15", 0, 15, 3, 3},
      {"angle, 11.5", 0, 11.5, 3, 4},
  };
  for (const Case& k : cases) {
    for (double side : {1 - 1e-6, 1 + 1e-6}) {
      TSeccion s;
      switch (k.shape) {
        case 0:  // web 10 thick, flanges 100 x 20
          s = Section(kSeccionI, 100, 40 + k.limit * eps * side * 10, 20, 10);
          break;
        case 1:  // flange 10 thick on a stocky web
          s = Section(kSeccionI, 10 + 2 * 10 * k.limit * eps * side, 200, 10, 10);
          break;
        case 2:
          s = Section(kTubular, k.limit * eps * eps * side * 4, 4);
          break;
        case 3:  // a leg of 15 epsilon, the other short
          s = Section(kSeccionL, k.limit * eps * side * 10, 50, 10, 10);
          break;
        default:  // equal legs: (b + h) / 2t = h / t
          s = Section(kSeccionL, k.limit * eps * side * 10, k.limit * eps * side * 10, 10, 10);
          break;
      }
      const CheckResult r = CheckCrossSection(s, steel);
      const Classification& c = r.clase[k.action];
      ASSERT_TRUE(c.clase) << k.what;
      int expected = side < 1 ? k.below : k.below + 1;
      // An angle between its two rules: the (b+h)/2t one governs equal legs.
      if (k.shape == 4 && side < 1) expected = 3;
      EXPECT_EQ(*c.clase, expected) << k.what << (side < 1 ? " below" : " above");
      ASSERT_GE(c.governing, 0);
      EXPECT_NEAR(c.parts[c.governing].ratio, k.limit * (k.shape == 2 ? eps * eps : eps) * side, 1e-9) << k.what;
    }
  }
}

TEST(Table52, RolledWidthsSubtractTheRootRadius) {
  // IPE 300: c = (150 - 7.1 - 2 x 15)/2 = 56.45 and 300 - 2 x 10.7 - 2 x 15 = 248.6.
  const CheckResult r = CheckCrossSection(Section(kSeccionI, 150, 300, 10.7, 7.1, 15), Steel("S235", 235));
  const Classification& k = r.clase[0];
  ASSERT_EQ(k.count, 3);  // one row per part name: the upper and lower flange, the web
  for (int i = 0; i < k.count; ++i) {
    const PartRow& p = k.parts[i];
    EXPECT_NEAR(p.c, p.nameId == kNameAlma ? 0.2486 : 0.05645, 1e-12);
    EXPECT_EQ(p.rule, p.nameId == kNameAlma ? PartRule::kInternal : PartRule::kOutstand);
  }
  EXPECT_EQ(*k.clase, 2);
  EXPECT_EQ(k.parts[k.governing].nameId, kNameAlma);
}

// A welded T 200 x 300, flange 20, stem 10, S235: with the stem's tip in
// compression (psi = (zG - 280)/zG, the plastic axis in the flange, alpha =
// 1) the stem's c/t = 28 exceeds 21 sqrt(k-sigma) = 16.55: class 4.
TEST(Table52, TeeStemIsAnOutstandWithItsStressRatio) {
  const CheckResult r = CheckCrossSection(Section(kSeccionT, 200, 300, 20, 10), Steel("S235", 235));
  const Classification& k = r.clase[1];
  ASSERT_TRUE(k.clase);
  EXPECT_EQ(*k.clase, 4);
  const PartRow& stem = k.parts[k.governing];
  EXPECT_EQ(stem.nameId, kNameAlma);
  EXPECT_EQ(stem.rule, PartRule::kOutstand);
  const double zG = (2800.0 * 140 + 4000.0 * 290) / 6800;
  const double psi = (zG - 280) / zG;
  EXPECT_NEAR(stem.psi, psi, 1e-9);
  EXPECT_NEAR(stem.alpha, 1, 1e-12);
  EXPECT_NEAR(*stem.limit[2], 21 * std::sqrt(0.57 - 0.21 * psi + 0.07 * psi * psi), 1e-9);
  // In compression the stem is an outstand in uniform compression: 28 > 14.
  EXPECT_EQ(*r.clase[0].clase, 4);
  // A T has an effective section: never the elastic modulus in its place.
  ASSERT_TRUE(r.Weff_y);
  EXPECT_LT(*r.Weff_y, ComputeSectionProperties(Section(kSeccionT, 200, 300, 20, 10))->Wely_inf);
}

TEST(Table52, ChannelAboutZAndAnglesInBending) {
  // UPN-like channel, minor axis: one sense compresses the web uniformly
  // (internal part, alpha = psi = 1), the other the flange tips.
  const CheckResult u = CheckCrossSection(Section(kSeccionU, 75, 200, 11.5, 8.5, 11.5), Steel("S235", 235));
  const Classification& kz = u.clase[2];
  bool web = false, flange = false;
  for (int i = 0; i < kz.count; ++i) {
    const PartRow& p = kz.parts[i];
    if (p.nameId == kNameAlma) {
      web = true;
      EXPECT_EQ(p.psi, 1);
      EXPECT_EQ(p.alpha, 1);
    } else {
      flange = true;
      EXPECT_EQ(p.rule, PartRule::kOutstand);
    }
  }
  EXPECT_TRUE(web);
  EXPECT_TRUE(flange);
  // An angle in bending: its legs as outstands, no angle rule.
  const CheckResult l = CheckCrossSection(Section(kSeccionL, 100, 100, 10, 10, 12), Steel("S235", 235));
  for (int a : {1, 2})
    for (int i = 0; i < l.clase[a].count; ++i) EXPECT_EQ(l.clase[a].parts[i].rule, PartRule::kOutstand);
  EXPECT_EQ(l.clase[0].parts[0].rule, PartRule::kAngle);
  // Angles back to back without a gap are in contact: outstands in
  // compression too; with a gap each angle follows the angle rule.
  const CheckResult joined = CheckCrossSection(Section(kDobleL, 100, 100, 10, 10, 0, 12), Steel("S235", 235));
  EXPECT_EQ(joined.clase[0].parts[0].rule, PartRule::kOutstand);
  const CheckResult apart = CheckCrossSection(Section(kDobleL, 100, 100, 10, 10, 10, 12), Steel("S235", 235));
  EXPECT_EQ(apart.clase[0].parts[0].rule, PartRule::kAngle);
}

}  // namespace
}  // namespace zq::design
