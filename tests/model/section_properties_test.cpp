// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/section_properties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "model/section_outline.h"
#include "tests/model/polygon_integrator.h"
#include "resources/string_table.h"

namespace zq {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TSeccion Section(int32_t tipo, double a, double b = 0, double c = 0, double d = 0, double e = 0) {
  return TSeccion("", "", tipo, a, b, c, d, e);
}

::testing::AssertionResult Near(double actual, double expected, double relative, double scale = 0) {
  const double allowed = relative * std::max(std::fabs(expected), scale);
  if (std::fabs(actual - expected) <= allowed) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " differs from " << expected << " by "
                                       << (actual - expected) << " (allowed " << allowed << ")";
}

// ---- An independent integrator over the outline (polygon_integrator.h) ----

// Everything the polygon tells about a section.
struct Reference {
  double A, yG, zG, Iy, Iz, Iyz, Wply, Wplz, top, right;
};

Reference FromPolygon(const SectionOutline& outline) {
  const polygon::Reference p = polygon::FromRings(outline.rings);
  Reference r{p.A, p.yG, p.zG, p.Iy, p.Iz, p.Iyz, p.Wply, p.Wplz, 0, 0};
  for (const auto& ring : outline.rings)
    for (const auto& q : ring.points) {
      r.top = std::max(r.top, q.z);
      r.right = std::max(r.right, q.y);
    }
  return r;
}

bool IsRound(int32_t tipo) {
  return tipo == kCircular || tipo == kTubular || tipo == kEliptica || tipo == kElipticaHueca;
}

// Round boundaries: the polygon's error falls with the square of the
// segment length, so two polygons extrapolate to the curve.
Reference ReferenceFor(const TSeccion& s) {
  if (!IsRound(s.Tipo)) return FromPolygon(OutlineOf(s));
  const Reference coarse = FromPolygon(OutlineOf(s, 2048));
  const Reference fine = FromPolygon(OutlineOf(s, 4096));
  auto x = [](double c, double f) { return (4 * f - c) / 3; };
  Reference r;
  r.A = x(coarse.A, fine.A);
  r.yG = x(coarse.yG, fine.yG);
  r.zG = x(coarse.zG, fine.zG);
  r.Iy = x(coarse.Iy, fine.Iy);
  r.Iz = x(coarse.Iz, fine.Iz);
  r.Iyz = x(coarse.Iyz, fine.Iyz);
  r.Wply = x(coarse.Wply, fine.Wply);
  r.Wplz = x(coarse.Wplz, fine.Wplz);
  r.top = fine.top;  // a vertex lies on each extreme
  r.right = fine.right;
  return r;
}

// ---- An independent thin-walled model on the mid-lines of the walls ----

// A straight wall from p0 to p1 of thickness t. Walls are listed so that
// each starts where an earlier wall starts or ends.
struct Wall {
  OutlinePoint p0, p1;
  double t;
};

struct ThinWalled {
  double yS, zS, Iw;
};

// The sectorial coordinate about the origin along the walls (for a closed
// cell, less the circulating part), then its least-squares fit by
// a constant plus y and z: the residual is the principal sectorial
// coordinate, whose pole is the shear centre and whose square gives Iw.
ThinWalled SolveThinWalled(const std::vector<Wall>& walls, bool closedCell) {
  // Signed with the direction the cell is walked round.
  double psi = 0;
  if (closedCell) {
    double twiceArea = 0, lengthOverT = 0;
    for (const auto& w : walls) {
      twiceArea += w.p0.y * w.p1.z - w.p1.y * w.p0.z;
      lengthOverT += std::hypot(w.p1.y - w.p0.y, w.p1.z - w.p0.z) / w.t;
    }
    psi = twiceArea / lengthOverT;
  }
  struct Node {
    OutlinePoint p;
    double omega;
  };
  std::vector<Node> nodes;
  auto omegaAt = [&](OutlinePoint p) -> double {
    for (const auto& n : nodes)
      if (std::fabs(n.p.y - p.y) < 1e-15 && std::fabs(n.p.z - p.z) < 1e-15) return n.omega;
    nodes.push_back({p, 0});
    return 0;
  };
  struct Piece {
    Wall w;
    double o0, o1;
  };
  std::vector<Piece> pieces;
  for (const auto& w : walls) {
    const double o0 = omegaAt(w.p0);
    const double len = std::hypot(w.p1.y - w.p0.y, w.p1.z - w.p0.z);
    const double o1 = o0 + (w.p0.y * w.p1.z - w.p1.y * w.p0.z) - psi * len / w.t;
    bool known = false;
    for (const auto& n : nodes)
      if (std::fabs(n.p.y - w.p1.y) < 1e-15 && std::fabs(n.p.z - w.p1.z) < 1e-15) known = true;
    if (!known) nodes.push_back({w.p1, o1});
    pieces.push_back({w, o0, o1});
  }
  const int n = 3;  // a constant, y and z
  std::vector<std::vector<double>> m(n, std::vector<double>(n + 1, 0.0));
  for (const auto& piece : pieces) {
    const Wall& w = piece.w;
    const double len = std::hypot(w.p1.y - w.p0.y, w.p1.z - w.p0.z);
    // Simpson's rule is exact for the products of two linear functions.
    const double weights[] = {1, 4, 1};
    for (int k = 0; k < 3; ++k) {
      const double s = k / 2.0;
      const double y = w.p0.y + s * (w.p1.y - w.p0.y), z = w.p0.z + s * (w.p1.z - w.p0.z);
      const double omega = piece.o0 + s * (piece.o1 - piece.o0);
      std::vector<double> basis(n, 0.0);
      basis[0] = 1;
      basis[1] = y;
      basis[2] = z;
      const double weight = weights[k] * w.t * len / 6;
      for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) m[i][j] += weight * basis[i] * basis[j];
        m[i][n] += weight * basis[i] * omega;
      }
    }
  }
  // Gaussian elimination with partial pivoting.
  for (int col = 0; col < n; ++col) {
    int pivot = col;
    for (int r = col + 1; r < n; ++r)
      if (std::fabs(m[r][col]) > std::fabs(m[pivot][col])) pivot = r;
    std::swap(m[col], m[pivot]);
    for (int r = 0; r < n; ++r) {
      if (r == col) continue;
      const double f = m[r][col] / m[col][col];
      for (int k = col; k <= n; ++k) m[r][k] -= f * m[col][k];
    }
  }
  std::vector<double> coef(n);
  for (int i = 0; i < n; ++i) coef[i] = m[i][n] / m[i][i];
  double iw = 0;
  for (const auto& piece : pieces) {
    const Wall& w = piece.w;
    const double len = std::hypot(w.p1.y - w.p0.y, w.p1.z - w.p0.z);
    auto residual = [&](double s) {
      const double y = w.p0.y + s * (w.p1.y - w.p0.y), z = w.p0.z + s * (w.p1.z - w.p0.z);
      const double omega = piece.o0 + s * (piece.o1 - piece.o0);
      return omega - coef[0] - coef[1] * y - coef[2] * z;
    };
    const double r0 = residual(0), rm = residual(0.5), r1 = residual(1);
    iw += w.t * len / 6 * (r0 * r0 + 4 * rm * rm + r1 * r1);
  }
  return {coef[2], -coef[1], iw};
}

