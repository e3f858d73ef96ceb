// SPDX-License-Identifier: GPL-3.0-or-later
// Resistances against steel makers' resistance tables (gammaM0 = 1.0; the
// tables' section properties, which include the root fillets) and against
// hand derivations for welded sections.
#include "design/cross_section_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/design/design_fixtures.h"

namespace zq::design {
namespace {

using namespace test;

struct TableCase {
  const char* name;
  TSeccion s;
  SectionProperties props;
  double fy;
  int classN, classMy, classMz;  // 0: class 4 not computed is expected
  double N, My, Mz, Vz, Avz;     // kN, kN*m, kN, mm2; NAN where absent
};

// Rounding of the tables: 0.1 % of the value.
void ExpectNear(double expected, const std::optional<double>& actual_kn, const char* what, const char* name) {
  if (std::isnan(expected)) {
    EXPECT_FALSE(actual_kn.has_value()) << name << " " << what;
    return;
  }
  ASSERT_TRUE(actual_kn.has_value()) << name << " " << what;
  EXPECT_NEAR(*actual_kn, expected, 1e-3 * std::fabs(expected)) << name << " " << what;
}

std::optional<double> InKn(const std::optional<double>& t) {
  return t ? std::optional<double>(ToKn(*t)) : std::nullopt;
}

TEST(CrossSectionCheck, PublishedResistanceTables) {
  const TableCase cases[] = {
      // HEB 300, S275: class 1 throughout; Av,z = 47.45 cm2.
      {"HEB 300 S275", Section(kSeccionI, 300, 300, 19, 11, 27),
       TableProperties(300, 300, 149.1, 25170, 1678, 570.9, 1869, 870.1), 275, 1, 1, 1, 4100.25, 513.98, 239.28,
       753.37, 4745},
      // IPE 300, S235: web c/t = 248.6/7.1 = 35.0, class 2 in compression.
      {"IPE 300 S235", Section(kSeccionI, 150, 300, 10.7, 7.1, 15),
       TableProperties(300, 150, 53.81, 8356, 557.1, 80.5, 628.4, 125.2), 235, 2, 1, 1, 1264.53, 147.67, 29.42,
       348.42, 2567.97},
      // IPE 400, S355: web c/t = 38.5 > 42 epsilon, class 4 in compression;
      // rho = 0.8835 (EN 1993-1-5 4.4), Aeff = 81.14 cm2.
      {"IPE 400 S355", Section(kSeccionI, 180, 400, 13.5, 8.6, 21),
       TableProperties(400, 180, 84.46, 23130, 1156, 146.4, 1307, 229), 355, 4, 1, 1, 2880.64, 463.99, 81.30,
       NAN, NAN},
      // RHS 200x100x5 (EN 10219: ro = 2t, ri = t), S355: c = h - 3t = 185,
      // c/t = 37: class 4 in compression and about z (the long walls
      // compressed); Av,z = A h/(b + h).
      {"RHS 200x100x5 S355", Section(kCajon, 100, 200, 5, 5, 10, 5),
       TableProperties(200, 100, 28.36, 1459.25, 145.93, 99.39, 181.37, 112.09), 355, 4, 1, 0, 944.92, 64.39,
       NAN, 387.51, 1890.67},
      // CHS 168.3x5, S355: d/t = 33.7, between 50 and 70 epsilon^2.
      {"CHS 168.3x5 S355", Section(kTubular, 168.3, 5), TableProperties(168.3, 168.3, 25.7, 856, 102, 102, 133, 133),
       355, 2, 2, 2, 912.35, 47.215, 47.215, 335.34, 1636.11},
      // CHS 323.9x6.3, S355: d/t = 51.4, class 3: Mc,Rd = Wel fy.
      {"CHS 323.9x6.3 S355", Section(kTubular, 323.9, 6.3),
       TableProperties(323.9, 323.9, 62.9, 7930, 490, 490, 636, 636), 355, 3, 3, 3, 2232.95, 173.95, 173.95, NAN,
       NAN},
  };
  for (const TableCase& k : cases) {
    const CheckResult r = CheckCrossSection(k.s, k.props, Steel("S" + std::to_string(int(k.fy)), k.fy), {});
    ASSERT_TRUE(r.fy) << k.name;
    const int expected[] = {k.classN, k.classMy, k.classMz};
    for (int a = 0; a < kActionCount; ++a) {
      ASSERT_TRUE(r.clase[a].clase) << k.name << " action " << a;
      EXPECT_EQ(*r.clase[a].clase, expected[a] == 0 ? 4 : expected[a]) << k.name << " action " << a;
    }
    ExpectNear(k.N, InKn(r.N_Rd), "N", k.name);
    ExpectNear(k.My, InKn(r.Mc_Rd_y), "My", k.name);
    ExpectNear(k.Mz, InKn(r.Mc_Rd_z), "Mz", k.name);
    if (!std::isnan(k.Vz)) ExpectNear(k.Vz, InKn(r.Vpl_Rd_z), "Vz", k.name);
    if (!std::isnan(k.Avz)) {
      ASSERT_TRUE(r.Av_z);
      EXPECT_NEAR(*r.Av_z / (kMm * kMm), k.Avz, 0.01) << k.name;
    }
    EXPECT_EQ(r.nIsClass4, k.classN == 4) << k.name;
    EXPECT_EQ(r.class4NotComputed[2], k.classMz == 0) << k.name;
    EXPECT_FALSE(r.abolladuraCortante) << k.name;
  }
}

// The welded girder 1000 x 300, web 12, flanges 25, S275: the web's
// c/t = 950/12 = 79.2 > 83 epsilon = 76.7, so class 3 in bending (and
// below 124 epsilon = 114.6).
TEST(CrossSectionCheck, WeldedGirderIsClass3InBendingAndNeedsShearBuckling) {
  TSeccion s = Section(kSeccionI, 300, 1000, 25, 12);
  const CheckResult r = CheckCrossSection(s, Steel("S275", 275));
  ASSERT_TRUE(r.fy);
  EXPECT_NEAR(r.epsilon, 0.924416, 1e-6);
  const Classification& ky = r.clase[1];
  ASSERT_TRUE(ky.clase);
  EXPECT_EQ(*ky.clase, 3);
  const PartRow& web = ky.parts[ky.governing];
  EXPECT_EQ(web.nameId, 15456);
  EXPECT_NEAR(web.c, 0.950, 1e-12);  // welded: no radius, no weld taken off
  EXPECT_NEAR(web.ratio, 79.1667, 1e-4);
  EXPECT_NEAR(*web.limit[1], 83 * r.epsilon, 1e-9);
  EXPECT_NEAR(web.psi, -1, 1e-12);
  EXPECT_NEAR(web.alpha, 0.5, 1e-9);
  // Mc,Rd = Wel fy / gammaM0 = 8846 cm3 x 275 = 2432.65 kN m, not Wpl's 2755.5.
  EXPECT_NEAR(ToKnm(*r.Mc_Rd_y), 2432.65, 0.01);
  // Compression: class 4 (79.2 > 42 epsilon); rho = 0.56647, Aeff =
  // 26 400 - 0.43353 x 950 x 12 = 21 457.7 mm2.
  EXPECT_EQ(*r.clase[0].clase, 4);
  ASSERT_TRUE(r.Aeff);
  EXPECT_NEAR(*r.Aeff / (kMm * kMm), 21457.73, 0.05);
  EXPECT_NEAR(ToKn(*r.N_Rd), 21457.73 * 275 / 1000, 0.02);
  EXPECT_NEAR(r.clase[0].parts[r.clase[0].governing].rho, 0.566468, 1e-6);
  // 6.2.6(6): 79.2 > 72 epsilon / eta = 55.46.
  EXPECT_TRUE(r.abolladuraCortante);
  EXPECT_NEAR(*r.hw_tw, 79.1667, 1e-4);
  // Welded: Av,z = eta hw tw.
  EXPECT_NEAR(*r.Av_z, 1.2 * 0.950 * 0.012, 1e-15);
}

TEST(CrossSectionCheck, CteSetsGammaM0AndBadOptionsComputeNothing) {
  const TSeccion s = Section(kSeccionI, 300, 1000, 25, 12);
  CheckOptions cte;
  cte.norma = DesignCode::kCteDbSeA;
  const CheckResult a = CheckCrossSection(s, Steel("S275", 275));
  const CheckResult b = CheckCrossSection(s, Steel("S275", 275), cte);
  EXPECT_DOUBLE_EQ(b.gammaM0, 1.05);
  EXPECT_NEAR(*b.Mc_Rd_y * 1.05, *a.Mc_Rd_y, 1e-9);
  for (double bad : {0.0, -1.0, double(NAN), double(HUGE_VAL)}) {
    CheckOptions o;
    o.gammaM0 = bad;
    const CheckResult r = CheckCrossSection(s, Steel("S275", 275), o);
    EXPECT_FALSE(r.fy);
    EXPECT_FALSE(r.Mc_Rd_y);
    EXPECT_EQ(r.reasonId, 15471);
    o = {};
    o.eta = bad;
    EXPECT_FALSE(CheckCrossSection(s, Steel("S275", 275), o).N_Rd);
  }
}

TEST(CrossSectionCheck, SolidsAreClass1AndUseTheWholeArea) {
  // 40 x 80: thin enough for Table 3.1's first row.
  const TSeccion s = Section(kRectangular, 40, 80);
  const CheckResult r = CheckCrossSection(s, Steel("S235", 235));
  for (const Classification& k : r.clase) {
    ASSERT_TRUE(k.clase);
    EXPECT_EQ(*k.clase, 1);
    EXPECT_EQ(k.reasonId, 15464);
    EXPECT_EQ(k.count, 0);
  }
  // Wpl,y = b h^2 / 4 = 64 cm3: 15.04 kN m; Av = A.
  EXPECT_NEAR(ToKnm(*r.Mc_Rd_y), 15.04, 1e-9);
  EXPECT_NEAR(ToKn(*r.N_Rd), 3200 * 0.235, 1e-9);
  EXPECT_DOUBLE_EQ(*r.Av_z, 0.04 * 0.08);
  // A bar over 80 mm thick is beyond Table 3.1: nothing is given.
  EXPECT_FALSE(CheckCrossSection(Section(kCircular, 90), Steel("S235", 235)).N_Rd);
}

TEST(CrossSectionCheck, WhatCannotBeClassifiedHasNoResistance) {
  // A hollow ellipse: Table 5.2 has no limits; the shear area of a tube of
  // uniform thickness still applies.
  const CheckResult e = CheckCrossSection(Section(kElipticaHueca, 300, 150, 8), Steel("S355", 355));
  for (const Classification& k : e.clase) {
    EXPECT_FALSE(k.clase);
    EXPECT_EQ(k.reasonId, 15465);
  }
  EXPECT_FALSE(e.N_Rd);
  EXPECT_FALSE(e.Mc_Rd_y);
  EXPECT_FALSE(e.Mc_Rd_z);
  ASSERT_TRUE(e.Av_z);
  // A generic section, broken dimensions and NaN: nothing, and no crash.
  const TSeccion broken[] = {Section(kGenerica, 100, 100), Section(kSeccionI, 100, 20, 15, 5),
                             Section(kSeccionI, NAN, 300, 10, 7), Section(kCajon, 100, 100, 50, 60),
                             Section(99, 1, 1, 1, 1)};
  for (const TSeccion& s : broken) {
    const CheckResult r = CheckCrossSection(s, Steel("S275", 275));
    EXPECT_FALSE(r.N_Rd);
    EXPECT_FALSE(r.Mc_Rd_y);
    EXPECT_FALSE(r.Vpl_Rd_z);
    EXPECT_NE(r.reasonId, 0);
  }
  // A material without fk.
  const CheckResult m = CheckCrossSection(Section(kSeccionI, 150, 300, 10.7, 7.1), TMaterial("Madera", 6));
  EXPECT_FALSE(m.fy);
  EXPECT_EQ(m.reasonId, 15468);
}

TEST(CrossSectionCheck, ShearAreasFollow6263ForEachType) {
  const TMaterial steel = Steel("S235", 235);
  struct Case {
    TSeccion s;
    double z, y;  // mm2
  };
  // Welded T 200 x 300, flange 20, web 10: Av,z = tw (h - tf/2) = 2900;
  // Av,y = b tf. Welded box 200 x 300 x 10 x 8: eta 2 hw tw, A - 2 hw tw.
  // Angle 100 x 150 x 10 x 12: the leg along the force. Double channel with
  // no radius: the two webs.
  const Case cases[] = {
      {Section(kSeccionT, 200, 300, 20, 10), 2900, 4000},
      {Section(kCajon, 200, 300, 10, 8), 1.2 * 2 * 280 * 8, 2 * 200 * 10},
      {Section(kSeccionL, 100, 150, 10, 12), 150 * 12, 100 * 10},
      {Section(kDobleUTipoI, 80, 200, 11, 8, 10), 2 * 178 * 8, 4 * 80 * 11},
      {Section(kTubular, 200, 10), 2 * (M_PI * (100 * 100 - 90 * 90)) / M_PI, NAN},
  };
  for (const Case& k : cases) {
    const CheckResult r = CheckCrossSection(k.s, steel);
    ASSERT_TRUE(r.Av_z) << k.s.Tipo;
    EXPECT_NEAR(*r.Av_z / (kMm * kMm), k.z, 1e-6 * k.z) << k.s.Tipo;
    if (!std::isnan(k.y)) {
      EXPECT_NEAR(*r.Av_y / (kMm * kMm), k.y, 1e-6 * k.y) << k.s.Tipo;
    }
    EXPECT_NEAR(*r.Vpl_Rd_z, *r.Av_z * r.fyStored / std::sqrt(3.0), 1e-12 * *r.Vpl_Rd_z);
  }
  // Rolled I: never below eta hw tw.
  TSeccion thin = Section(kSeccionI, 300, 300, 30, 6, 1);
  const SectionProperties p = TableProperties(300, 300, 194.4, 1, 1, 1, 1, 1);  // A = 19 440 mm2
  const CheckResult r = CheckCrossSection(thin, p, steel);
  EXPECT_NEAR(*r.Av_z / (kMm * kMm), 1.2 * 240 * 6, 1e-6);
}

}  // namespace
}  // namespace zq::design
