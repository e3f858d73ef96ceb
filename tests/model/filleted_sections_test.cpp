// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filleted_sections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "model/shape_functions.h"
#include "model/shape_types.h"
#include "resources/string_table.h"
#include "tests/model/polygon_integrator.h"

namespace zq {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TSeccion Section(int32_t tipo, double a, double b, double c, double d, double e = 0, double f = 0) {
  TSeccion s("S", "s", tipo);
  s.a = a;
  s.b = b;
  s.c = c;
  s.d = d;
  s.e = e;
  s.f = f;
  return s;
}

// Every type with radii, rolled and hollow proportions.
const TSeccion kWithRadii[] = {
    Section(kSeccionI, 0.1, 0.2, 0.0085, 0.0056, 0.012),             // IPE 200
    Section(kSeccionI, 0.3, 0.3, 0.019, 0.011, 0.027),               // HEB 300
    Section(kSeccionT, 0.2, 0.3, 0.02, 0.01, 0.015),                 //
    Section(kSeccionL, 0.1, 0.08, 0.01, 0.012, 0.012, 0.006),        // unequal legs and walls
    Section(kSeccionL, 0.1, 0.1, 0.01, 0.01, 0.012, 0),              // no toe radius
    Section(kCajon, 0.1, 0.2, 0.008, 0.006, 0.016, 0.009),           // walls of two thicknesses
    Section(kCajon, 0.1, 0.1, 0.005, 0.005, 0.01, 0),                // outer corners only
    Section(kCajon, 0.12, 0.08, 0.006, 0.006, 0, 0.01),              // inner corners only
    Section(kSeccionU, 0.075, 0.2, 0.0115, 0.0085, 0.0115),          // UPN 200
    Section(kDobleUTipoI, 0.075, 0.2, 0.0115, 0.0085, 0.02, 0.0115), //
    Section(kDobleUTipoII, 0.075, 0.2, 0.0115, 0.0085, 0, 0.0115),   // flange tips touching
    Section(kDobleL, 0.1, 0.1, 0.01, 0.01, 0.02, 0.012),             //
};

class WithRadii : public ::testing::TestWithParam<TSeccion> {};

// The closed forms against polygons of the drawn outline with fine arcs.
TEST_P(WithRadii, AgreeWithAnIntegrationOverTheOutlineWithFineArcs) {
  const TSeccion& s = GetParam();
  const auto p = FilletedProperties(s);
  ASSERT_TRUE(p.has_value());
  const auto ref = polygon::Extrapolated(polygon::FromRings(FilletedOutlineOf(s, 1024).rings),
                                         polygon::FromRings(FilletedOutlineOf(s, 2048).rings));
  EXPECT_TRUE(polygon::Agree(*p, ref, std::max(s.a, s.b), 1e-9));

  // The terms are the same exact values; the elastic moduli divide by the
  // larger fibre distance.
  const auto t = FilletedTerms(s);
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->A, p->A);
  EXPECT_EQ(t->Iy, p->Iy);
  EXPECT_EQ(t->Iz, p->Iz);
  EXPECT_EQ(t->Wy, std::min(p->Wely_sup, p->Wely_inf));
  EXPECT_EQ(t->Wz, std::min(p->Welz_izq, p->Welz_der));
  EXPECT_GT(t->It, 0);
  EXPECT_GT(t->Wt, 0);
  const auto c = FilletedCentroid(s);
  ASSERT_TRUE(c.has_value());
  EXPECT_EQ(c->y, p->yG);
  EXPECT_EQ(c->z, p->zG);
}

// Principal axes and radii of gyration follow from the second moments.
TEST_P(WithRadii, PrincipalAxesAndRadiiOfGyration) {
  const auto p = FilletedProperties(GetParam());
  ASSERT_TRUE(p.has_value());
  EXPECT_NEAR(p->Iu + p->Iv, p->Iy + p->Iz, 1e-12 * (p->Iy + p->Iz));
  EXPECT_GE(p->Iu, p->Iv);
  const double c = std::cos(p->alfa), s = std::sin(p->alfa);
  // The product about the principal axes vanishes.
  EXPECT_NEAR((p->Iy - p->Iz) * s * c + p->Iyz * (c * c - s * s), 0, 1e-12 * p->Iu);
  EXPECT_DOUBLE_EQ(p->iy, std::sqrt(p->Iy / p->A));
  EXPECT_DOUBLE_EQ(p->iv, std::sqrt(p->Iv / p->A));
}