// The mid-lines of the walls of the thin-walled types.
std::vector<Wall> MidLines(const TSeccion& s, bool* closed) {
  const double a = s.a, b = s.b, c = s.c, d = s.d, e = s.e;
  const double top = b - c / 2;
  *closed = false;
  switch (s.Tipo) {
    case kSeccionT:
      return {{{a / 2, top}, {0, top}, c}, {{a / 2, top}, {a, top}, c}, {{a / 2, top}, {a / 2, 0}, d}};
    case kSeccionL: return {{{d / 2, top}, {a, top}, c}, {{d / 2, top}, {d / 2, 0}, d}};
    case kSeccionI:
      return {{{a / 2, c / 2}, {a / 2, top}, d},
              {{a / 2, c / 2}, {0, c / 2}, c},
              {{a / 2, c / 2}, {a, c / 2}, c},
              {{a / 2, top}, {0, top}, c},
              {{a / 2, top}, {a, top}, c}};
    case kSeccionU:
      return {
          {{d / 2, c / 2}, {d / 2, top}, d}, {{d / 2, c / 2}, {a, c / 2}, c}, {{d / 2, top}, {a, top}, c}};
    case kCajon:
      *closed = true;
      return {{{d / 2, c / 2}, {a - d / 2, c / 2}, c},
              {{a - d / 2, c / 2}, {a - d / 2, top}, d},
              {{a - d / 2, top}, {d / 2, top}, c},
              {{d / 2, top}, {d / 2, c / 2}, d}};
    case kDobleL: {
      // The pair acting together: the T whose web is the two vertical legs.
      const double middle = a + e / 2;
      return {{{middle, top}, {0, top}, c},
              {{middle, top}, {2 * a + e, top}, c},
              {{middle, top}, {middle, 0}, 2 * d}};
    }
    default: return {};
  }
}

