// SPDX-License-Identifier: GPL-3.0-or-later
// Class 4 effective properties to EN 1993-1-5 4.4, against derivations by
// hand that follow the clause step by step (the compression flange first,
// then the web with the stress ratio of that section).
#include "design/effective_section.h"

#include <gtest/gtest.h>

#include "design/cross_section_check.h"
#include "tests/design/design_fixtures.h"

namespace zq::design {
namespace {

using namespace test;

TEST(EffectiveSection, ReductionFactors) {
  // (4.2): rho = 1 up to lambdaP = 0.673 for psi = 1, then
  // (lambdaP - 0.22) / lambdaP^2; (4.3): up to 0.748, then (lambdaP - 0.188)/lambdaP^2.
  EXPECT_EQ(RhoInternal(0.673, 1), 1);
  EXPECT_NEAR(RhoInternal(1, 1), 0.78, 1e-12);
  EXPECT_NEAR(RhoInternal(1, -1), 1 - 0.11, 1e-12);
  EXPECT_EQ(RhoOutstand(0.748), 1);
  EXPECT_NEAR(RhoOutstand(1), 0.812, 1e-12);
  EXPECT_NEAR(PlateSlenderness(56.8, 1, 4), 1, 1e-12);
}

TEST(EffectiveSection, WeldedGirderWithClass4WebInBending) {
  // 1500 x 400, flanges 20 (c/t 9.8, class 3), web 8 (c/t 182.5 > 124
  // epsilon), S355: psi = -1, k-sigma 23.9, lambdaP = 1.6156, rho = 0.57683;
  // the web loses 308.91 mm next to the compression zone's middle; Weff =
  // 13 124.9 cm3 against Wel 14 449.2.
  const TSeccion s = Section(kSeccionI, 400, 1500, 20, 8);
  const CheckResult r = CheckCrossSection(s, Steel("S355", 355));
  EXPECT_EQ(*r.clase[1].clase, 4);
  ASSERT_TRUE(r.Weff_y);
  EXPECT_NEAR(*r.Weff_y / kCm3, 13124.904, 0.01);
  EXPECT_NEAR(ToKnm(*r.Mc_Rd_y), 4659.341, 0.01);
  EXPECT_NEAR(r.clase[1].parts[r.clase[1].governing].rho, 0.576832, 1e-6);
}

TEST(EffectiveSection, Class4FlangesAndWebInBendingAndCompression) {
  // Flanges 400 x 10 (c/t 19.6 > 14 epsilon): rho = 0.66071; the web then
  // has psi = -0.86508 and rho = 0.52880; Weff = 5 729.80 cm3. Under
  // compression Aeff = 81.351 cm2 of A = 198.4.
  const TSeccion s = Section(kSeccionI, 400, 1500, 10, 8);
  const CheckResult r = CheckCrossSection(s, Steel("S355", 355));
  ASSERT_TRUE(r.Weff_y);
  EXPECT_NEAR(*r.Weff_y / kCm3, 5729.802, 0.01);
  ASSERT_TRUE(r.Aeff);
  EXPECT_NEAR(*r.Aeff / kCm2, 81.3509, 1e-3);
  EXPECT_TRUE(r.nIsClass4);
}

TEST(EffectiveSection, NotComputedIsNeverAGrossFigure) {
  // A double channel in class 4: the program does not compute its effective
  // section, and says so instead of giving Npl or Mc with Wel.
  const TSeccion s = Section(kDobleUTipoII, 100, 600, 4, 4, 20);
  const CheckResult r = CheckCrossSection(s, Steel("S355", 355));
  ASSERT_EQ(*r.clase[0].clase, 4);
  EXPECT_FALSE(r.N_Rd);
  EXPECT_TRUE(r.class4NotComputed[0]);
  EXPECT_FALSE(r.Mc_Rd_y);
  EXPECT_TRUE(r.class4NotComputed[1]);
  // A thin tube in class 4 (EN 1993-1-6 territory).
  const CheckResult t = CheckCrossSection(Section(kTubular, 1000, 4), Steel("S355", 355));
  EXPECT_EQ(*t.clase[0].clase, 4);
  EXPECT_FALSE(t.N_Rd);
  EXPECT_FALSE(t.Mc_Rd_z);
  EXPECT_TRUE(t.class4NotComputed[2]);
}

TEST(EffectiveSection, BoxAndChannelInCompression) {
  // Welded box 400 x 400, walls 6, S235: c = 388, c/t 64.67; lambdaP =
  // 1.1385, rho = 0.70859; Aeff = A - 4 (1 - rho) 388 x 6.
  const CheckResult b = CheckCrossSection(Section(kCajon, 400, 400, 6, 6), Steel("S235", 235));
  const double rho = (64.6667 / 56.8 - 0.22) / ((64.6667 / 56.8) * (64.6667 / 56.8));
  const double area = 2 * 400 * 6 + 2 * 388 * 6;
  EXPECT_NEAR(*b.Aeff / (kMm * kMm), area - 4 * (1 - rho) * 388 * 6, 0.5);
  // A channel has one too; Weff about y below Wel.
  const TSeccion u = Section(kSeccionU, 100, 800, 8, 5);
  const CheckResult c = CheckCrossSection(u, Steel("S355", 355));
  EXPECT_EQ(*c.clase[1].clase, 4);
  ASSERT_TRUE(c.Weff_y);
  EXPECT_LT(*c.Weff_y, ComputeSectionProperties(u)->Wely_sup);
}

TEST(EffectiveSection, PublishedGirderInBendingStepByStep) {
  // "Section modulus analysis - bending about major axis", the Mathcad
  // worksheet "Class 4 Member Analysis" (author not named) as published on
  // Scribd (document 264323528), page 1: welded I, flanges 240 x 6, web
  // 800 x 6, welds a = 3 mm, S275 (epsilon 0.924). The welds stand in here
  // as a root radius of 3 mm: the widths c are then the worksheet's, c =
  // 114 and 794 mm (the section has 7.7 mm2 of fillet more than its plates).
  const TSeccion s = Section(kSeccionI, 240, 812, 6, 6, 3);
  const CheckResult r = CheckCrossSection(s, Steel("S275", 275));
  const Classification& ky = r.clase[1];
  ASSERT_EQ(*ky.clase, 4);
  ASSERT_TRUE(r.Weff_y);
  const PartRow* flange = nullptr;
  const PartRow* web = nullptr;
  for (int i = 0; i < ky.count; ++i) {
    if (ky.parts[i].nameId == kNameAlaSuperior) flange = &ky.parts[i];
    if (ky.parts[i].nameId == kNameAlma) web = &ky.parts[i];
  }
  ASSERT_TRUE(flange && web);
  // Flange, k-sigma 0.43: lambdaP = 1.104, rho = 0.752, beff = 85.698 mm.
  EXPECT_NEAR(flange->c / kMm, 114, 1e-9);
  EXPECT_NEAR(PlateSlenderness(flange->ratio, r.epsilon, 0.43), 1.104, 0.0005);
  EXPECT_NEAR(flange->rho, 0.752, 0.0005);
  EXPECT_NEAR(flange->rho * 114, 85.698, 0.06);
  // Web with the worksheet's stress ratio psi = -0.906 (its centroid shift
  // 19.683 mm): k-sigma = 21.525, lambdaP = 1.086, rho = 0.823, bc =
  // 416.683 mm and beff = 342.861 mm, be1 = 0.4 beff = 137.144 mm.
  EXPECT_NEAR(web->c / kMm, 794, 1e-9);
  const double psi = -(794 / 2.0 - 19.683) / (794 / 2.0 + 19.683);
  EXPECT_NEAR(psi, -0.906, 0.0005);
  EXPECT_NEAR(KsigmaInternal(psi), 21.525, 0.001);
  const double lambdaP = PlateSlenderness(web->ratio, r.epsilon, KsigmaInternal(psi));
  EXPECT_NEAR(lambdaP, 1.086, 0.0005);
  EXPECT_NEAR(RhoInternal(lambdaP, psi), 0.823, 0.0005);
  EXPECT_NEAR(RhoInternal(lambdaP, psi) * 416.683, 342.861, 0.05);
  // The worksheet keeps 2 beff + tw + a of the flange, one weld where the
  // flange has two (c = b/2 - tw/2 - a on each side): it removes 357.6 mm2
  // where the effective width removes 2 (114 - 85.698) 6 = 339.6 mm2. With
  // that flange the centroid moves 18.625 mm, psi is -0.9104 and the web's
  // rho 0.8250, which the program finds.
  const double removed = 2 * (1 - flange->rho) * 114 * 6;
  const double area = ComputeSectionProperties(s)->A / (kMm * kMm);
  const double axis = (area * 406 - removed * 809) / (area - removed);
  const double ours = (9 - axis) / (803 - axis);
  EXPECT_NEAR(ours, -0.9104, 0.0005);
  const double lambdaOurs = PlateSlenderness(web->ratio, r.epsilon, KsigmaInternal(ours));
  EXPECT_NEAR(web->rho, RhoInternal(lambdaOurs, ours), 1e-4);
  EXPECT_NEAR(web->rho, 0.8250, 0.0005);
}

}  // namespace
}  // namespace zq::design