// The one-pass sums give each quantity to the same bits as its own
// function: the properties may take either.
TEST_P(WithRadii, OnePassSumsAreTheSeparateOnesBitForBit) {
  const auto g = FilletedRegion(GetParam());
  ASSERT_TRUE(g.has_value());
  double a, my, mz, iyy, izz;
  g->AreaAndMoments(a, my, mz);
  EXPECT_EQ(a, g->Area());
  EXPECT_EQ(my, g->MomentY());
  EXPECT_EQ(mz, g->MomentZ());
  const double y0 = my / a, z0 = mz / a;
  g->SecondMoments(y0, z0, iyy, izz);
  EXPECT_EQ(iyy, g->Iyy(y0));
  EXPECT_EQ(izz, g->Izz(z0));
  const double height = GetParam().b, width = 3 * GetParam().a + GetParam().e;  // beyond the region
  EXPECT_EQ(g->PlasticModulusZ(0, height, z0, a, mz), g->PlasticModulusZ(0, height, z0));
  EXPECT_EQ(g->PlasticModulusY(0, width, y0, a, my), g->PlasticModulusY(0, width, y0));
  double ba, bm, w, ba2, bm2;
  g->BelowZAndWidth(z0, ba, bm, w);
  g->BelowZ(z0, ba2, bm2);
  EXPECT_EQ(ba, ba2);
  EXPECT_EQ(bm, bm2);
  EXPECT_EQ(w, g->WidthAtZ(z0));
  g->LeftOfYAndWidth(y0, ba, bm, w);
  g->LeftOfY(y0, ba2, bm2);
  EXPECT_EQ(ba, ba2);
  EXPECT_EQ(bm, bm2);
  EXPECT_EQ(w, g->WidthAtY(y0));
}

INSTANTIATE_TEST_SUITE_P(EveryTypeWithRadii, WithRadii, ::testing::ValuesIn(kWithRadii));

// ---- Random sections of every type ----

// Plates of random proportions; a radius between 0 and what fits, or 0.
TSeccion RandomSection(int32_t tipo, std::mt19937& random, bool radii) {
  std::uniform_real_distribution<double> u(0, 1);
  const double a = 0.05 + 0.5 * u(random), b = 0.05 + 0.6 * u(random);
  const double c = b * (0.02 + 0.4 * u(random));
  const double d = a * (0.02 + 0.45 * u(random));
  const double gap = u(random) < 0.2 ? 0 : 0.2 * u(random);
  TSeccion s = Section(tipo, a, b, c, d);
  switch (tipo) {
    case kTubular: s.b = a * (0.01 + 0.48 * u(random)); break;
    case kElipticaHueca: s.c = std::min(a, b) * (0.01 + 0.48 * u(random)); break;
    case kDobleUTipoI:
    case kDobleUTipoII:
    case kDobleL: s.e = gap; break;
    default: break;
  }
  if (!radii) return s;
  const double k = u(random);
  switch (tipo) {
    case kSeccionI: s.e = k * std::min(a - d, b - 2 * c) / 2; break;
    case kSeccionT: s.e = k * std::min((a - d) / 2, b - c); break;
    case kSeccionU:
    case kDobleUTipoI:
    case kDobleUTipoII: *(tipo == kSeccionU ? &s.e : &s.f) = k * std::min(a - d, (b - 2 * c) / 2); break;
    case kSeccionL:
      s.f = u(random) * std::min({c, d, (a - d) / 2, (b - c) / 2});
      s.e = k * std::min(a - d - s.f, b - c - s.f);
      break;
    case kDobleL: s.f = k * std::min(a - d, b - c); break;
    case kCajon: {
      s.d = std::min(d, a * 0.45);
      const double t = std::min(s.c, s.d);
      s.e = k * std::min(a, b) / 2;
      // The inner radius from ro - t (the standards') up to what the hole allows.
      const double most = std::min(a - 2 * s.d, b - 2 * s.c) / 2;
      s.f = std::min(std::max(s.e - t, 0.0) + u(random) * t, most);
      if (CheckRadii(s) != CondicionRadio::kCumple) s.f = 0, s.e = std::min(s.e, 2 * t);
      break;
    }
    default: break;
  }
  return s;
}