// ---- Random valid dimensions of every type ----

TSeccion RandomSection(int32_t tipo, std::mt19937& random) {
  std::uniform_real_distribution<double> u(0, 1);
  const double a = 0.05 + 0.5 * u(random), b = 0.05 + 0.6 * u(random);
  const double c = b * (0.02 + 0.43 * u(random));  // leaves a web between two flanges
  const double d = a * (0.02 + 0.9 * u(random));
  // The gap of the double types; a radius of 0 (sharp corners) for the rest.
  const bool gap = tipo == kDobleUTipoI || tipo == kDobleUTipoII || tipo == kDobleL;
  const double e = !gap || u(random) < 0.2 ? 0 : 0.2 * u(random);
  switch (tipo) {
    case kCajon: return Section(tipo, a, b, c, std::min(d, a / 2 * 0.98));
    case kTubular: return Section(tipo, a, a * (0.01 + 0.48 * u(random)));
    case kElipticaHueca: return Section(tipo, a, b, std::min(a, b) * (0.01 + 0.48 * u(random)));
    default: return Section(tipo, a, b, c, d, e);
  }
}

class RandomSections : public ::testing::TestWithParam<int32_t> {};

TEST_P(RandomSections, AgreeWithTheStoredTermsToTheLastDigits) {
  std::mt19937 random(100 + GetParam());
  for (int i = 0; i < 200; ++i) {
    const TSeccion dims = RandomSection(GetParam(), random);
    TSeccion s = dims;
    CalcularCentro(s);
    CalcularTerminos(s, 7.85);
    const auto p = ComputeSectionProperties(dims);
    ASSERT_TRUE(p) << "a=" << dims.a << " b=" << dims.b << " c=" << dims.c << " d=" << dims.d;
    EXPECT_TRUE(Near(p->A, s.A, 1e-14));
    EXPECT_TRUE(Near(p->Iy, s.Iy, 1e-14));
    EXPECT_TRUE(Near(p->Iz, s.Iz, 1e-14));
    EXPECT_TRUE(Near(p->yG, s.yG, 1e-14));
    EXPECT_TRUE(Near(p->zG, s.zG, 1e-14));
    EXPECT_TRUE(Near(std::min(p->Wely_sup, p->Wely_inf), s.Wy, 1e-14));
    EXPECT_TRUE(Near(std::min(p->Welz_izq, p->Welz_der), s.Wz, 1e-14));
  }
}

