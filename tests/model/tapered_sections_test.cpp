// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/tapered_sections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "model/filleted_sections.h"
#include "model/section_properties.h"
#include "model/shape_types.h"
#include "resources/string_table.h"
#include "tests/model/polygon_integrator.h"

namespace zq {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TSeccion Section(int32_t tipo, double a, double b, double c, double d, double r, double slope) {
  TSeccion s("S", "s", tipo);
  s.a = a, s.b = b, s.c = c, s.d = d, s.e = r, s.f = slope;
  return s;
}

// An I or U of random proportions, a root radius up to what fits (or 0),
// and a slope that keeps the tip thick enough for the toe radius.
TSeccion RandomTapered(int32_t tipo, std::mt19937& random) {
  std::uniform_real_distribution<double> u(0, 1);
  for (;;) {
    const double a = 0.05 + 0.3 * u(random), b = 0.08 + 0.5 * u(random);
    const double c = b * (0.03 + 0.1 * u(random)), d = a * (0.05 + 0.3 * u(random));
    const double r = u(random) < 0.2 ? 0 : d * (0.3 + 1.2 * u(random));
    const double slope = kMaxFlangeSlope * u(random);
    const TSeccion s = Section(tipo, a, b, c, d, r, slope);
    if (slope > 0 && CheckRadii(s) == CondicionRadio::kCumple) return s;
  }
}

class Tapered : public ::testing::TestWithParam<int32_t> {};

// The boundary integrals against polygons of the drawn outline with fine
// arcs; the terms are the properties' values.
TEST_P(Tapered, AgreeWithAnIntegrationOverTheOutlineWithFineArcs) {
  std::mt19937 random(700 + GetParam());
  for (int i = 0; i < 30; ++i) {
    TSeccion s = RandomTapered(GetParam(), random);
    const auto p = ComputeSectionProperties(s);
    ASSERT_TRUE(p.has_value()) << s.a << " " << s.b << " " << s.c << " " << s.d << " " << s.e << " " << s.f;
    const auto ref = polygon::Extrapolated(polygon::FromRings(OutlineOf(s, 2048).rings),
                                           polygon::FromRings(OutlineOf(s, 4096).rings));
    EXPECT_TRUE(polygon::Agree(*p, ref, std::max(s.a, s.b), 1e-9)) << s.a << " " << s.b << " " << s.f;

    CalcularCentro(s);
    CalcularTerminos(s, 7.85);
    EXPECT_EQ(s.yG, p->yG);
    EXPECT_EQ(s.zG, p->zG);
    EXPECT_EQ(s.A, p->A);
    EXPECT_EQ(s.Iy, p->Iy);
    EXPECT_EQ(s.Iz, p->Iz);
    EXPECT_EQ(s.Wy, std::min(p->Wely_sup, p->Wely_inf));
    EXPECT_EQ(s.Wz, std::min(p->Welz_izq, p->Welz_der));
    EXPECT_GT(s.It, 0);
    EXPECT_GT(s.Wt, 0);
  }
}

// A slope of 0 (or -0) leaves the shape with parallel flanges: every term
// and property bit for bit those of the root fillets alone, which the
// rectangles and quarter discs give.
TEST_P(Tapered, ZeroSlopeIsTheParallelFlangeBitForBit) {
  std::mt19937 random(900 + GetParam());
  for (int i = 0; i < 200; ++i) {
    TSeccion s = RandomTapered(GetParam(), random);
    if (!(s.e > 0)) continue;
    TSeccion zero = s, minusZero = s;
    zero.f = 0;
    minusZero.f = -0.0;
    const auto region = FilletedRegion(zero);
    ASSERT_TRUE(region.has_value());
    EXPECT_FALSE(FilletedRegion(s).has_value());
    for (TSeccion* x : {&zero, &minusZero}) {
      CalcularCentro(*x);
      CalcularTerminos(*x, 7.85);
    }
    EXPECT_EQ(std::memcmp(&zero, &minusZero, offsetof(TSeccion, f)), 0);
    EXPECT_EQ(std::memcmp(&zero.A, &minusZero.A, sizeof(double) * 12), 0);
    EXPECT_EQ(zero.A, region->Area());
    EXPECT_EQ(zero.Iz, region->Iyy(zero.yG));
  }
}

// Without radii a vanishing slope comes down to the sharp shape.
TEST_P(Tapered, AVanishingSlopeWithoutRadiiIsTheSharpShape) {
  TSeccion sharp = Section(GetParam(), 0.09, 0.2, 0.0113, 0.0075, 0, 0);
  TSeccion tapered = sharp;
  tapered.f = 1e-9;
  for (TSeccion* x : {&sharp, &tapered}) {
    CalcularCentro(*x);
    CalcularTerminos(*x, 7.85);
  }
  for (double TSeccion::*t : {&TSeccion::A, &TSeccion::Iy, &TSeccion::Iz, &TSeccion::Wy, &TSeccion::Wz,
                              &TSeccion::yG, &TSeccion::zG})
    EXPECT_NEAR(tapered.*t, sharp.*t, 1e-7 * std::fabs(sharp.*t));
}

INSTANTIATE_TEST_SUITE_P(IAndU, Tapered, ::testing::Values(kSeccionI, kSeccionU),
                         [](const auto& info) { return info.param == kSeccionI ? "I" : "U"; });

// The slope's rule and the radii's on the tapered faces: zero terms and the
// condition named.
TEST(TaperedSections, ASlopeThatDoesNotFitGivesZeroTermsAndSaysWhy) {
  using C = CondicionForma;
  struct Case {
    TSeccion s;
    C condition;
  };
  const Case cases[] = {
      {Section(kSeccionI, 0.09, 0.2, 0.0113, 0.0075, 0.0075, 0.14), C::kCumple},  // IPN 200
      {Section(kSeccionI, 0.09, 0.2, 0.0113, 0.0075, 0.0075, -0.01), C::kPendienteAla},
      {Section(kSeccionI, 0.09, 0.2, 0.0113, 0.0075, 0.0075, 0.26), C::kPendienteAla},
      {Section(kSeccionI, 0.09, 0.2, 0.0113, 0.0075, 0.0075, kNaN), C::kPendienteAla},
      {Section(kSeccionU, 0.1, 0.2, 0.004, 0.008, 0, 0.1), C::kPendienteAla},  // no thickness at the tip
      {Section(kSeccionI, 0.09, 0.03, 0.0113, 0.0075, 0, 0.2), C::kPendienteAla},  // flanges meet
      {Section(kSeccionI, 0.0075, 0.2, 0.0113, 0.0075, 0, 0.14), C::kPendienteAla},  // no outstand
      {Section(kSeccionU, 0.075, 0.2, 0.0115, 0.0085, 0.06, 0.08), C::kRadioCabe},  // root and toe overlap
      {Section(kSeccionU, 0.075, 0.2, 0.0115, 0.0085, -0.001, 0.08), C::kRadioNoNegativo},
  };
  for (const Case& c : cases) {
    TSeccion s = c.s;
    EXPECT_EQ(CondicionDeTerminos(s, 7.85), c.condition) << s.f << " " << s.e;
    CalcularTerminos(s, 7.85);
    EXPECT_EQ(s.A > 0, c.condition == C::kCumple);
    EXPECT_EQ(ComputeSectionProperties(s).has_value(), c.condition == C::kCumple);
  }
  EXPECT_EQ(CondicionFormaStringId(C::kPendienteAla), 15433);
  EXPECT_FALSE(StringById(15433).empty());
}

// The drawing: one closed counter-clockwise ring whose area is the
// section's, its toes rounded inside the enclosing rectangle.
TEST(TaperedSections, TheOutlineShowsTheTaper) {
  const TSeccion ipn = Section(kSeccionI, 0.09, 0.2, 0.0113, 0.0075, 0.0075, 0.14);
  const SectionOutline out = OutlineOf(ipn);
  ASSERT_EQ(out.rings.size(), 1u);
  EXPECT_EQ(out.width, 0.09);
  EXPECT_EQ(out.height, 0.2);
  const auto ref = polygon::FromRings(out.rings);
  const auto p = ComputeSectionProperties(ipn);
  ASSERT_TRUE(p.has_value());
  EXPECT_NEAR(ref.A, p->A, 1e-4 * p->A);
  // The inner face of the flange falls towards the tip: thicker at the web.
  EXPECT_GT(RootThickness(ipn), 0.0113);
  EXPECT_LT(TipThickness(ipn), 0.0113);
  EXPECT_NEAR(RootThickness(ipn) - TipThickness(ipn), 0.14 * (0.09 - 0.0075) / 2, 1e-15);
  for (const auto& q : out.rings[0].points) {
    EXPECT_GE(q.y, -1e-15);
    EXPECT_LE(q.y, 0.09 + 1e-15);
  }
}

}  // namespace
}  // namespace zq