class RandomOfEveryType : public ::testing::TestWithParam<int32_t> {};

// With every radius 0 the centroid and the terms are the sharp formulas',
// bit for bit: the radii never reach them.
TEST_P(RandomOfEveryType, ZeroRadiiGiveTheSharpFormulasBitForBit) {
  std::mt19937 random(300 + GetParam());
  const ShapeType& row = ShapeTypeRow(GetParam());
  for (int i = 0; i < 500; ++i) {
    TSeccion s = RandomSection(GetParam(), random, false);
    if (i % 2) {
      // A radius of -0 is 0 too.
      if (FirstRadiusDimension(s.Tipo) == 4) s.e = -0.0;
      if (s.Tipo == kSeccionI || s.Tipo == kSeccionU) s.f = -0.0;  // a slope of -0 too
    }
    ASSERT_FALSE(HasRadii(s));
    TSeccion computed = s;
    CalcularCentro(computed);
    const ShapeCentroid g = row.centroid(s);
    EXPECT_EQ(computed.yG, g.y);
    EXPECT_EQ(computed.zG, g.z);
    CalcularTerminos(computed, 7.85);
    TSeccion sharp = computed;  // the same centroid, unused dimensions zeroed
    const Terminos t = row.terms(sharp);
    const double expected[] = {t.A, t.Avy, t.Avz, t.It, t.Iy, t.Iz, t.Wt, t.Wy, t.Wz, t.A * 7.85};
    const double got[] = {computed.A,  computed.Avy, computed.Avz, computed.It, computed.Iy,
                          computed.Iz, computed.Wt,  computed.Wy,  computed.Wz, computed.p};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(std::memcmp(&got[k], &expected[k], sizeof(double)), 0) << k;
  }
}