TEST_P(RandomSections, MatchAnIndependentIntegrationOverTheOutline) {
  std::mt19937 random(200 + GetParam());
  const int count = IsRound(GetParam()) ? 4 : 40;
  for (int i = 0; i < count; ++i) {
    const TSeccion dims = RandomSection(GetParam(), random);
    SCOPED_TRACE(::testing::Message() << "a=" << dims.a << " b=" << dims.b << " c=" << dims.c
                                      << " d=" << dims.d << " e=" << dims.e);
    const auto p = ComputeSectionProperties(dims);
    ASSERT_TRUE(p);
    const Reference r = ReferenceFor(dims);
    const double size = std::max(r.top, r.right);
    const double inertia = std::max(r.Iy, r.Iz);
    EXPECT_TRUE(Near(p->A, r.A, 1e-9));
    EXPECT_TRUE(Near(p->yG, r.yG, 1e-9, size));
    EXPECT_TRUE(Near(p->zG, r.zG, 1e-9, size));
    EXPECT_TRUE(Near(p->Iy, r.Iy, 1e-9));
    EXPECT_TRUE(Near(p->Iz, r.Iz, 1e-9));
    EXPECT_TRUE(Near(p->Iyz, r.Iyz, 1e-9, inertia));
    EXPECT_TRUE(Near(p->Wely_sup, r.Iy / (r.top - r.zG), 1e-9));
    EXPECT_TRUE(Near(p->Wely_inf, r.Iy / r.zG, 1e-9));
    EXPECT_TRUE(Near(p->Welz_izq, r.Iz / r.yG, 1e-9));
    EXPECT_TRUE(Near(p->Welz_der, r.Iz / (r.right - r.yG), 1e-9));
    EXPECT_TRUE(Near(p->Wply, r.Wply, 1e-9));
    EXPECT_TRUE(Near(p->Wplz, r.Wplz, 1e-9));
    EXPECT_TRUE(Near(p->iy, std::sqrt(r.Iy / r.A), 1e-9));
    EXPECT_TRUE(Near(p->iz, std::sqrt(r.Iz / r.A), 1e-9));

    // u and v: the second moment about u (the integral of the distance
    // from u squared) is the larger one, and the product about them is 0.
    const double cs = std::cos(p->alfa), sn = std::sin(p->alfa);
    const double aboutU = r.Iy * cs * cs + r.Iz * sn * sn - 2 * r.Iyz * sn * cs;
    const double aboutV = r.Iy * sn * sn + r.Iz * cs * cs + 2 * r.Iyz * sn * cs;
    const double product = (r.Iy - r.Iz) * sn * cs + r.Iyz * (cs * cs - sn * sn);
    EXPECT_TRUE(Near(p->Iu, aboutU, 1e-9));
    EXPECT_TRUE(Near(p->Iv, aboutV, 1e-9));
    EXPECT_TRUE(Near(product, 0, 1e-9, inertia));
    EXPECT_GE(p->Iu, p->Iv);
    EXPECT_GT(p->alfa, -kPi / 2);
    EXPECT_LE(p->alfa, kPi / 2);
    EXPECT_TRUE(Near(p->iu, std::sqrt(aboutU / r.A), 1e-9));
    EXPECT_TRUE(Near(p->iv, std::sqrt(aboutV / r.A), 1e-9));

    bool closed = false;
    const std::vector<Wall> walls = MidLines(dims, &closed);
    if (!walls.empty()) {
      const ThinWalled t = SolveThinWalled(walls, closed);
      const double warpScale = inertia * size * size;
      EXPECT_TRUE(Near(p->yS, t.yS, 1e-9, size));
      EXPECT_TRUE(Near(p->zS, t.zS, 1e-9, size));
      if (dims.Tipo != kDobleL) {
        ASSERT_TRUE(p->Iw);
        EXPECT_TRUE(Near(*p->Iw, t.Iw, 1e-9, 1e-9 * warpScale));
      }
    } else {
      // Doubly symmetric, solid or round: the shear centre is the centroid.
      EXPECT_TRUE(Near(p->yS, r.yG, 1e-9, size));
      EXPECT_TRUE(Near(p->zS, r.zG, 1e-9, size));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryType, RandomSections, ::testing::Range(1, 14),
                         [](const auto& info) { return "Tipo" + std::to_string(info.param); });

// ---- Published values ----

TEST(SectionProperties, ISectionPlasticModulusIsTheFlangeAndWebSum) {
  // 100 x 200 mm, flanges 8.5 mm, web 5.6 mm.
  const double b = 0.1, h = 0.2, tf = 0.0085, tw = 0.0056;
  const auto p = ComputeSectionProperties(Section(kSeccionI, b, h, tf, tw));
  ASSERT_TRUE(p);
  EXPECT_DOUBLE_EQ(p->Wply, b * tf * (h - tf) + tw * (h - 2 * tf) * (h - 2 * tf) / 4);
  EXPECT_DOUBLE_EQ(p->Wplz, 2 * tf * b * b / 4 + (h - 2 * tf) * tw * tw / 4);
  EXPECT_DOUBLE_EQ(*p->Iw, tf * b * b * b * (h - tf) * (h - tf) / 24);
  EXPECT_DOUBLE_EQ(p->yS, 0.05);
  EXPECT_DOUBLE_EQ(p->zS, 0.1);
}

TEST(SectionProperties, TubePlasticModulus) {
  const double D = 0.1683, t = 0.005, d = D - 2 * t;
  const auto p = ComputeSectionProperties(Section(kTubular, D, t));
  ASSERT_TRUE(p);
  EXPECT_DOUBLE_EQ(p->Wply, (D * D * D - d * d * d) / 6);
  EXPECT_DOUBLE_EQ(p->Wplz, p->Wply);
  EXPECT_EQ(p->Iw, 0.0);
}

TEST(SectionProperties, EqualAngleWithSharpCorners) {
  // L 100 x 100 x 10: principal moments 286.58 and 73.43 cm4, u at -45 degrees.
  const auto p = ComputeSectionProperties(Section(kSeccionL, 0.1, 0.1, 0.01, 0.01));
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->Iu / kFactorInertia, 286.58, 0.005);
  EXPECT_NEAR(p->Iv / kFactorInertia, 73.43, 0.005);
  EXPECT_DOUBLE_EQ(p->alfa, -kPi / 4);
  EXPECT_GT(p->Iyz, 0);
  EXPECT_DOUBLE_EQ(p->yS, 0.005);
  EXPECT_DOUBLE_EQ(p->zS, 0.095);
  EXPECT_EQ(p->Iw, 0.0);
  EXPECT_NEAR(p->iv / kFactorLength, std::sqrt(73.4254 / 19), 1e-4);
}

TEST(SectionProperties, ChannelShearCentreAndWarpingFromTheMidLines) {
  // UPN 200 with its mean flange thickness: h = 188.5 mm, bf = 70.75 mm.
  const double a = 0.075, b = 0.2, c = 0.0115, d = 0.0085;
  const auto p = ComputeSectionProperties(Section(kSeccionU, a, b, c, d));
  ASSERT_TRUE(p);
  const double h = b - c, bf = a - d / 2;
  const double e = 3 * bf * bf * c / (6 * bf * c + h * d);
  EXPECT_DOUBLE_EQ(p->yS, d / 2 - e);
  EXPECT_LT(p->yS, 0);  // outside the web
  EXPECT_DOUBLE_EQ(p->zS, b / 2);
  EXPECT_DOUBLE_EQ(*p->Iw, c * bf * bf * bf * h * h / 12 * (3 * bf * c + 2 * h * d) / (6 * bf * c + h * d));
}

TEST(SectionProperties, PrincipalAxesOfSymmetricSections) {
  // Wider than deep: u is the vertical axis.
  const auto flat = ComputeSectionProperties(Section(kRectangular, 0.3, 0.2));
  ASSERT_TRUE(flat);
  EXPECT_EQ(flat->Iyz, 0);
  EXPECT_EQ(flat->alfa, kPi / 2);
  EXPECT_EQ(flat->Iu, flat->Iz);
  EXPECT_EQ(flat->Iv, flat->Iy);
  const auto deep = ComputeSectionProperties(Section(kRectangular, 0.2, 0.3));
  EXPECT_EQ(deep->alfa, 0);
  EXPECT_FALSE(std::signbit(deep->alfa));
  // An angle whose legs are equally wide is a plain rectangle.
  const auto bar = ComputeSectionProperties(Section(kSeccionL, 0.01, 0.2, 0.01, 0.01));
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->Iyz, 0);
  EXPECT_EQ(bar->alfa, 0);
  EXPECT_FALSE(std::signbit(bar->alfa));
  const auto round = ComputeSectionProperties(Section(kCircular, 0.1));
  EXPECT_EQ(round->alfa, 0);
  EXPECT_EQ(round->Iu, round->Iv);
  // An angle with the longer leg upright: u leans towards the horizontal.
  const auto tall = ComputeSectionProperties(Section(kSeccionL, 0.1, 0.2, 0.01, 0.01));
  EXPECT_LT(tall->alfa, 0);
  EXPECT_GT(tall->alfa, -kPi / 4);
}

