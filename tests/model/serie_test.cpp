// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/serie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "platform/collation.h"

namespace zq {
namespace {

TSerie WithNames(std::initializer_list<const char*> names) {
  TSerie s;
  for (const char* n : names) s.Secciones.Append(TSeccion("", n, 1, 0.1, 0.2));
  return s;
}

TEST(Serie, NewSeriesStartsAsTheSystemMakesIt) {
  TSerie s;
  EXPECT_EQ(s.Tipo, 5);
  EXPECT_TRUE(s.CalculoAutomatico);
  EXPECT_EQ(s.Material.NombreText(), "A42");
  EXPECT_EQ(s.Secciones.Count(), 0u);
  EXPECT_EQ(s.Seleccion, 0);
  EXPECT_TRUE(s.SinTitulo);
  EXPECT_TRUE(s.Modificada);
}

TEST(Serie, AppendSelectsTheNewSectionAndKeepsOrderWhileGrowing) {
  TSerie s;
  s.Modificada = false;
  for (int i = 0; i < 250; ++i) s.Append(TSeccion("", std::to_string(i)));
  EXPECT_EQ(s.Secciones.Count(), 250u);
  EXPECT_EQ(s.Seleccion, 249);
  EXPECT_TRUE(s.Modificada);
  for (int i = 0; i < 250; ++i) ASSERT_EQ(s.Secciones[i].NombreText(), std::to_string(i));
  EXPECT_EQ(s.Secciones.At(250).NombreText(), "");  // beyond the end: the empty section
}

struct RemoveCase {
  int count;
  int selected;
  int expectedSelection;
  const char* expectedFirst;
};

class SeriesRemove : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(SeriesRemove, KeepsTheSelectionInsideTheList) {
  const auto& c = GetParam();
  TSerie s = WithNames({"a", "b", "c"});
  while (static_cast<int>(s.Secciones.Count()) > c.count) s.Secciones.RemoveAt(s.Secciones.Count() - 1);
  s.Seleccion = c.selected;
  s.Modificada = false;
  s.RemoveSelected();
  EXPECT_EQ(s.Seleccion, c.expectedSelection);
  EXPECT_EQ(static_cast<int>(s.Secciones.Count()), c.count - 1);
  EXPECT_TRUE(s.Modificada);
  if (c.expectedFirst) {
    EXPECT_EQ(s.Secciones[0].NombreText(), c.expectedFirst);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SeriesRemove,
                         ::testing::Values(RemoveCase{3, 2, 1, "a"}, RemoveCase{3, 0, 0, "b"},
                                           RemoveCase{1, 0, -1, nullptr}));

TEST(Serie, RemoveWithNoSelectionChangesNothing) {
  TSerie s = WithNames({"a", "b"});
  s.Seleccion = 5;
  s.Modificada = false;
  s.RemoveSelected();
  EXPECT_EQ(s.Secciones.Count(), 2u);
  EXPECT_FALSE(s.Modificada);
}

TEST(Serie, SortOrdersByTheLocaleAndMarksTheChangedOrder) {
  // Under es_ES the accented and lower-case names fall among their letters,
  // unlike a byte order; numbers by their value.
  const TSerie unsorted = WithNames({"b", "\xC1rbol", "IPE 200", "a", "", "Z"});
  TSerie s = unsorted;
  s.Seleccion = 1;
  s.Modificada = false;
  std::vector<uint32_t> order;
  EXPECT_TRUE(s.Sort(&order));
  std::vector<std::string> names;
  for (const auto& x : s.Secciones) names.emplace_back(x.NombreText());
  for (size_t i = 1; i < names.size(); ++i)
    EXPECT_LE(CompareNamesNaturally(names[i - 1], names[i]), 0) << names[i - 1] << " / " << names[i];
  EXPECT_EQ(names.front(), "");
  EXPECT_EQ(s.Seleccion, 1);
  EXPECT_TRUE(s.Modificada);
  // The order names, for each new position, where its record was.
  ASSERT_EQ(order.size(), unsorted.Secciones.Count());
  for (size_t j = 0; j < order.size(); ++j)
    EXPECT_TRUE(SameRecord(s.Secciones[j], unsorted.Secciones[order[j]])) << j;

  // Sorted already (equal names keep their order): no change, flag as it was.
  s.Modificada = false;
  order.clear();
  EXPECT_FALSE(s.Sort(&order));
  EXPECT_FALSE(s.Modificada);
  EXPECT_TRUE(order.empty());
  TSerie same = WithNames({"a", "a", "b"});
  same.Secciones[0].Tipo = 7;
  same.Modificada = false;
  EXPECT_FALSE(same.Sort());
  EXPECT_EQ(same.Secciones[0].Tipo, 7);
  EXPECT_FALSE(same.Modificada);
}

TEST(Serie, SortMatchesTheNaturalOrderAndKeepsEqualNamesInTheirOrder) {
  // Names sharing long beginnings, so that the order is decided deep in the
  // collation keys; equal names told apart by their type.
  TSerie s;
  const char* names[] = {"Perfil laminado 1000",   "perfil laminado 100",  "Perfil laminado 1000",
                         "Perfil laminad\xF3 999", "Perfil laminado 10",   "Perfil laminado 1000",
                         "PERFIL LAMINADO 100",    "Perfil laminado  100", "Perfil-laminado 100"};
  int32_t tipo = 0;
  for (const char* n : names) s.Secciones.Append(TSeccion("", n, tipo++));
  s.Sort();
  ASSERT_EQ(s.Secciones.Count(), std::size(names));
  for (size_t i = 1; i < s.Secciones.Count(); ++i) {
    const TSeccion& x = s.Secciones[i - 1];
    const TSeccion& y = s.Secciones[i];
    const int c = CompareNamesNaturally(x.NombreText(), y.NombreText());
    EXPECT_LE(c, 0) << x.NombreText() << " / " << y.NombreText();
    if (c == 0) {
      EXPECT_LT(x.Tipo, y.Tipo) << x.NombreText();  // equal names keep their order
    }
  }
}

TEST(Serie, SortPutsNumbersInTheirOrderAndBreaksRunTiesByTheWholeName) {
  // Shuffled; names equal run by run ("HEB 0300", "HEB 300") are ordered by
  // the collation of the whole names, and equal names keep their order (told
  // apart by type).
  TSerie s;
  const char* names[] = {"VA 1000", "IPE 120", "HEB 300", "IPE 80", "HEB 0300",     "VA 600",
                         "IPE 100", "HEB 300", "IPE",     "HEB 30", "\xC1ngulo 10", "Angulo 9"};
  int32_t tipo = 0;
  for (const char* n : names) s.Secciones.Append(TSeccion("", n, tipo++));
  s.Sort();
  const std::pair<const char*, int32_t> expected[] = {{"Angulo 9", 11}, {"\xC1ngulo 10", 10}, {"HEB 30", 9},
                                                      {"HEB 0300", 4},  {"HEB 300", 2},       {"HEB 300", 7},
                                                      {"IPE", 8},       {"IPE 80", 3},        {"IPE 100", 6},
                                                      {"IPE 120", 1},   {"VA 600", 5},        {"VA 1000", 0}};
  ASSERT_EQ(s.Secciones.Count(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(s.Secciones[i].NombreText(), expected[i].first) << i;
    EXPECT_EQ(s.Secciones[i].Tipo, expected[i].second) << i;
  }
}

TEST(Serie, StampCutsTheSeriesNameAndLeavesNamesAlone) {
  TSerie s = WithNames({"200"});
  s.StampSeriesName(SeriesNameOf("/datos/Perfiles europeos largos.v2.zql"));
  EXPECT_EQ(s.Secciones[0].SerieText(), "Perfiles europeos la");
  EXPECT_EQ(s.Secciones[0].NombreText(), "200");
  EXPECT_EQ(SeriesNameOf("C:\\Datos\\HEB.zql"), "HEB");
  EXPECT_EQ(SeriesNameOf("/x/Secci\xC3\xB3n"), "Secci\xF3n");
}

TEST(Serie, RecalculateBringsTheCentroidUpToDateAndFollowsPe) {
  // Sections as an exchange file leaves them: centroid (0, 0), old weights.
  TSerie s;
  s.Secciones.Append(TSeccion("", "U", 8, 0.1, 0.3, 0.02, 0.01));
  for (int32_t tipo = 1; tipo <= 13; ++tipo) {
    TSeccion x("", "", tipo, 0.3, 0.1, 0.02, 0.01, 0.02);
    CalcularCentro(x);
    CalcularTerminos(x, 7.85);
    s.Secciones.Append(x);
  }
  const TSeccion generic("", "G", 0, 1, 2, 0, 0, 0, 0, 0, 0, 5, 1, 1, 1, 1, 1, 1, 1, 1, 39.25);
  s.Secciones.Append(generic);
  s.Material.Pe = 2.5;
  s.Modificada = false;
  const TSerie before = s;

  std::vector<ReplacedSection> replaced;
  EXPECT_TRUE(s.Recalculate(&replaced));

  EXPECT_NEAR(s.Secciones[0].Iz, 6.54590909e-06, 5e-15);
  for (size_t i = 1; i <= 13; ++i) {
    const TSeccion& x = s.Secciones[i];
    EXPECT_GT(x.A, 0) << "type " << x.Tipo;
    EXPECT_EQ(x.p, x.A * 2.5) << "type " << x.Tipo;
  }
  EXPECT_EQ(s.Secciones[14], generic);
  EXPECT_EQ(s.Secciones[14].p, 39.25);
  EXPECT_TRUE(s.Modificada);
  // Each changed record is reported as it was; the others are not.
  ASSERT_FALSE(replaced.empty());
  for (const ReplacedSection& r : replaced) {
    EXPECT_TRUE(SameRecord(r.before, before.Secciones[r.position])) << r.position;
    EXPECT_FALSE(SameRecord(r.before, s.Secciones[r.position])) << r.position;
  }
  for (size_t i = 0; i < s.Secciones.Count(); ++i) {
    const bool listed = std::any_of(replaced.begin(), replaced.end(),
                                    [i](const ReplacedSection& r) { return r.position == i; });
    EXPECT_EQ(listed, !SameRecord(s.Secciones[i], before.Secciones[i])) << i;
  }

  // Once more: every value is what it computes to, nothing changes.
  s.Modificada = false;
  replaced.clear();
  EXPECT_FALSE(s.Recalculate(&replaced));
  EXPECT_TRUE(replaced.empty());
  EXPECT_FALSE(s.Modificada);
}

// The bits of every field count, the padding between them does not.
TEST(Serie, SameRecordComparesEveryFieldBitForBit) {
  TSeccion x("S", "N", 5, 0.1, 0.2);
  x.zG = std::nan("1");
  TSeccion y = x;
  auto* bytes = reinterpret_cast<unsigned char*>(&y);
  for (size_t i = offsetof(TSeccion, Nombre) + sizeof y.Nombre; i < offsetof(TSeccion, Tipo); ++i)
    bytes[i] ^= 0xFF;  // the padding after the names
  EXPECT_TRUE(SameRecord(x, y));
  const auto differs = [&x](auto change) {
    TSeccion z = x;
    change(z);
    return !SameRecord(x, z);
  };
  EXPECT_TRUE(differs([](TSeccion& z) { z.a = std::nextafter(z.a, 1.0); }));
  EXPECT_TRUE(differs([](TSeccion& z) { z.h = -0.0; }));
  EXPECT_TRUE(differs([](TSeccion& z) { z.yG = 1; }));
  EXPECT_TRUE(differs([](TSeccion& z) { z.zG = std::nan("2"); }));
  EXPECT_TRUE(differs([](TSeccion& z) { z.Tipo = 4; }));
  EXPECT_TRUE(differs([](TSeccion& z) { z.Nombre[20] = 'x'; }));  // beyond the NUL
  EXPECT_TRUE(differs([](TSeccion& z) { z.SetSerie("T"); }));
}

TEST(Serie, ApplyPropertiesKeepsTheSections) {
  TSerie s = WithNames({"a"});
  s.Modificada = false;
  TMaterial m("H25", 2, 1, 2, 0.2, 2.5);
  s.ApplyProperties(9, false, m);
  EXPECT_EQ(s.Tipo, 9);
  EXPECT_FALSE(s.CalculoAutomatico);
  EXPECT_EQ(s.Material.Pe, 2.5);
  EXPECT_EQ(s.Secciones[0].Tipo, 1);
  EXPECT_TRUE(s.Modificada);
}

}  // namespace
}  // namespace zq