// With radii the stored terms are the exact shape's, as its properties give
// them, and both agree with the polygon of the drawn outline.
TEST_P(RandomOfEveryType, RadiiGiveTheExactShapesTermsAndProperties) {
  if (!TypeTakesRadii(GetParam())) GTEST_SKIP();
  std::mt19937 random(500 + GetParam());
  for (int i = 0; i < 40; ++i) {
    TSeccion s = RandomSection(GetParam(), random, true);
    if (!HasRadii(s)) continue;
    ASSERT_EQ(CheckRadii(s), CondicionRadio::kCumple);
    CalcularCentro(s);
    CalcularTerminos(s, 7.85);
    const auto p = ComputeSectionProperties(s);
    ASSERT_TRUE(p.has_value()) << s.a << " " << s.b << " " << s.c << " " << s.d << " " << s.e << " " << s.f;
    EXPECT_EQ(s.yG, p->yG);
    EXPECT_EQ(s.zG, p->zG);
    EXPECT_EQ(s.A, p->A);
    EXPECT_EQ(s.Iy, p->Iy);
    EXPECT_EQ(s.Iz, p->Iz);
    EXPECT_EQ(s.Wy, std::min(p->Wely_sup, p->Wely_inf));
    EXPECT_EQ(s.Wz, std::min(p->Welz_izq, p->Welz_der));
    EXPECT_EQ(s.p, s.A * 7.85);
    if (i % 8 == 0) {
      const auto ref = polygon::Extrapolated(polygon::FromRings(OutlineOf(s, 2048).rings),
                                             polygon::FromRings(OutlineOf(s, 4096).rings));
      EXPECT_NEAR(p->A, ref.A, 1e-9 * ref.A);
      EXPECT_NEAR(p->Iy, ref.Iy, 1e-9 * ref.Iy);
      EXPECT_NEAR(p->Iz, ref.Iz, 1e-9 * ref.Iz);
      EXPECT_NEAR(p->Wply, ref.Wply, 1e-9 * ref.Wply);
      EXPECT_NEAR(p->Wplz, ref.Wplz, 1e-9 * ref.Wplz);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryType, RandomOfEveryType, ::testing::Range(1, 14),
                         [](const auto& info) { return "Tipo" + std::to_string(info.param); });

// A radius that does not fit: zero terms, the condition named, the
// centroid left as it was.
TEST(FilletedSections, ARadiusThatDoesNotFitGivesZeroTermsAndSaysWhy) {
  TSeccion s = Section(kSeccionI, 0.1, 0.2, 0.01, 0.006, 0.05);
  s.yG = s.zG = 0.5;
  s.A = 1;
  EXPECT_EQ(CondicionDeTerminos(s, 7.85), CondicionForma::kRadioCabe);
  CalcularCentro(s);
  EXPECT_EQ(s.yG, 0.5);
  CalcularTerminos(s, 7.85);
  EXPECT_EQ(s.A, 0);
  EXPECT_EQ(s.e, 0.05);  // a dimension, kept
  EXPECT_EQ(CondicionFormaStringId(CondicionForma::kRadioCabe), 15425);
  s.e = -0.001;
  EXPECT_EQ(CondicionDeTerminos(s, 7.85), CondicionForma::kRadioNoNegativo);
  TSeccion box = Section(kCajon, 0.1, 0.1, 0.005, 0.005, 0.04, 0);
  EXPECT_EQ(CondicionDeTerminos(box, 7.85), CondicionForma::kEsquinaInterior);
  EXPECT_FALSE(ComputeSectionProperties(box).has_value());
  EXPECT_TRUE(OutlineOf(box).rings.empty());
}

// A root fillet is a square less a quarter disc: four of them on an I.
TEST(FilletedSections, IFilletsAddTheirClosedFormArea) {
  const double a = 0.1, b = 0.2, c = 0.0085, d = 0.0056, r = 0.012;
  const auto t = FilletedTerms(Section(kSeccionI, a, b, c, d, r));
  ASSERT_TRUE(t.has_value());
  const double fillet = r * r * (1 - kPi / 4);
  EXPECT_NEAR(t->A, (b - 2 * c) * d + 2 * a * c + 4 * fillet, 1e-15);
  // IPE 200 in the tables: 28.48 cm2, 1943 cm4, 142.4 cm4, It 6.98 cm4.
  EXPECT_NEAR(t->A / 1e-4, 28.48, 0.01);
  EXPECT_NEAR(t->Iy / 1e-8, 1943, 1);
  EXPECT_NEAR(t->Iz / 1e-8, 142.4, 0.1);
  EXPECT_NEAR(t->It / 1e-8, 6.98, 0.01);
  // The shear areas keep the sharp-cornered definitions.
  EXPECT_EQ(t->Avy, (b - 2 * c) * d);
  EXPECT_EQ(t->Avz, 2 * a * c);
}

// EN 10219-2 Annex B on RHS 200x100x8 (ro = 20 mm, ri = 12 mm): the
// standard's It = 1810.72 cm4.
TEST(FilletedSections, HollowSectionTorsionOnTheRoundedMidLine) {
  const auto t = FilletedTorsion(Section(kCajon, 0.1, 0.2, 0.008, 0.008, 0.02, 0.012));
  ASSERT_TRUE(t.has_value());
  EXPECT_NEAR(t->It / 1e-8, 1810.72, 0.5);
  // Wt = It / (t + K/t) with K = 2 Ah t / h.
  const double rc = 0.016, h = 2 * (0.092 + 0.192) - 2 * rc * (4 - kPi);
  const double ah = 0.092 * 0.192 - rc * rc * (4 - kPi), k = 2 * ah * 0.008 / h;
  EXPECT_NEAR(t->It, 0.008 * 0.008 * 0.008 * h / 3 + 2 * k * ah, 1e-15);
  EXPECT_NEAR(t->Wt, t->It / (0.008 + k / 0.008), 1e-15);
}

// The tables define the I's warping constant as Iz (h - tf)^2 / 4.
TEST(FilletedSections, IWarpingConstantAsTheTablesDefineIt) {
  const auto p = FilletedProperties(Section(kSeccionI, 0.3, 0.3, 0.019, 0.011, 0.027));
  ASSERT_TRUE(p.has_value() && p->Iw.has_value());
  EXPECT_DOUBLE_EQ(*p->Iw, p->Iz * 0.281 * 0.281 / 4);
}

// The radii leave the shear centre and the warping constant on the
// mid-lines where they were (but for the I's tables' warping constant).
TEST_P(WithRadii, ShearCentreAndWarpingAsWithoutRadii) {
  const TSeccion& s = GetParam();
  TSeccion sharp = s;
  const int first = FirstRadiusDimension(s.Tipo);
  double TSeccion::*const dims[] = {&TSeccion::a, &TSeccion::b, &TSeccion::c, &TSeccion::d,
                                    &TSeccion::e, &TSeccion::f, &TSeccion::g, &TSeccion::h};
  for (int i = first; i <= LastRadiusDimension(s.Tipo); ++i) sharp.*dims[i] = 0;
  const auto p = FilletedProperties(s);
  const auto q = ComputeSectionProperties(sharp);
  ASSERT_TRUE(p && q);
  EXPECT_EQ(p->yS, q->yS);
  EXPECT_EQ(p->zS, q->zS);
  EXPECT_EQ(p->Iw.has_value(), q->Iw.has_value());
  if (s.Tipo != kSeccionI && p->Iw && q->Iw) {
    EXPECT_EQ(*p->Iw, *q->Iw);
  }
}

// Without radii nothing here answers: the sharp formulas stand.
TEST(FilletedSections, ZeroRadiiLeaveTheSharpShape) {
  for (TSeccion s : kWithRadii) {
    s.e = (s.Tipo >= kDobleUTipoI) ? s.e : 0;
    s.f = 0;
    EXPECT_FALSE(HasRadii(s)) << s.Tipo;
    EXPECT_FALSE(FilletedTerms(s).has_value());
    EXPECT_FALSE(FilletedProperties(s).has_value());
    EXPECT_TRUE(FilletedOutlineOf(s).rings.empty());
  }
  // Types without radii have none, whatever their unused dimensions hold.
  TSeccion rect = Section(kRectangular, 0.2, 0.3, 0, 0, 0.01, 0.01);
  EXPECT_FALSE(HasRadii(rect));
  EXPECT_FALSE(TypeTakesRadii(kTubular));
}

// A radius fits between the plates.
struct RadiusCase {
  TSeccion s;
  CondicionRadio expected;
};

class RadiusValidity : public ::testing::TestWithParam<RadiusCase> {};

TEST_P(RadiusValidity, GivesTheConditionAndNoTermsWhenItFails) {
  const RadiusCase& c = GetParam();
  EXPECT_EQ(CheckRadii(c.s), c.expected);
  if (c.expected != CondicionRadio::kCumple) {
    EXPECT_FALSE(FilletedTerms(c.s).has_value());
    EXPECT_FALSE(FilletedProperties(c.s).has_value());
    EXPECT_TRUE(FilletedOutlineOf(c.s).rings.empty());
  } else {
    EXPECT_TRUE(FilletedTerms(c.s).has_value());
  }
}

using C = CondicionRadio;
INSTANTIATE_TEST_SUITE_P(
    Radii, RadiusValidity,
    ::testing::Values(
        RadiusCase{Section(kSeccionI, 0.1, 0.2, 0.01, 0.006, -0.001), C::kRadioNoNegativo},
        RadiusCase{Section(kSeccionI, 0.1, 0.2, 0.01, 0.006, kNaN), C::kRadioNoNegativo},
        RadiusCase{Section(kSeccionI, 0.1, 0.2, 0.01, 0.006, 0.047), C::kCumple},  // (a - d)/2 exactly
        RadiusCase{Section(kSeccionI, 0.1, 0.2, 0.01, 0.006, 0.0471), C::kRadioCabe},
        RadiusCase{Section(kSeccionI, 0.3, 0.1, 0.03, 0.006, 0.021), C::kRadioCabe},  // web too short
        RadiusCase{Section(kSeccionT, 0.1, 0.05, 0.01, 0.006, 0.041), C::kRadioCabe},
        RadiusCase{Section(kSeccionU, 0.05, 0.2, 0.01, 0.006, 0.045), C::kRadioCabe},
        RadiusCase{Section(kSeccionL, 0.1, 0.1, 0.01, 0.01, 0.08, 0.011), C::kRadioCabe},  // toe > leg
        RadiusCase{Section(kSeccionL, 0.1, 0.1, 0.01, 0.01, 0.085, 0.006), C::kRadioCabe},  // root + toe > leg
        RadiusCase{Section(kSeccionL, 0.1, 0.1, 0.01, 0.01, 0.0, 0.005), C::kCumple},       // toes only
        RadiusCase{Section(kCajon, 0.1, 0.2, 0.005, 0.005, 0.051, 0), C::kRadioCabe},
        RadiusCase{Section(kCajon, 0.1, 0.2, 0.005, 0.005, 0.01, 0.046), C::kRadioCabe},
        RadiusCase{Section(kCajon, 0.1, 0.2, 0.05, 0.05, 0.01, 0.001), C::kRadioCabe},  // no hole to round
        // A large outer radius round a sharp inner corner cuts through the wall.
        RadiusCase{Section(kCajon, 0.1, 0.1, 0.005, 0.005, 0.04, 0), C::kEsquinaInterior},
        RadiusCase{Section(kCajon, 0.1, 0.1, 0.005, 0.005, 0.04, 0.035), C::kCumple},
        RadiusCase{Section(kDobleL, 0.1, 0.1, 0.01, 0.01, 0.02, -1), C::kRadioNoNegativo}));

// Each radius has its name and each failed condition its text.
TEST(FilletedSections, NamesAndTexts) {
  EXPECT_EQ(RadiusNameId(kSeccionI, 4), 15420);
  EXPECT_EQ(RadiusNameId(kSeccionI, 5), 15432);  // the flange slope
  EXPECT_EQ(RadiusNameId(kSeccionU, 5), 15432);
  EXPECT_EQ(RadiusNameId(kSeccionT, 5), 0);
  EXPECT_EQ(RadiusNameId(kSeccionL, 5), 15421);
  EXPECT_EQ(RadiusNameId(kCajon, 4), 15422);
  EXPECT_EQ(RadiusNameId(kCajon, 5), 15423);
  EXPECT_EQ(RadiusNameId(kDobleL, 4), 0);  // the gap
  EXPECT_EQ(RadiusNameId(kDobleL, 5), 15420);
  EXPECT_EQ(RadiusNameId(kTubular, 4), 0);
  for (int id : {15420, 15421, 15422, 15423, 15432}) EXPECT_FALSE(StringById(id).empty());
  EXPECT_EQ(CondicionRadioStringId(CondicionRadio::kCumple), 0);
  for (auto c : {CondicionRadio::kRadioNoNegativo, CondicionRadio::kRadioCabe, CondicionRadio::kEsquinaInterior,
                 CondicionRadio::kPendienteAla})
    EXPECT_FALSE(StringById(CondicionRadioStringId(c)).empty());
}

// The outline: rings closed as the sharp shape's, arcs where the radii are.
TEST(FilletedSections, OutlineDrawsQuarterArcs) {
  const TSeccion s = Section(kCajon, 0.1, 0.2, 0.008, 0.008, 0.02, 0.012);
  const SectionOutline o = FilletedOutlineOf(s, 8);
  ASSERT_EQ(o.rings.size(), 2u);
  EXPECT_FALSE(o.rings[0].hole);
  EXPECT_TRUE(o.rings[1].hole);
  EXPECT_EQ(o.rings[0].points.size(), 4u * 9);
  EXPECT_EQ(o.width, 0.1);
  EXPECT_EQ(o.height, 0.2);
  // Every outer point within the box and every arc point at ro from its centre.
  for (const auto& q : o.rings[0].points) {
    EXPECT_GE(q.y, -1e-15);
    EXPECT_LE(q.y, 0.1 + 1e-15);
    if (q.y < 0.02 && q.z < 0.02) {
      EXPECT_NEAR(std::hypot(q.y - 0.02, q.z - 0.02), 0.02, 1e-15);
    }
  }
  const auto m = polygon::Integrate(o.rings);
  EXPECT_GT(m.A, 0);
}

}  // namespace
}  // namespace zq