TEST(SectionProperties, BoxWarpsUnlessItsWallsAreInProportion) {
  // A square box of one thickness does not warp; a deeper one does.
  const double a = 0.2, b = 0.3, c = 0.01, d = 0.01;
  const auto square = ComputeSectionProperties(Section(kCajon, 0.2, 0.2, 0.01, 0.01));
  ASSERT_TRUE(square && square->Iw);
  EXPECT_EQ(*square->Iw, 0);
  const auto plain = ComputeSectionProperties(Section(kCajon, a, b, c, d));
  ASSERT_TRUE(plain && plain->Iw);
  EXPECT_GT(*plain->Iw, 0);
  // Walls meeting in the middle fill the box: a solid rectangle, no cell.
  const auto full = ComputeSectionProperties(Section(kCajon, 0.2, 0.3, 0.01, 0.1));
  ASSERT_TRUE(full);
  EXPECT_FALSE(full->Iw);
  EXPECT_DOUBLE_EQ(full->Wply, 0.2 * 0.3 * 0.3 / 4);
  EXPECT_DOUBLE_EQ(full->Wplz, 0.3 * 0.2 * 0.2 / 4);
}

TEST(SectionProperties, DoubleSectionsHaveNoWarpingConstant) {
  for (int32_t tipo : {kDobleUTipoI, kDobleUTipoII, kDobleL}) {
    const auto p = ComputeSectionProperties(Section(tipo, 0.1, 0.3, 0.02, 0.01, 0.02));
    ASSERT_TRUE(p) << tipo;
    EXPECT_FALSE(p->Iw) << tipo;
    EXPECT_EQ(p->yS, 0.11) << tipo;
    EXPECT_EQ(p->Iyz, 0) << tipo;
    EXPECT_FALSE(PropertyValue(*p, kPropertyCount - 1)) << tipo;
  }
}

