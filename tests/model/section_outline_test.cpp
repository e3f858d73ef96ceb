// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/section_outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zq {
namespace {

double SignedArea(const OutlineRing& ring) {
  double twice = 0;
  const auto& p = ring.points;
  for (size_t i = 0; i < p.size(); ++i) {
    const auto& u = p[i];
    const auto& v = p[(i + 1) % p.size()];
    twice += u.y * v.z - v.y * u.z;
  }
  return twice / 2;
}

struct OutlineCase {
  const char* name;
  TSeccion s;
  size_t outer, holes;
  double width, height;
  friend void PrintTo(const OutlineCase& k, std::ostream* os) { *os << k.name; }
};

class Outline : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(Outline, RingsFillTheEnclosingRectangleFromTheOrigin) {
  const auto& k = GetParam();
  const SectionOutline out = OutlineOf(k.s, 64);
  size_t outer = 0, holes = 0;
  double yMin = 1, zMin = 1, yMax = -1, zMax = -1;
  for (const auto& ring : out.rings) {
    // Outer boundaries counter-clockwise, holes clockwise.
    EXPECT_EQ(SignedArea(ring) > 0, !ring.hole);
    (ring.hole ? holes : outer)++;
    for (const auto& q : ring.points) {
      yMin = std::min(yMin, q.y);
      zMin = std::min(zMin, q.z);
      yMax = std::max(yMax, q.y);
      zMax = std::max(zMax, q.z);
    }
  }
  EXPECT_EQ(outer, k.outer);
  EXPECT_EQ(holes, k.holes);
  EXPECT_DOUBLE_EQ(out.width, k.width);
  EXPECT_DOUBLE_EQ(out.height, k.height);
  EXPECT_NEAR(yMin, 0, 1e-15);
  EXPECT_NEAR(zMin, 0, 1e-15);
  EXPECT_NEAR(yMax, k.width, 1e-15);
  EXPECT_NEAR(zMax, k.height, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(
    Types, Outline,
    ::testing::Values(
        OutlineCase{"Rectangular", TSeccion("", "", kRectangular, 0.2, 0.3), 1, 0, 0.2, 0.3},
        OutlineCase{"T", TSeccion("", "", kSeccionT, 0.2, 0.3, 0.02, 0.01), 1, 0, 0.2, 0.3},
        OutlineCase{"L", TSeccion("", "", kSeccionL, 0.1, 0.15, 0.01, 0.012), 1, 0, 0.1, 0.15},
        OutlineCase{"Box", TSeccion("", "", kCajon, 0.2, 0.3, 0.01, 0.02), 1, 1, 0.2, 0.3},
        OutlineCase{"FullBox", TSeccion("", "", kCajon, 0.2, 0.3, 0.15, 0.02), 1, 0, 0.2, 0.3},
        OutlineCase{"I", TSeccion("", "", kSeccionI, 0.1, 0.2, 0.01, 0.006), 1, 0, 0.1, 0.2},
        OutlineCase{"Circle", TSeccion("", "", kCircular, 0.1), 1, 0, 0.1, 0.1},
        OutlineCase{"Tube", TSeccion("", "", kTubular, 0.1, 0.005), 1, 1, 0.1, 0.1},
        OutlineCase{"U", TSeccion("", "", kSeccionU, 0.1, 0.3, 0.02, 0.01), 1, 0, 0.1, 0.3},
        OutlineCase{"Ellipse", TSeccion("", "", kEliptica, 0.2, 0.1), 1, 0, 0.2, 0.1},
        OutlineCase{"HollowEllipse", TSeccion("", "", kElipticaHueca, 0.2, 0.1, 0.01), 1, 1, 0.2, 0.1},
        OutlineCase{"DoubleUI", TSeccion("", "", kDobleUTipoI, 0.1, 0.3, 0.02, 0.01, 0.02), 2, 0, 0.22, 0.3},
        OutlineCase{"DoubleUII", TSeccion("", "", kDobleUTipoII, 0.1, 0.3, 0.02, 0.01, 0), 2, 0, 0.2, 0.3},
        OutlineCase{"DoubleL", TSeccion("", "", kDobleL, 0.1, 0.1, 0.01, 0.01, 0.02), 2, 0, 0.22, 0.1}),
    [](const auto& info) { return std::string(info.param.name); });

// Inside the material: an odd number of ring edges to the right.
bool Inside(const SectionOutline& out, double y, double z) {
  bool inside = false;
  for (const auto& ring : out.rings) {
    const auto& p = ring.points;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
      if ((p[i].z > z) != (p[j].z > z) && y < p[j].y + (z - p[j].z) * (p[i].y - p[j].y) / (p[i].z - p[j].z))
        inside = !inside;
    }
  }
  return inside;
}

TEST(Outline, PairsFaceTheGapAsTheirTypeSays) {
  // Channels 10 x 30 cm, web 1 cm, gap 2 cm: the points half-way up, half a
  // web from the gap and from the outer edges.
  const TSeccion one("", "", kDobleUTipoI, 0.1, 0.3, 0.02, 0.01, 0.02);
  EXPECT_TRUE(Inside(OutlineOf(one), 0.095, 0.15));  // webs at the gap
  EXPECT_FALSE(Inside(OutlineOf(one), 0.005, 0.15));
  const TSeccion two("", "", kDobleUTipoII, 0.1, 0.3, 0.02, 0.01, 0.02);
  EXPECT_FALSE(Inside(OutlineOf(two), 0.095, 0.15));  // flange tips at the gap
  EXPECT_TRUE(Inside(OutlineOf(two), 0.005, 0.15));
  EXPECT_TRUE(Inside(OutlineOf(two), 0.215, 0.15));
  const TSeccion angles("", "", kDobleL, 0.1, 0.1, 0.01, 0.01, 0.02);
  EXPECT_TRUE(Inside(OutlineOf(angles), 0.095, 0.05));   // vertical legs at the gap
  EXPECT_TRUE(Inside(OutlineOf(angles), 0.005, 0.095));  // horizontal legs outwards
  EXPECT_FALSE(Inside(OutlineOf(angles), 0.005, 0.05));
}

TEST(Outline, RoundShapesGetAtLeastEightPoints) {
  const SectionOutline out = OutlineOf(TSeccion("", "", kCircular, 0.1), 3);
  ASSERT_EQ(out.rings.size(), 1u);
  EXPECT_EQ(out.rings[0].points.size(), 8u);
  for (const auto& q : out.rings[0].points) EXPECT_NEAR(std::hypot(q.y - 0.05, q.z - 0.05), 0.05, 1e-16);
}

TEST(Outline, UnusedDimensionsDoNotCount) {
  // e and f are the I's root radius and flange slope; g and h it does not use.
  const TSeccion withExtra("", "", kSeccionI, 0.1, 0.2, 0.01, 0.006, 0, 0, 7, 8);
  EXPECT_EQ(OutlineOf(withExtra).width, 0.1);
  // Nothing to draw where the properties overflow.
  EXPECT_TRUE(OutlineOf(TSeccion("", "", kCajon, 1e308, 1e308, 1e307, 1e307)).rings.empty());
}

}  // namespace
}  // namespace zq
