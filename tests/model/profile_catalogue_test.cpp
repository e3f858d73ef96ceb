// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/profile_catalogue.h"
#include "model/profile_radii.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zq {
namespace {

CatalogueProfile Profile(std::string family, std::string name, double h, double b, double tw, double tf) {
  CatalogueProfile p;
  p.Family = std::move(family);
  p.Name = std::move(name);
  p.h_mm = h;
  p.b_mm = b;
  p.tw_mm = tw;
  p.tf_mm = tf;
  return p;
}

CatalogueProfile WithRadius(CatalogueProfile p, double r) {
  p.r_mm = r;
  return p;
}

// Each family's shape type and where its millimetres go (metres).
struct MappingCase {
  CatalogueProfile profile;
  int32_t tipo;
  double a, b, c, d;
  double e = 0, f = 0;  // the radii
};

class FamilyMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(FamilyMapping, GivesTheShapeTypeAndTheDimensionsInMetres) {
  const MappingCase& m = GetParam();
  const auto s = SeccionOfProfile(m.profile);
  ASSERT_TRUE(s.has_value()) << m.profile.Name;
  EXPECT_EQ(s->Tipo, m.tipo);
  EXPECT_EQ(s->NombreText(), m.profile.Name);
  EXPECT_DOUBLE_EQ(s->a, m.a);
  EXPECT_DOUBLE_EQ(s->b, m.b);
  EXPECT_DOUBLE_EQ(s->c, m.c);
  EXPECT_DOUBLE_EQ(s->d, m.d);
  EXPECT_DOUBLE_EQ(s->e, m.e);
  EXPECT_DOUBLE_EQ(s->f, m.f);
  for (double v : {s->g, s->h, s->A, s->Iy, s->yG, s->zG}) EXPECT_EQ(v, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Families, FamilyMapping,
    ::testing::Values(
        MappingCase{Profile("IPE", "IPE 200", 200, 100, 5.6, 8.5), kSeccionI, 0.1, 0.2, 0.0085, 0.0056},
        // IPN and UPN get their flange slope (EN 10024: 14 %; EN 10279: 8 %).
        MappingCase{Profile("IPN", "IPN 80", 80, 42, 3.9, 5.9), kSeccionI, 0.042, 0.08, 0.0059, 0.0039, 0, 0.14},
        MappingCase{Profile("HEA", "HEA 100", 96, 100, 5, 8), kSeccionI, 0.1, 0.096, 0.008, 0.005},
        MappingCase{Profile("HEB", "HEB 300", 300, 300, 11, 19), kSeccionI, 0.3, 0.3, 0.019, 0.011},
        MappingCase{Profile("HEM", "HEM 180", 200, 186, 14.5, 24), kSeccionI, 0.186, 0.2, 0.024, 0.0145},
        MappingCase{Profile("UPN", "UPN 200", 200, 75, 8.5, 11.5), kSeccionU, 0.075, 0.2, 0.0115, 0.0085, 0, 0.08},
        MappingCase{Profile("L", "L 100x10", 100, 100, 10, 10), kSeccionL, 0.1, 0.1, 0.01, 0.01},
        MappingCase{Profile("CHS", "CHS 168.3x5", 168.3, 168.3, 5, 5), kTubular, 0.1683, 0.005, 0, 0},
        // Hollow sections get the corner radii of EN 10219-2: ro = 2.5 t, 2 t.
        MappingCase{Profile("RHS", "RHS 200x100x8", 200, 100, 8, 8), kCajon, 0.1, 0.2, 0.008, 0.008, 0.02, 0.012},
        MappingCase{Profile("SHS", "SHS 60x60x5", 60, 60, 5, 5), kCajon, 0.06, 0.06, 0.005, 0.005, 0.01, 0.005},
        // The row's root radius; an angle's toes get half of it.
        MappingCase{WithRadius(Profile("IPE", "IPE 200", 200, 100, 5.6, 8.5), 12), kSeccionI, 0.1, 0.2, 0.0085,
                    0.0056, 0.012},
        MappingCase{WithRadius(Profile("UPN", "UPN 200", 200, 75, 8.5, 11.5), 11.5), kSeccionU, 0.075, 0.2, 0.0115,
                    0.0085, 0.0115, 0.08},
        MappingCase{WithRadius(Profile("L", "L 100x10", 100, 100, 10, 10), 12), kSeccionL, 0.1, 0.1, 0.01, 0.01,
                    0.012, 0.006},
        MappingCase{WithRadius(Profile("CHS", "CHS 168.3x5", 168.3, 168.3, 5, 5), 3), kTubular, 0.1683, 0.005, 0,
                    0}));

// EN 10219-2's outer corner radius: 2 t up to 6 mm, 2.5 t up to 10 mm, 3 t.
TEST(ProfileCatalogue, HollowSectionCornerRadii) {
  EXPECT_EQ(HollowOuterRadius(6), 12);
  EXPECT_EQ(HollowOuterRadius(6.3), 2.5 * 6.3);
  EXPECT_EQ(HollowOuterRadius(10), 25);
  EXPECT_EQ(HollowOuterRadius(12.5), 37.5);
}

TEST(ProfileCatalogue, FamiliesOfEachShapeType) {
  using V = std::vector<std::string_view>;
  EXPECT_EQ(FamiliesOfShapeType(kSeccionI), (V{"IPE", "IPN", "HEA", "HEB", "HEM"}));
  EXPECT_EQ(FamiliesOfShapeType(kSeccionU), V{"UPN"});
  EXPECT_EQ(FamiliesOfShapeType(kSeccionL), V{"L"});
  EXPECT_EQ(FamiliesOfShapeType(kTubular), V{"CHS"});
  EXPECT_EQ(FamiliesOfShapeType(kCajon), (V{"RHS", "SHS"}));
  for (int32_t tipo :
       std::initializer_list<int32_t>{kGenerica, kRectangular, kSeccionT, kCircular, kEliptica,
                                      kElipticaHueca, kDobleUTipoI, kDobleUTipoII, kDobleL, -1, 14})
    EXPECT_TRUE(FamiliesOfShapeType(tipo).empty()) << tipo;
  EXPECT_FALSE(FamilyShapeType("HD").has_value());
  EXPECT_FALSE(FamilyShapeType("ipe").has_value());  // the catalogue's own spelling only
}

TEST(ProfileCatalogue, NoSectionWithoutAShapeOrTheDimensionsItNeeds) {
  EXPECT_FALSE(SeccionOfProfile(Profile("HD", "HD 260x54.1", 238, 268, 7, 12)));
  CatalogueProfile noWeb = Profile("IPE", "IPE 200", 200, 100, 5.6, 8.5);
  noWeb.tw_mm.reset();
  EXPECT_FALSE(SeccionOfProfile(noWeb));
  CatalogueProfile zeroFlange = Profile("HEB", "HEB 300", 300, 300, 11, 0);
  EXPECT_FALSE(SeccionOfProfile(zeroFlange));
  // A tube needs only its diameter and wall.
  CatalogueProfile tube = Profile("CHS", "CHS 60.3x5", 60.3, 60.3, 5, 5);
  tube.b_mm.reset();
  tube.tf_mm.reset();
  EXPECT_TRUE(SeccionOfProfile(tube));
}

// Dimensions no section may have make no section, even when each is a
// positive, finite number: the catalogue never offers a section of zero terms.
TEST(ProfileCatalogue, NoSectionForDimensionsNoSectionMayHave) {
  const CatalogueProfile impossible[] = {
      Profile("IPE", "web wider than flange", 200, 100, 150, 8.5),  // d > a
      Profile("HEB", "flanges fill it", 300, 300, 11, 150),         // b = 2 c
      Profile("UPN", "no web", 200, 75, 8.5, 120),                  // b < 2 c
      Profile("L", "leg as thick as long", 100, 100, 10, 100),      // b = c
      Profile("CHS", "no hole", 100, 100, 50, 50),                  // 2 b = a
      Profile("RHS", "walls overlap", 200, 100, 60, 8),             // 2 d > a
      Profile("IPE", "1e300", 1e300, 1e300, 1e299, 1e299),          // terms overflow
      Profile("CHS", "huge tube", 1e300, 1e300, 1e299, 1e299),
  };
  for (const CatalogueProfile& p : impossible) {
    EXPECT_FALSE(SeccionOfProfile(p)) << p.Name;
    EXPECT_FALSE(ComputedSeccionOfProfile(p, 7.85)) << p.Name;
  }
  // The limits themselves are sections: a web as thick as the flange is wide.
  EXPECT_TRUE(SeccionOfProfile(Profile("IPE", "square web", 200, 100, 100, 8.5)));
}

TEST(ProfileCatalogue, ComputedSectionIsWhatTheSectionPageComputes) {
  const double pe = 7.85;
  for (const CatalogueProfile& p :
       {Profile("IPE", "IPE 200", 200, 100, 5.6, 8.5), Profile("UPN", "UPN 200", 200, 75, 8.5, 11.5),
        Profile("L", "L 100x10", 100, 100, 10, 10), Profile("RHS", "RHS 200x100x8", 200, 100, 8, 8),
        Profile("CHS", "CHS 168.3x5", 168.3, 168.3, 5, 5)}) {
    TSeccion expected = *SeccionOfProfile(p);
    CalcularCentro(expected);
    CalcularTerminos(expected, pe);
    const auto s = ComputedSeccionOfProfile(p, pe);
    ASSERT_TRUE(s.has_value());
    EXPECT_TRUE(*s == expected) << p.Name;
    EXPECT_EQ(s->yG, expected.yG);
    EXPECT_EQ(s->zG, expected.zG);
    EXPECT_GT(s->A, 0) << p.Name;
    EXPECT_NEAR(s->p, s->A * pe, 1e-12) << p.Name;
  }
  // The L's centroid is off its corner; the page finds it before the terms.
  const auto l = ComputedSeccionOfProfile(Profile("L", "L 100x10", 100, 100, 10, 10), pe);
  EXPECT_GT(l->yG, 0.02);
}

// The search: which of a fixed list of names a typed text finds.
struct SearchCase {
  const char* search;
  std::vector<std::string> found;
};

class CatalogueSearch : public ::testing::TestWithParam<SearchCase> {};

const std::vector<std::string> kSearchNames = {
    "HEA 100",  "HEA 120",     "HEA 200",       "HEA 220",       "HEA 240",           "HEA 260",
    "HEA 280",  "HEA 300",     "HEA 1000",      "HEB 200",       "IPE 220",           "L 20x3",
    "L 100x10", "CHS 168.3x5", "CHS 168.3x5.6", "RHS 200x100x8", "Perfil \xC1ngulo 2"};

TEST_P(CatalogueSearch, FindsTheNamesEachOfWhoseTermsBeginsAWord) {
  const SearchCase& c = GetParam();
  std::vector<std::string> found;
  for (const std::string& name : kSearchNames)
    if (NameMatchesSearch(name, c.search)) found.push_back(name);
  EXPECT_EQ(found, c.found) << "search \"" << c.search << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueSearch,
    ::testing::Values(SearchCase{"hea 2", {"HEA 200", "HEA 220", "HEA 240", "HEA 260", "HEA 280"}},
                      SearchCase{"2 HEA", {"HEA 200", "HEA 220", "HEA 240", "HEA 260", "HEA 280"}},
                      SearchCase{"  hEa\t28  ", {"HEA 280"}}, SearchCase{"hea 10", {"HEA 100", "HEA 1000"}},
                      SearchCase{"he 20", {"HEA 200", "HEB 200"}},
                      SearchCase{"chs 168.3x5", {"CHS 168.3x5", "CHS 168.3x5.6"}},
                      SearchCase{"rhs 200x1", {"RHS 200x100x8"}}, SearchCase{"l 1", {"L 100x10"}},
                      SearchCase{"x10", {}}, SearchCase{"ea", {}}, SearchCase{"hea 2 9", {}},
                      SearchCase{"\xE1ngulo", {"Perfil \xC1ngulo 2"}},
                      SearchCase{"",
                                 {"HEA 100", "HEA 120", "HEA 200", "HEA 220", "HEA 240", "HEA 260", "HEA 280",
                                  "HEA 300", "HEA 1000", "HEB 200", "IPE 220", "L 20x3", "L 100x10",
                                  "CHS 168.3x5", "CHS 168.3x5.6", "RHS 200x100x8", "Perfil \xC1ngulo 2"}}));

TEST(ProfileCatalogue, FilterFindAndTheProfileASectionStillStandsFor) {
  const std::vector<CatalogueProfile> all = {
      Profile("HEA", "HEA 200", 190, 200, 6.5, 10), Profile("HEB", "HEB 200", 200, 200, 9, 15),
      Profile("HEB", "HEB 300", 300, 300, 11, 19), Profile("UPN", "UPN 200", 200, 75, 8.5, 11.5)};
  const auto heb = FilterProfiles(all, "heb", "");
  ASSERT_EQ(heb.size(), 2u);
  EXPECT_EQ(heb[0]->Name, "HEB 200");
  EXPECT_EQ(FilterProfiles(all, "", "2").size(), 3u);
  EXPECT_TRUE(FilterProfiles(all, "IPE", "").empty());

  ASSERT_NE(FindProfile(all, "heb 300"), nullptr);
  EXPECT_EQ(FindProfile(all, "heb 300")->Name, "HEB 300");
  EXPECT_EQ(FindProfile(all, "HEB 30"), nullptr);

  // Dimensions that went through an edit in centimetres still match.
  TSeccion s = *ComputedSeccionOfProfile(all[2], 7.85);
  s.c = 1.9 * kFactorLength;
  s.d = 1.1 * kFactorLength;
  EXPECT_EQ(ProfileOfSeccion(all, s), &all[2]);
  TSeccion changed = s;
  changed.a = 0.29;
  EXPECT_EQ(ProfileOfSeccion(all, changed), nullptr);
  TSeccion renamed = s;
  renamed.SetNombre("HEB 300 mod");
  EXPECT_EQ(ProfileOfSeccion(all, renamed), nullptr);
  TSeccion otherType = s;
  otherType.Tipo = kSeccionU;
  EXPECT_EQ(ProfileOfSeccion(all, otherType), nullptr);
  // Named by its size in a series named by its family, as the list shows it.
  TSeccion sized = s;
  sized.SetNombre("300");
  EXPECT_EQ(ProfileOfSeccion(all, sized), nullptr);
  sized.SetSerie("HEB");
  EXPECT_EQ(ProfileOfSeccion(all, sized), &all[2]);
  sized.SetSerie("HEA");
  EXPECT_EQ(ProfileOfSeccion(all, sized), nullptr);
}

// A profile added to the series of its family is named by its size, so the
// list reads "IPE 100"; in any other series it keeps its full name.
TEST(ProfileCatalogue, SectionNameInSeries) {
  const CatalogueProfile ipe = Profile("IPE", "IPE 100", 100, 55, 4.1, 5.7);
  const CatalogueProfile rhs = Profile("RHS", "RHS 100x50x4", 100, 50, 4, 4);
  const struct {
    const CatalogueProfile& profile;
    const char* serie;
    const char* name;
  } cases[] = {
      {ipe, "IPE", "100"},          {ipe, "Vigas", "IPE 100"}, {ipe, "ipe", "IPE 100"},
      {ipe, "IPE 100", "IPE 100"},  {ipe, "", "IPE 100"},      {rhs, "RHS", "100x50x4"},
      {Profile("IPE", "IPE ", 100, 55, 4.1, 5.7), "IPE", "IPE "},  // nothing after the family
      {Profile("HEB", "IPE 100", 100, 55, 4.1, 5.7), "HEB", "IPE 100"},
  };
  for (const auto& c : cases) EXPECT_EQ(SectionNameInSeries(c.profile, c.serie), c.name) << c.serie;
}

}  // namespace
}  // namespace zq