TEST(SectionProperties, StoredCentroidAndTermsAreIgnored) {
  TSeccion s = Section(kSeccionT, 0.2, 0.3, 0.02, 0.01);
  const auto fresh = ComputeSectionProperties(s);
  s.yG = s.zG = 0;  // as read from a text file
  s.Iy = s.A = 12345;
  s.f = 3;  // not used by the type
  const auto stale = ComputeSectionProperties(s);
  ASSERT_TRUE(fresh && stale);
  EXPECT_EQ(stale->zG, fresh->zG);
  EXPECT_EQ(stale->Wely_inf, fresh->Wely_inf);
  EXPECT_DOUBLE_EQ(stale->A, 0.0068);
}

// ---- Degenerate input ----

struct InvalidCase {
  const char* name;
  int32_t tipo;
  double a, b, c, d, e;
  friend void PrintTo(const InvalidCase& k, std::ostream* os) { *os << k.name; }
};

class Invalid : public ::testing::TestWithParam<InvalidCase> {};

TEST_P(Invalid, GivesNoPropertiesAndNoOutline) {
  const auto& k = GetParam();
  const TSeccion s = Section(k.tipo, k.a, k.b, k.c, k.d, k.e);
  EXPECT_FALSE(ComputeSectionProperties(s));
  EXPECT_TRUE(OutlineOf(s).rings.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Invalid,
    ::testing::Values(InvalidCase{"Generic", kGenerica, 0.2, 0.3, 0, 0, 0},
                      InvalidCase{"UnknownType", 14, 0.2, 0.3, 0.01, 0.01, 0},
                      InvalidCase{"NegativeType", -1, 0.2, 0.3, 0.01, 0.01, 0},
                      InvalidCase{"ZeroDepth", kRectangular, 0.2, 0, 0, 0, 0},
                      InvalidCase{"NegativeWidth", kRectangular, -0.2, 0.3, 0, 0, 0},
                      InvalidCase{"NaNWidth", kRectangular, kNaN, 0.3, 0, 0, 0},
                      InvalidCase{"InfiniteDepth", kEliptica, 0.2, kInf, 0, 0, 0},
                      InvalidCase{"HugeRectangle", kRectangular, 1e100, 1e100, 0, 0, 0},
                      InvalidCase{"TinyCircle", kCircular, 1e-80, 0, 0, 0, 0},
                      InvalidCase{"HugeAngle", kSeccionL, 1e80, 1e80, 1e79, 1e79, 0},
                      InvalidCase{"TeeWithoutWeb", kSeccionT, 0.2, 0.02, 0.02, 0.01, 0},
                      InvalidCase{"IWithFlangesMeeting", kSeccionI, 0.2, 0.04, 0.02, 0.01, 0},
                      InvalidCase{"IWebWiderThanFlanges", kSeccionI, 0.1, 0.3, 0.01, 0.12, 0},
                      InvalidCase{"ChannelNaNWeb", kSeccionU, 0.1, 0.3, 0.01, kNaN, 0},
                      InvalidCase{"TubeWallAtCentre", kTubular, 0.2, 0.1, 0, 0, 0},
                      InvalidCase{"BoxWallsCrossing", kCajon, 0.2, 0.3, 0.01, 0.11, 0},
                      InvalidCase{"HollowEllipseNoHole", kElipticaHueca, 0.2, 0.1, 0.05, 0, 0},
                      InvalidCase{"DoubleNegativeGap", kDobleUTipoI, 0.1, 0.3, 0.02, 0.01, -0.01},
                      InvalidCase{"DoubleNaNGap", kDobleL, 0.1, 0.1, 0.01, 0.01, kNaN},
                      InvalidCase{"DoubleInfiniteGap", kDobleUTipoII, 0.1, 0.3, 0.02, 0.01, kInf}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SectionProperties, EveryPropertyHasAKeyALabelAndAUnit) {
  const auto p = ComputeSectionProperties(Section(kSeccionU, 0.1, 0.3, 0.02, 0.01));
  ASSERT_TRUE(p);
  const auto& fields = PropertyFields();
  EXPECT_STREQ(fields[0].key, "yG");
  EXPECT_STREQ(fields[11].key, "alfa");
  EXPECT_STREQ(fields[kPropertyCount - 1].key, "Iw");
  EXPECT_EQ(PropertyValue(*p, 11), p->alfa);
  EXPECT_EQ(PropertyValue(*p, kPropertyCount - 1), p->Iw);
  EXPECT_FALSE(PropertyValue(*p, kPropertyCount));
  // Each label names its value ("Wely_sup" as "Wely sup (cm\xB3)").
  EXPECT_EQ(StringById(kPropertiesCaptionId), "Propiedades");
  for (const PropertyField& field : fields) {
    std::string name = field.key;
    std::replace(name.begin(), name.end(), '_', ' ');
    EXPECT_EQ(StringById(field.labelId).rfind(name + " (", 0), 0u) << field.key;
  }
  EXPECT_EQ(StringById(fields[11].labelId), "alfa (\xB0)");
  EXPECT_EQ(StringById(fields[kPropertyCount - 1].labelId), "Iw (cm6)");
  EXPECT_DOUBLE_EQ(ShownPropertyValue(kPi / 4, Quantity::kAngle), 45);
  EXPECT_DOUBLE_EQ(ShownPropertyValue(2e-12, Quantity::kWarping), 2);
  EXPECT_DOUBLE_EQ(ShownPropertyValue(3e-6, Quantity::kModulus), 3);
}

}  // namespace
}  // namespace zq
