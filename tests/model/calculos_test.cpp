// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "model/seccion.h"
#include "model/shape_types.h"

namespace zq {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// True when actual rounds to expected at the given significant digits
// (within half a unit of the last digit shown).
::testing::AssertionResult SameDigits(double actual, double expected, int digits) {
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - digits + 1);
  if (std::fabs(actual - expected) <= 0.5 * unit * (1 + 1e-9)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not " << expected << " to " << digits
                                       << " digits";
}

// The twenty numbers of a section, in record order.
double TSeccion::*const kNumbers[] = {
    &TSeccion::a,  &TSeccion::b,  &TSeccion::c,  &TSeccion::d,   &TSeccion::e,
    &TSeccion::f,  &TSeccion::g,  &TSeccion::h,  &TSeccion::A,   &TSeccion::Avy,
    &TSeccion::Avz, &TSeccion::It, &TSeccion::Iy, &TSeccion::Iz, &TSeccion::Wt,
    &TSeccion::Wy, &TSeccion::Wz, &TSeccion::p,  &TSeccion::yG,  &TSeccion::zG};

TSeccion Section(int32_t tipo, double a, double b = 0, double c = 0, double d = 0, double e = 0) {
  return TSeccion("", "", tipo, a, b, c, d, e);
}

// ---- Centroid ----

struct CentroCase {
  const char* name;
  int32_t tipo;
  double a, b, c, d, e;
  bool writes;      // false: the centroid keeps its previous value
  double yG, zG;    // when written
  double tolerance; // half a unit of the last decimal given
  friend void PrintTo(const CentroCase& k, std::ostream* os) { *os << k.name; }
};

// Everything but the centroid, byte for byte (NaN included).
std::vector<unsigned char> WithoutCentroid(const TSeccion& s) {
  std::vector<unsigned char> image(kSeccionImageSize);
  EncodeSeccion(s, image.data());
  image.resize(190);
  return image;
}

class Centro : public ::testing::TestWithParam<CentroCase> {};

TEST_P(Centro, WritesTheCentroidOnlyForAPossibleShape) {
  const auto& k = GetParam();
  TSeccion s = Section(k.tipo, k.a, k.b, k.c, k.d, k.e);
  s.A = 1;
  s.Iy = 2;
  s.p = 3;
  s.yG = -7;
  s.zG = -9;
  const TSeccion before = s;
  CalcularCentro(s);
  EXPECT_EQ(WithoutCentroid(s), WithoutCentroid(before));
  if (k.writes) {
    EXPECT_NEAR(s.yG, k.yG, k.tolerance);
    EXPECT_NEAR(s.zG, k.zG, k.tolerance);
  } else {
    EXPECT_EQ(s.yG, -7);
    EXPECT_EQ(s.zG, -9);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Centro,
    ::testing::Values(
        CentroCase{"Rectangular", 1, 0.2, 0.3, 0, 0, 0, true, 0.1, 0.15, 1e-15},
        CentroCase{"SeccionT", 2, 0.2, 0.3, 0.02, 0.01, 0, true, 0.1, 0.2282353, 5e-8},
        CentroCase{"SeccionL", 3, 0.1, 0.1, 0.01, 0.01, 0, true, 0.0286842, 0.0713158, 5e-8},
        CentroCase{"SeccionU", 8, 0.1, 0.3, 0.02, 0.01, 0, true, 0.0322727, 0.15, 5e-8},
        CentroCase{"DobleL", 13, 0.1, 0.1, 0.01, 0.01, 0.02, true, 0.11, 0.0713158, 5e-8},
        CentroCase{"DobleLNegativeGap", 13, 0.1, 0.1, 0.01, 0.01, -0.01, false, 0, 0, 0},
        CentroCase{"DobleLNoGap", 13, 0.1, 0.1, 0.01, 0.01, 0, true, 0.1, 0.0713158, 5e-8},
        CentroCase{"GenericaWithoutWidth", 0, 0, 0.5, 0, 0, 0, true, 0.01, 0.01, 1e-15},
        CentroCase{"Generica", 0, 0.4, 0.2, 0, 0, 0, true, 0.2, 0.1, 1e-15},
        CentroCase{"TubularHalfWall", 7, 0.2, 0.1, 0, 0, 0, false, 0, 0, 0},
        CentroCase{"Tubular", 7, 0.2, 0.099, 0, 0, 0, true, 0.1, 0.1, 1e-15},
        CentroCase{"CajonWallsMeet", 4, 0.2, 0.3, 0.15, 0.1, 0, true, 0.1, 0.15, 1e-15},
        CentroCase{"CajonWallsCross", 4, 0.2, 0.3, 0.151, 0.1, 0, false, 0, 0, 0},
        CentroCase{"SeccionI", 5, 0.1, 0.2, 0.01, 0.006, 0, true, 0.05, 0.1, 1e-15},
        CentroCase{"DobleUTipoII", 12, 0.1, 0.3, 0.02, 0.01, 0.02, true, 0.11, 0.15, 1e-15},
        CentroCase{"NaNWidth", 1, kNaN, 0.3, 0, 0, 0, false, 0, 0, 0},
        CentroCase{"NaNGap", 11, 0.1, 0.3, 0.02, 0.01, kNaN, false, 0, 0, 0},
        CentroCase{"Code14", 14, 0.2, 0.3, 0, 0, 0, false, 0, 0, 0},
        CentroCase{"CodeMinus1", -1, 0.2, 0.3, 0, 0, 0, false, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Terms ----

struct Term {
  double TSeccion::*field;
  double value;
};

struct TermCase {
  const char* name;
  int32_t tipo;
  double a, b, c, d, e;
  std::vector<Term> expected;  // to 9 significant digits
  friend void PrintTo(const TermCase& k, std::ostream* os) { *os << k.name; }
};

class Terminos : public ::testing::TestWithParam<TermCase> {};

TEST_P(Terminos, MatchTheWorkedExamples) {
  const auto& k = GetParam();
  TSeccion s = Section(k.tipo, k.a, k.b, k.c, k.d, k.e);
  CalcularCentro(s);
  CalcularTerminos(s, 7.85);
  const char* names[] = {"A", "Avy", "Avz", "It", "Iy", "Iz", "Wt", "Wy", "Wz", "p"};
  double TSeccion::*fields[] = {&TSeccion::A,  &TSeccion::Avy, &TSeccion::Avz, &TSeccion::It,
                                &TSeccion::Iy, &TSeccion::Iz,  &TSeccion::Wt,  &TSeccion::Wy,
                                &TSeccion::Wz, &TSeccion::p};
  for (const Term& t : k.expected) {
    const char* name = "?";
    for (int i = 0; i < 10; ++i)
      if (fields[i] == t.field) name = names[i];
    EXPECT_TRUE(SameDigits(s.*t.field, t.value, 9)) << name;
  }
}

using S = TSeccion;
INSTANTIATE_TEST_SUITE_P(
    Cases, Terminos,
    ::testing::Values(
        TermCase{"Rectangular", 1, 0.2, 0.3, 0, 0, 0,
                 {{&S::A, 0.06}, {&S::Avy, 0.06}, {&S::Avz, 0.06}, {&S::Iy, 0.00045},
                  {&S::Iz, 0.0002}, {&S::It, 0.000469530864}, {&S::Wt, 0.00285714286},
                  {&S::Wy, 0.003}, {&S::Wz, 0.002}, {&S::p, 0.471}}},
        TermCase{"SeccionT", 2, 0.2, 0.3, 0.02, 0.01, 0,
                 {{&S::A, 0.0068}, {&S::Avy, 0.003}, {&S::Avz, 0.004}, {&S::It, 6.07310099e-07},
                  {&S::Iy, 5.54854902e-05}, {&S::Iz, 1.33566667e-05}, {&S::Wt, 2.86453515e-05},
                  {&S::Wy, 0.000243106529}, {&S::Wz, 0.000133566667}, {&S::p, 0.05338}}},
        TermCase{"SeccionL", 3, 0.1, 0.1, 0.01, 0.01, 0,
                 {{&S::A, 0.0019}, {&S::Avy, 0.001}, {&S::Avz, 0.001}, {&S::It, 6.15021405e-08},
                  {&S::Iy, 1.80004386e-06}, {&S::Iz, 1.80004386e-06}, {&S::Wt, 5.2638936e-06},
                  {&S::Wy, 2.52404674e-05}, {&S::Wz, 2.52404674e-05}, {&S::p, 0.014915}}},
        TermCase{"Cajon", 4, 0.2, 0.3, 0.01, 0.02, 0,
                 {{&S::A, 0.0152}, {&S::Avy, 0.00912}, {&S::Avz, 0.00608},
                  {&S::It, 0.000167682462}, {&S::Iy, 0.000157306667}, {&S::Iz, 0.000104426667},
                  {&S::Wt, 0.002088}, {&S::Wy, 0.00104871111}, {&S::Wz, 0.00104426667}}},
        TermCase{"SeccionI", 5, 0.1, 0.2, 0.01, 0.006, 0,
                 {{&S::A, 0.00308}, {&S::Avy, 0.00108}, {&S::Avz, 0.002}, {&S::It, 7.79675486e-08},
                  {&S::Iy, 2.09826667e-05}, {&S::Iz, 1.66990667e-06}, {&S::Wt, 7.15856606e-06},
                  {&S::Wy, 0.000209826667}, {&S::Wz, 3.33981333e-05}}},
        TermCase{"Circular", 6, 0.1, 0, 0, 0, 0,
                 {{&S::A, 0.00785398163}, {&S::It, 9.81747704e-06}, {&S::Iy, 4.90873852e-06},
                  {&S::Iz, 4.90873852e-06}, {&S::Wt, 0.000196349541}, {&S::Wy, 9.81747704e-05},
                  {&S::Wz, 9.81747704e-05}}},
        TermCase{"Tubular", 7, 0.1, 0.005, 0, 0, 0,
                 {{&S::A, 0.00149225651}, {&S::Avy, 0.00095}, {&S::Avz, 0.00095},
                  {&S::It, 3.37623035e-06}, {&S::Iy, 1.68811518e-06}, {&S::Iz, 1.68811518e-06},
                  {&S::Wt, 6.75246071e-05}, {&S::Wy, 3.37623035e-05}, {&S::Wz, 3.37623035e-05}}},
        TermCase{"SeccionU", 8, 0.1, 0.3, 0.02, 0.01, 0,
                 {{&S::A, 0.0066}, {&S::Avy, 0.0026}, {&S::Avz, 0.004}, {&S::It, 5.6190896e-07},
                  {&S::Iy, 9.318e-05}, {&S::Iz, 6.54590909e-06}, {&S::Wt, 2.81495383e-05},
                  {&S::Wy, 0.0006212}, {&S::Wz, 9.66510067e-05}}},
        TermCase{"Eliptica", 9, 0.2, 0.1, 0, 0, 0,
                 {{&S::A, 0.0157079633}, {&S::It, 3.14159265e-05}, {&S::Iy, 9.81747704e-06},
                  {&S::Iz, 3.92699082e-05}, {&S::Wt, 0.000392699082}, {&S::Wy, 0.000196349541},
                  {&S::Wz, 0.000392699082}}},
        TermCase{"ElipticaHueca", 10, 0.2, 0.1, 0.01, 0, 0,
                 {{&S::A, 0.00439822972}, {&S::Avy, 0.0028}, {&S::Avz, 0.0028},
                  {&S::It, 1.63051897e-05}, {&S::Iy, 5.29358362e-06}, {&S::Iz, 1.63676977e-05},
                  {&S::Wt, 0.000203814872}, {&S::Wy, 0.000105871672}, {&S::Wz, 0.000163676977}}},
        TermCase{"DobleUTipoI", 11, 0.1, 0.3, 0.02, 0.01, 0.02,
                 {{&S::A, 0.0132}, {&S::Avy, 0.0052}, {&S::It, 1.12381792e-06},
                  {&S::Iy, 0.00018636}, {&S::Wt, 5.62990766e-05}, {&S::Wy, 0.0012424},
                  {&S::Iz, 3.668e-05}, {&S::Avz, 0.00966301075}, {&S::Wz, 0.000333454545}}},
        TermCase{"DobleUTipoII", 12, 0.1, 0.3, 0.02, 0.01, 0.02,
                 {{&S::A, 0.0132}, {&S::Avy, 0.0052}, {&S::It, 1.12381792e-06},
                  {&S::Iy, 0.00018636}, {&S::Wt, 5.62990766e-05}, {&S::Wy, 0.0012424},
                  {&S::Iz, 9.284e-05}, {&S::Avz, 0.00723898635}, {&S::Wz, 0.000844}}},
        TermCase{"DobleL", 13, 0.1, 0.1, 0.01, 0.01, 0.02,
                 {{&S::A, 0.0038}, {&S::Avy, 0.002}, {&S::Avz, 0.00158746439},
                  {&S::It, 1.23004281e-07}, {&S::Iy, 3.60008772e-06}, {&S::Iz, 9.28666667e-06},
                  {&S::Wt, 1.05277872e-05}, {&S::Wy, 5.04809348e-05}, {&S::Wz, 8.44242424e-05}}}),
    [](const auto& info) { return std::string(info.param.name); });

// An ellipse standing upright (b > a) is the lying one turned a quarter: the
// same torsion constant and torsional modulus, the second moments swapped.
// Wt is taken at the ends of the minor axis whichever of a and b it is.
TEST(TerminosEllipse, StandingUprightTwistsLikeLyingDown) {
  for (int32_t tipo : {kEliptica, kElipticaHueca}) {
    TSeccion lying = Section(tipo, 0.2, 0.1, 0.01, 0);
    TSeccion standing = Section(tipo, 0.1, 0.2, 0.01, 0);
    CalcularTerminos(lying, 7.85);
    CalcularTerminos(standing, 7.85);
    EXPECT_DOUBLE_EQ(standing.It, lying.It) << tipo;
    EXPECT_DOUBLE_EQ(standing.Wt, lying.Wt) << tipo;
    EXPECT_DOUBLE_EQ(standing.Iy, lying.Iz) << tipo;
  }
  // The solid one: pi/16 times the major axis times the minor axis squared,
  // the largest stress 2T/(pi a b^2) at the ends of the minor axis for
  // semi-axes a >= b (Roark's Formulas for Stress and Strain, Table 10.7,
  // case 2): full axes 0.1 and 0.2 give pi/16 * 0.2 * 0.01.
  TSeccion standing = Section(kEliptica, 0.1, 0.2, 0, 0);
  CalcularTerminos(standing, 7.85);
  EXPECT_TRUE(SameDigits(standing.Wt, 0.000392699082, 9));
}

TEST(TerminosCentroid, TReadsTheStoredCentroid) {
  TSeccion t = Section(2, 0.2, 0.3, 0.02, 0.01);
  CalcularTerminos(t, 7.85);
  EXPECT_EQ(t.Wy, t.Iy / 0.3);  // never computed: max(0, b)
  CalcularCentro(t);
  CalcularTerminos(t, 7.85);
  EXPECT_TRUE(SameDigits(t.Wy, 0.000243106529, 9));
  EXPECT_EQ(t.yG, 0.1);  // the centroid is only read
}

TEST(TerminosFailing, ZeroesUnusedDimensionsAndAllTerms) {
  TSeccion s("", "", 1, 0.2, 0, 5, 6, 7, 8, 9, 10, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
  CalcularTerminos(s, 7.85);
  EXPECT_EQ(s, TSeccion("", "", 1, 0.2));

  TSeccion circle = Section(6, 0.1, 0.05);
  CalcularTerminos(circle, 7.85);
  EXPECT_EQ(circle.b, 0);
  EXPECT_GT(circle.A, 0);

  TSeccion tube = Section(7, 0.2, 0.1);
  tube.A = tube.It = tube.p = 1;
  CalcularTerminos(tube, 7.85);
  EXPECT_EQ(tube, Section(7, 0.2, 0.1));

  TSeccion solidBox = Section(4, 0.2, 0.3, 0.01, 0.1);
  CalcularTerminos(solidBox, 7.85);
  EXPECT_TRUE(SameDigits(solidBox.A, 0.06, 12));
  EXPECT_GT(solidBox.It, 0);
}

TEST(TerminosTypeCode, GenericaIsLeftAloneAndUnknownCodesOnlyGetTheirWeight) {
  TSeccion generic("", "", 0, 1, 2, 3, 4, 5, 6, 7, 8, 0.5, 0.1, 0.1, 1, 1, 1, 1, 1, 1, 9);
  TSeccion before = generic;
  CalcularTerminos(generic, 7.85);
  EXPECT_EQ(generic, before);
  EXPECT_EQ(generic.p, 9);

  TSeccion unknown("", "", 20, 1, 2, 3, 4, 5, 6, 7, 8, 0.5, 0.1, 0.1, 1, 1, 1, 1, 1, 1, 9);
  unknown.yG = 3;
  before = unknown;
  CalcularTerminos(unknown, 7.85);
  EXPECT_EQ(unknown.p, 0.5 * 7.85);
  unknown.p = before.p;
  EXPECT_EQ(unknown, before);
  EXPECT_EQ(unknown.yG, 3);
}

TEST(TerminosWeight, ZeroSpecificWeightOnlyZeroesTheWeight) {
  TSeccion heavy = Section(5, 0.1, 0.2, 0.01, 0.006);
  TSeccion weightless = heavy;
  CalcularCentro(heavy);
  CalcularCentro(weightless);
  CalcularTerminos(heavy, 7.85);
  CalcularTerminos(weightless, 0);
  EXPECT_EQ(weightless.p, 0);
  heavy.p = 0;
  EXPECT_EQ(weightless, heavy);
}

// Sections the shape conditions let through although some formula has no
// value for them: they are computed as impossible shapes.
struct UndefinedCase {
  const char* name;
  int32_t tipo;
  double a, b, c, d, e;
  friend void PrintTo(const UndefinedCase& k, std::ostream* os) { *os << k.name; }
};

class TerminosUndefined : public ::testing::TestWithParam<UndefinedCase> {};

TEST_P(TerminosUndefined, CountAsFailingTheConditions) {
  const auto& k = GetParam();
  TSeccion s = Section(k.tipo, k.a, k.b, k.c, k.d, k.e);
  // Unused dimensions (f is the radius of the L and of the double types).
  s.g = s.h = 1;
  if (!ShapeTypeRow(k.tipo).UsesDimension(5)) s.f = 1;
  s.A = s.Avz = s.It = s.Wz = s.p = 1;
  CalcularCentro(s);
  const double yG = s.yG, zG = s.zG;
  CalcularTerminos(s, 7.85);
  TSeccion expected = Section(k.tipo, k.a, k.b, k.c, k.d, k.e);
  if (k.tipo == 10) expected.d = 0;
  EXPECT_EQ(s, expected);
  EXPECT_TRUE((std::isnan(yG) && std::isnan(s.yG)) || s.yG == yG);
  EXPECT_TRUE((std::isnan(zG) && std::isnan(s.zG)) || s.zG == zG);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TerminosUndefined,
    ::testing::Values(UndefinedCase{"TWithoutWeb", 2, 0.2, 0.02, 0.02, 0.01, 0},
                      UndefinedCase{"LWithNegativeLeg", 3, 0.1, 0.01, 0.02, 0.01, 0},
                      UndefinedCase{"IWithoutWeb", 5, 0.1, 0.02, 0.01, 0.006, 0},
                      UndefinedCase{"UWithoutWeb", 8, 0.1, 0.04, 0.02, 0.01, 0},
                      UndefinedCase{"DobleUWithoutWeb", 11, 0.1, 0.03, 0.02, 0.01, 0},
                      UndefinedCase{"DobleLWithoutLeg", 13, 0.1, 0.01, 0.01, 0.01, 0},
                      UndefinedCase{"DobleLLegAsWideAsTheAngle", 13, 0.1, 0.1, 0.01, 0.1, 0},
                      UndefinedCase{"HollowEllipseWithoutHole", 10, 0.2, 0.2, 0.1, 0, 0},
                      UndefinedCase{"HollowEllipseWallToTheCentre", 10, 0.2, 0.1, 0.05, 0, 0},
                      UndefinedCase{"RectangleOverflowing", 1, 1e200, 1e200, 0, 0, 0},
                      UndefinedCase{"EllipseUnderflowing", 9, 1e-200, 1e-200, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Why a section has no terms ----

struct CondicionCase {
  const char* name;
  int32_t tipo;
  double a, b, c, d, e;
  CondicionForma why;
  friend void PrintTo(const CondicionCase& k, std::ostream* os) { *os << k.name; }
};

class Condicion : public ::testing::TestWithParam<CondicionCase> {};

TEST_P(Condicion, NamesTheFirstFailedConditionExactlyWhenTheTermsAreZeroed) {
  const auto& k = GetParam();
  const TSeccion s = Section(k.tipo, k.a, k.b, k.c, k.d, k.e);
  EXPECT_EQ(CondicionDeTerminos(s, 7.85), k.why);
  EXPECT_EQ(CondicionFormaStringId(k.why) != 0, k.why != CondicionForma::kCumple);
  TSeccion computed = s;
  CalcularTerminos(computed, 7.85);
  if (k.why != CondicionForma::kCumple) {
    for (double x : {computed.A, computed.Avy, computed.Avz, computed.It, computed.Iy, computed.Iz,
                     computed.Wt, computed.Wy, computed.Wz, computed.p})
      EXPECT_EQ(x, 0);
  } else if (k.tipo >= 1 && k.tipo <= 13) {
    EXPECT_GT(computed.A, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Condicion,
    ::testing::Values(
        CondicionCase{"Rectangular", 1, 0.2, 0.3, 0, 0, 0, CondicionForma::kCumple},
        CondicionCase{"RectangularWithoutHeight", 1, 0.2, 0, 0, 0, 0, CondicionForma::kBPositiva},
        CondicionCase{"CircularIgnoresUnusedDimensions", 6, 0.2, -1, kNaN, 0, 0, CondicionForma::kCumple},
        CondicionCase{"CircularNegative", 6, -0.1, 0, 0, 0, 0, CondicionForma::kAPositiva},
        CondicionCase{"TheFirstFailureIsNamed", 5, 0, 0, 0, 0, 0, CondicionForma::kAPositiva},
        CondicionCase{"IWithoutFlange", 5, 0.1, 0.2, 0, 0.006, 0, CondicionForma::kCPositiva},
        CondicionCase{"IWithoutWebThickness", 5, 0.1, 0.2, 0.01, -0.006, 0, CondicionForma::kDPositiva},
        CondicionCase{"CajonSideWallsCross", 4, 0.2, 0.3, 0.01, 0.11, 0, CondicionForma::kDosDNoMayorQueA},
        CondicionCase{"CajonTopWallsCross", 4, 0.2, 0.3, 0.151, 0.1, 0, CondicionForma::kDosCNoMayorQueB},
        CondicionCase{"TubularHalfWall", 7, 0.2, 0.1, 0, 0, 0, CondicionForma::kDosBMenorQueA},
        CondicionCase{"TubularNaNWall", 7, 0.2, kNaN, 0, 0, 0, CondicionForma::kBPositiva},
        CondicionCase{"DobleLNegativeGap", 13, 0.1, 0.1, 0.01, 0.01, -0.01, CondicionForma::kENoNegativa},
        CondicionCase{"DobleUNaNGap", 11, 0.1, 0.3, 0.02, 0.01, kNaN, CondicionForma::kENoNegativa},
        CondicionCase{"TWithoutWeb", 2, 0.2, 0.02, 0.02, 0.01, 0, CondicionForma::kBMayorQueC},
        CondicionCase{"IWithoutWeb", 5, 0.1, 0.02, 0.01, 0.006, 0, CondicionForma::kBMayorQueDosC},
        CondicionCase{"HollowEllipseNoHoleAcross", 10, 0.2, 0.4, 0.1, 0, 0, CondicionForma::kAMayorQueDosC},
        CondicionCase{"HollowEllipseNoHoleUp", 10, 0.4, 0.2, 0.1, 0, 0, CondicionForma::kBMayorQueDosC},
        CondicionCase{"RectangleOverflowing", 1, 1e200, 1e200, 0, 0, 0, CondicionForma::kTerminosNoFinitos},
        CondicionCase{"GenericaHasNoConditions", 0, -1, 0, 0, 0, 0, CondicionForma::kCumple},
        CondicionCase{"Code14KeepsItsTerms", 14, -1, 0, 0, 0, 0, CondicionForma::kCumple}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever arrives from a file or a keyboard, the calculation completes and
// stores nothing that is not a finite number, except what it leaves alone.
TEST(TerminosHostile, StoreOnlyFiniteValuesOrLeaveThemAlone) {
  const double values[] = {0, -0.1, 0.1, 0.05, 1e-300, 1e300, kNaN, kInf, -kInf};
  const int32_t codes[] = {INT_MIN, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, INT_MAX};
  const double pes[] = {7.85, 0, kNaN, kInf, 1e300};
  const size_t n = std::size(values);
  for (int32_t code : codes) {
    for (size_t i = 0; i < n * n * n; ++i) {
      // Every triple of values over (a, b) and (c, d, e), the centroid and Pe
      // taking turns.
      const double v1 = values[i % n], v2 = values[i / n % n], v3 = values[i / (n * n)];
      for (int variant = 0; variant < 3; ++variant) {
        TSeccion s("", "", code, v1, v2, v3, v3, v1, v2, v3, v1);
        s.A = s.Avy = s.Avz = s.It = s.Iy = s.Iz = s.Wt = s.Wy = s.Wz = s.p = kNaN;
        s.yG = values[(i + variant) % n];
        s.zG = values[(i + 2 * variant) % n];
        if (variant == 1) CalcularCentro(s);
        if (variant == 2) s.b = 0.5 * v1;  // b = 2c and a = b with c = d = e
        const TSeccion before = s;
        CalcularTerminos(s, pes[(i + variant) % std::size(pes)]);
        for (int f = 0; f < 20; ++f) {
          const double now = s.*kNumbers[f], was = before.*kNumbers[f];
          const bool unchanged = std::memcmp(&now, &was, sizeof(double)) == 0;
          ASSERT_TRUE(std::isfinite(now) || unchanged)
              << "code " << code << " case " << i << " variant " << variant << " field " << f;
        }
        if (code != 0) {
          ASSERT_TRUE(std::isfinite(s.p)) << "code " << code << " case " << i;
        }
        if (code >= 1 && code <= 13) {
          for (double x : {s.A, s.Avy, s.Avz, s.It, s.Iy, s.Iz, s.Wt, s.Wy, s.Wz})
            ASSERT_TRUE(std::isfinite(x)) << "code " << code << " case " << i;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zq
// clang-format on
