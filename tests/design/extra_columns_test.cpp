// SPDX-License-Identifier: GPL-3.0-or-later
// The list's chosen columns: the same figures as the properties and the
// check give, the reasons where there are none, and the setting's text.
#include "design/extra_columns.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "design/check_settings.h"
#include "model/section_properties.h"
#include "tests/design/design_fixtures.h"
#include "tests/support/temp_dir.h"

namespace zq {
namespace {

using design::test::Section;
using design::test::Steel;

int ColumnOf(std::string_view key) {
  for (int c = 0; c < kExtraColumnCount; ++c)
    if (ExtraColumns()[static_cast<size_t>(c)].key == key) return c;
  ADD_FAILURE() << "no column " << key;
  return -1;
}

TEST(ExtraColumns, EveryPropertyClassAndResistanceOnceWithAKeyOfItsOwn) {
  std::set<std::string> keys;
  int properties = 0, classes = 0, resistances = 0;
  for (const ExtraColumn& c : ExtraColumns()) {
    EXPECT_TRUE(keys.insert(c.key).second) << c.key;
    properties += c.kind == ExtraColumnKind::kProperty;
    classes += c.kind == ExtraColumnKind::kClass;
    resistances += c.kind == ExtraColumnKind::kResistance;
  }
  EXPECT_EQ(properties, kPropertyCount);
  EXPECT_EQ(classes, 3);
  EXPECT_EQ(resistances, 7);
}

TEST(ExtraColumns, HeadersNameTheUnitOfEachSystem) {
  struct Case {
    const char* key;
    UnitSystem units;
    const char* header;  // Windows-1252
  } const cases[] = {
      {"Wely_sup", UnitSystem::kClassic, "Wely sup (cm\xB3)"},
      {"yG", UnitSystem::kEurocode, "yG (mm)"},
      {"alfa", UnitSystem::kClassic, "alfa (\xB0)"},
      {"Clase_flexion_y", UnitSystem::kEurocode, "Clase flexi\xF3n y"},
      {"Npl_Rd", UnitSystem::kClassic, "Npl,Rd/Nc,Rd (t)"},
      {"Npl_Rd", UnitSystem::kEurocode, "Npl,Rd/Nc,Rd (kN)"},
      {"Mc_Rd_y", UnitSystem::kEurocode, "Mc,Rd,y (kN\xB7m)"},
      {"Mc_Rd_z", UnitSystem::kClassic, "Mc,Rd,z (t\xB7m)"},
      {"Av_z", UnitSystem::kEurocode, "Av,z (cm\xB2)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExtraColumnHeader(ColumnOf(c.key), c.units), c.header) << c.key;
  EXPECT_EQ(ExtraColumnHeader(-1, UnitSystem::kClassic), "");
  EXPECT_EQ(ExtraColumnHeader(kExtraColumnCount, UnitSystem::kClassic), "");
}

// HEB 300 in S275 (class 1 throughout) and RHS 200x100x5 in S355 (class 4
// about z, whose effective section is not computed): each cell is the figure
// the properties and the check give directly.
TEST(ExtraColumns, CellsAreTheFiguresOfThePropertiesAndTheCheck) {
  design::CheckOptions options;
  options.gammaM0 = 1.05;
  ExtraColumnChoice choice;
  for (int c = 0; c < kExtraColumnCount; ++c) choice.columns.push_back(c);
  choice.check = options;
  for (const auto& [s, steel] : {std::pair{Section(kSeccionI, 300, 300, 19, 11, 27), Steel("S275", 275)},
                                 std::pair{Section(kCajon, 100, 200, 5, 5, 10, 5), Steel("S355", 355)}}) {
    const auto props = ComputeSectionProperties(s);
    ASSERT_TRUE(props);
    const design::CheckResult r = design::CheckCrossSection(s, *props, steel, options);
    const std::vector<ExtraValue> cells = ExtraValues(s, steel, choice);
    ASSERT_EQ(cells.size(), static_cast<size_t>(kExtraColumnCount));
    for (int i = 0; i < kPropertyCount; ++i) EXPECT_EQ(cells[i].value, PropertyValue(*props, i)) << i;
    for (int a = 0; a < design::kActionCount; ++a)
      EXPECT_EQ(cells[kPropertyCount + a].value, std::optional<double>(*r.clase[a].clase)) << a;
    const std::optional<double> figures[] = {r.N_Rd, r.Mc_Rd_y, r.Mc_Rd_z, r.Vpl_Rd_z, r.Vpl_Rd_y, r.Av_z, r.Av_y};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(cells[kPropertyCount + 3 + i].value, figures[i]) << i;
  }
  const auto rhs = ExtraValues(Section(kCajon, 100, 200, 5, 5, 10, 5), Steel("S355", 355), choice);
  const ExtraValue& mz = rhs[static_cast<size_t>(ColumnOf("Mc_Rd_z"))];
  EXPECT_FALSE(mz.value);
  EXPECT_EQ(mz.reasonId, design::kClass4NotComputedId);
  EXPECT_EQ(ExtraCellText(ColumnOf("Mc_Rd_z"), mz, UnitSystem::kEurocode), "-");
}

TEST(ExtraColumns, WithoutAFigureTheCellSaysWhy) {
  ExtraColumnChoice choice;
  choice.columns = {ColumnOf("Wply"), ColumnOf("Clase_compresion"), ColumnOf("Npl_Rd")};
  TSeccion generic;
  generic.Tipo = kGenerica;
  const auto g = ExtraValues(generic, Steel("S275", 275), choice);
  EXPECT_FALSE(g[0].value);
  EXPECT_FALSE(g[1].value);
  EXPECT_EQ(g[1].reasonId, 15466);
  EXPECT_EQ(g[2].reasonId, 15466);
  // A material without fk: the properties are there, the check is not.
  const auto noFk = ExtraValues(Section(kSeccionI, 300, 300, 19, 11, 27), Steel("?", 0), choice);
  EXPECT_TRUE(noFk[0].value);
  EXPECT_FALSE(noFk[2].value);
  EXPECT_EQ(noFk[2].reasonId, 15468);
  // Only properties chosen: no check is run, nothing to say about it.
  choice.columns = {ColumnOf("Iw")};
  TSeccion pair = Section(kDobleUTipoI, 50, 100, 8.5, 6);
  EXPECT_EQ(ExtraValues(pair, Steel("?", 0), choice)[0].reasonId, 0);
}

TEST(ExtraColumns, CellTextsHaveTheListsDecimals) {
  struct Case {
    const char* key;
    double stored;
    UnitSystem units;
    const char* text;
  } const cases[] = {
      {"yG", 0.15, UnitSystem::kClassic, "15.00"},
      {"yG", 0.15, UnitSystem::kEurocode, "150.0"},
      {"Wply", 1.869e-3, UnitSystem::kClassic, "1869.000"},
      {"Clase_flexion_z", 3, UnitSystem::kEurocode, "3"},
      {"Npl_Rd", 2, UnitSystem::kClassic, "2.000"},
      {"Npl_Rd", 2, UnitSystem::kEurocode, "19.61"},
      {"Mc_Rd_y", -1, UnitSystem::kEurocode, "-9.81"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExtraCellText(ColumnOf(c.key), {c.stored, 0}, c.units), c.text) << c.key;
  EXPECT_EQ(ExtraCellText(ColumnOf("Av_z"), {std::nullopt, 0}, UnitSystem::kClassic), "-");
}

TEST(ExtraColumns, TheChoiceReadsBackFromItsSettingWhateverElseIsThere) {
  struct Case {
    const char* text;
    std::vector<std::string> keys;
  } const cases[] = {
      {"", {}},
      {"Mc_Rd_y,Wply", {"Wply", "Mc_Rd_y"}},  // the offered order
      {" Wply , nada,Wply,,Av_y ", {"Wply", "Av_y"}},
      {"wply", {}},  // keys are as written
  };
  for (const Case& c : cases) {
    std::vector<int> expected;
    for (const std::string& key : c.keys) expected.push_back(ColumnOf(key));
    EXPECT_EQ(ChosenColumnsFromText(c.text), expected) << c.text;
  }
  std::vector<int> all;
  for (int c = 0; c < kExtraColumnCount; ++c) all.push_back(c);
  EXPECT_EQ(ChosenColumnsFromText(ChosenColumnsText(all)), all);

  test::TempDir dir;
  EXPECT_TRUE(LoadChosenColumns().empty());
  SaveChosenColumns({ColumnOf("iz"), ColumnOf("Vpl_Rd_z")});
  EXPECT_EQ(test::ReadAll(dir.File("Zenquil.ini")), "[Columnas]\r\nElegidas=iz,Vpl_Rd_z\r\n");
  EXPECT_EQ(LoadChosenColumns(), (std::vector<int>{ColumnOf("iz"), ColumnOf("Vpl_Rd_z")}));
}

}  // namespace
}  // namespace zq
