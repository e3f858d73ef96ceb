// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "files/native_file.h"
#include "platform/ini_file.h"
#include "platform/settings.h"
#include "tests/cli/run_cli.h"
#include "tests/files/file_fixtures.h"
#include "tests/support/message_recorder.h"
#include "tests/support/shown_report.h"
#include "tests/support/temp_dir.h"

namespace zq::test {
namespace {

// A small catalogue in its own program directory, chosen through the
// settings file of the test's current directory.
const std::string kCatalogue =
    "family,name,h_mm,b_mm,tw_mm,tf_mm,r_mm,A_cm2,Iy_cm4,Iz_cm4,Wely_cm3,Welz_cm3,It_cm4,mass_kg_m,"
    "Wply_cm3,Wplz_cm3,iy_cm,iz_cm,Iw_cm6\n"
    "HEB,HEB 300,300,300,11,19,27,149.1,25170,8563,1678,570.9,185,117,1869,870.1,12.99,7.58,\n"
    "UPN,UPN 200,200,75,8.5,11.5,11,32.2,1910,148,191,27,11.9,25.3,228,51.8,7.7,2.14,9070\n"
    "IPE,IPE broken,200\n"
    "CHS,CHS 168.3x5,168.3,168.3,5,5,,25.7,856,856,102,102,1710,20.1,133,133,5.78,5.78,\n"
    "L,L 100x10,100,100,10,10,12,19.2,176.7,176.7,24.62,24.62,,15,,,3.04,3.04,\n"
    "HD,HD 260x54.1,238,268,7,12,24,68.97,7684,2040,645.7,152.2,17.63,54.1,714.5,236,10.56,5.44,\n";

void UseCatalogue(const TempDir& dir, const std::string& csv) {
  WriteAll(dir.File("profiles.csv"), csv);
  WriteProfileString(kSettingsFile, kSectionFiles, kKeyProgram, dir.Path() + "/");
}

const std::string kSkipped =
    "Se han omitido las filas incorrectas del cat\u00E1logo de perfiles (l\u00EDneas 4).\n";

TEST(CliCatalogue, ListsTheShippedCatalogueFilteredByFamilyAndSearch) {
  TempDir dir;  // no settings: the program's own data directory
  const CliResult r = RunCli({"catalogue", "HEA", "--search", "hea 2"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(
      r.out,
      "family\tname\th_mm\tb_mm\ttw_mm\ttf_mm\tr_mm\tA_cm2\tIy_cm4\tIz_cm4\tWely_cm3\tWelz_cm3\t"
      "It_cm4\tmass_kg_m\tWply_cm3\tWplz_cm3\tiy_cm\tiz_cm\tIw_cm6\n"
      "HEA\tHEA "
      "200\t190\t200\t6.5\t10\t18\t53.8\t3692\t1336\t388.6\t133.6\t20.98\t42.3\t429.5\t203.8\t8.28\t4.98\t\n"
      "HEA\tHEA "
      "220\t210\t220\t7\t11\t18\t64.3\t5410\t1955\t515.2\t177.7\t28.46\t50.5\t568.5\t270.6\t9.17\t5.51\t\n"
      "HEA\tHEA "
      "240\t230\t240\t7.5\t12\t21\t76.8\t7763\t2769\t675.1\t230.7\t41.55\t60.3\t744.6\t351.7\t10.05\t6\t\n"
      "HEA\tHEA "
      "260\t250\t260\t7.5\t12.5\t24\t86.8\t10450\t3668\t836.4\t282.1\t52.37\t68.2\t919.8\t430.2\t10.97\t6."
      "5\t\n"
      "HEA\tHEA "
      "280\t270\t280\t8\t13\t24\t97.3\t13670\t4763\t1013\t340.2\t62.1\t76.4\t1112\t518.1\t11.86\t7\t\n");
  const CliResult all = RunCli({"catalogue"});
  EXPECT_EQ(all.exitCode, 0);
  EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 660);
}

TEST(CliCatalogue, JsonKeysAreTheColumnsWithNullForAnAbsentValue) {
  TempDir dir;
  UseCatalogue(dir, kCatalogue);
  const CliResult r = RunCli({"catalogue", "--json", "--search", "l"});
  EXPECT_EQ(r.exitCode, 0);  // the skipped row is reported, nothing failed
  EXPECT_EQ(r.err, kSkipped);
  EXPECT_EQ(
      r.out,
      "[\n  {\n    \"family\": \"L\",\n    \"name\": \"L 100x10\",\n    \"h_mm\": 100,\n"
      "    \"b_mm\": 100,\n    \"tw_mm\": 10,\n    \"tf_mm\": 10,\n    \"r_mm\": 12,\n"
      "    \"A_cm2\": 19.2,\n    \"Iy_cm4\": 176.7,\n    \"Iz_cm4\": 176.7,\n    \"Wely_cm3\": 24.62,\n"
      "    \"Welz_cm3\": 24.62,\n    \"It_cm4\": null,\n    \"mass_kg_m\": 15,\n    \"Wply_cm3\": null,\n"
      "    \"Wplz_cm3\": null,\n    \"iy_cm\": 3.04,\n    \"iz_cm\": 3.04,\n    \"Iw_cm6\": null\n  }\n]\n");
  const CliResult none = RunCli({"catalogue", "ipe", "--json"});
  EXPECT_EQ(none.exitCode, 2);  // the only IPE row was skipped: no such family
  const CliResult empty = RunCli({"catalogue", "upn", "--json", "--search", "x"});
  EXPECT_EQ(empty.exitCode, 0);
  EXPECT_EQ(empty.out, "[]\n");
}

TEST(CliCatalogue, UnknownFamilyIsWrongUsageAndAMissingCatalogueFails) {
  TempDir dir;
  UseCatalogue(dir, kCatalogue);
  CliResult r = RunCli({"catalogue", "IPX"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("no family IPX in the catalogue (HEB, UPN, CHS, L, HD)"), std::string::npos) << r.err;
  r = RunCli({"catalogue", "HEB", "UPN"});
  EXPECT_EQ(r.exitCode, 2);
  WriteProfileString(kSettingsFile, kSectionFiles, kKeyProgram, dir.Path() + "/none/");
  r = RunCli({"catalogue"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "No se puede abrir el cat\u00E1logo de perfiles " + dir.Path() + "/none/profiles.csv.\n");
}

// An I series whose material weighs 7000 kp/m3, with one section.
std::string BaseSeries() {
  return Bytes()
      .NativeHeader()
      .I32(5)
      .U8(1)
      .Material("Acero ligero", 1, {21000000, 8076920, 0.3, 7.0})
      .U32(1)
      .Section("x", "IPE 80", 5, {0.046, 0.08, 0.0052, 0.0038})
      .str();
}

TEST(CliAddProfile, AppendsEachProfileWithItsShapeComputedAsTheSectionPageDoes) {
  TempDir dir;
  UseCatalogue(dir, kCatalogue);
  WriteAll(dir.File("base.zql"), BaseSeries());
  const CliResult r = RunCli({"add-profile", dir.File("base.zql"), "HEB 300", "chs 168.3x5", "UPN 200",
                              "L 100x10", "-o", dir.File("out.zql")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, kSkipped);
  MessageRecorder messages;
  SeriesDocument doc;
  ASSERT_EQ(ReadNativeFile(doc, dir.File("out.zql"), test::Shown()), ReadOutcome::kOk);
  ASSERT_EQ(doc.Serie.Secciones.Count(), 5u);
  EXPECT_EQ(doc.Serie.Tipo, 5);
  // The dimensions in metres with the row's radii (the angle's toes half
  // its root radius) and the UPN's flange slope, then the centroid from (0, 0) and the terms with the
  // series material's weight (t/m3).
  const TSeccion expected[] = {TSeccion("out", "HEB 300", kSeccionI, 0.3, 0.3, 0.019, 0.011, 0.027),
                               TSeccion("out", "CHS 168.3x5", kTubular, 0.1683, 0.005),
                               TSeccion("out", "UPN 200", kSeccionU, 0.075, 0.2, 0.0115, 0.0085, 0.011, 0.08),
                               TSeccion("out", "L 100x10", kSeccionL, 0.1, 0.1, 0.01, 0.01, 0.012, 0.006)};
  for (size_t i = 0; i < std::size(expected); ++i) {
    TSeccion want = expected[i];
    CalcularCentro(want);
    CalcularTerminos(want, 7.0);
    const TSeccion& got = doc.Serie.Secciones[i + 1];
    EXPECT_EQ(got.NombreText(), want.NombreText());
    EXPECT_EQ(got.SerieText(), "out");
    EXPECT_EQ(got.Tipo, want.Tipo);
    const std::pair<double, double> values[] = {{got.a, want.a},   {got.b, want.b},   {got.c, want.c},
                                                {got.d, want.d},   {got.e, want.e},   {got.f, want.f},
                                                {got.A, want.A},   {got.Iy, want.Iy},
                                                {got.Iz, want.Iz}, {got.It, want.It}, {got.Wy, want.Wy},
                                                {got.p, want.p},   {got.yG, want.yG}, {got.zG, want.zG}};
    for (const auto& [g, w] : values) EXPECT_NEAR(g, w, 1e-12 * std::fabs(w) + 1e-18) << want.NombreText();
  }
  EXPECT_GT(doc.Serie.Secciones[4].yG, 0.02);  // the angle's centroid, found before its terms
}

// Written to a series named by a family, that family's profiles are named
// by their size ("300" in "HEB", read "HEB 300"); others keep their names.
TEST(CliAddProfile, InTheSeriesOfTheirFamilyProfilesAreNamedBySize) {
  TempDir dir;
  UseCatalogue(dir, kCatalogue);
  WriteAll(dir.File("base.zql"), BaseSeries());
  const CliResult r = RunCli({"add-profile", dir.File("base.zql"), "HEB 300", "UPN 200", "-o", dir.File("HEB.zql")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  MessageRecorder messages;
  SeriesDocument doc;
  ASSERT_EQ(ReadNativeFile(doc, dir.File("HEB.zql"), test::Shown()), ReadOutcome::kOk);
  ASSERT_EQ(doc.Serie.Secciones.Count(), 3u);
  EXPECT_EQ(doc.Serie.Secciones[1].NombreText(), "300");
  EXPECT_EQ(doc.Serie.Secciones[2].NombreText(), "UPN 200");
}

// A row with dimensions no section may have (a web thicker than the flange
// is wide, 1e300 mm) is named as skipped, never listed and never added.
TEST(CliAddProfile, ImpossibleRowsAreNeitherListedNorAdded) {
  TempDir dir;
  UseCatalogue(
      dir, kCatalogue.substr(0, kCatalogue.find('\n') + 1) +
               "IPE,IPE thick,200,100,150,8.5,12,,,,,,,,,,,,\n"
               "HEB,HEB huge,1e300,1e300,1e299,1e299,,,,,,,,,,,,,\n"
               "HEB,HEB 300,300,300,11,19,27,149.1,25170,8563,1678,570.9,185,117,1869,870.1,12.99,7.58,\n");
  const std::string skipped =
      "Se han omitido las filas incorrectas del cat\u00E1logo de perfiles (l\u00EDneas 2, 3).\n";
  const CliResult listed = RunCli({"catalogue"});
  EXPECT_EQ(listed.exitCode, 0) << listed.err;
  EXPECT_EQ(listed.err, skipped);
  EXPECT_NE(listed.out.find("HEB 300"), std::string::npos);
  EXPECT_EQ(listed.out.find("IPE thick"), std::string::npos);
  EXPECT_EQ(listed.out.find("HEB huge"), std::string::npos);
  WriteAll(dir.File("base.zql"), BaseSeries());
  for (const char* name : {"IPE thick", "HEB huge"}) {
    const CliResult r = RunCli({"add-profile", dir.File("base.zql"), name, "-o", dir.File("out.zql")});
    EXPECT_EQ(r.exitCode, 2) << name;
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.zql")));
  }
}

TEST(CliAddProfile, AnUnknownNameIsWrongUsageAndWritesNothing) {
  TempDir dir;
  UseCatalogue(dir, kCatalogue);
  WriteAll(dir.File("base.zql"), BaseSeries());
  for (const std::vector<std::string>& names :
       {std::vector<std::string>{"HEB 300", "HEB 301"}, {"IPE broken"}, {"HD 260x54.1"}}) {
    std::vector<std::string> args = {"add-profile", dir.File("base.zql")};
    args.insert(args.end(), names.begin(), names.end());
    args.insert(args.end(), {"-o", dir.File("out.zql")});
    const CliResult r = RunCli(args);
    EXPECT_EQ(r.exitCode, 2) << names.back();
    EXPECT_NE(r.err.find(names.back()), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.zql")));
  }
  EXPECT_EQ(RunCli({"add-profile", dir.File("base.zql"), "-o", dir.File("out.zql")}).exitCode, 2);
  EXPECT_EQ(RunCli({"add-profile", dir.File("base.zql"), "HEB 300"}).exitCode, 2);
  const CliResult missing =
      RunCli({"add-profile", dir.File("none.zql"), "HEB 300", "-o", dir.File("out.zql")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.zql")));
}

TEST(CliSort, SavesTheSeriesInNaturalOrder) {
  TempDir dir;
  Bytes b;
  b.NativeHeader().I32(5).U8(1).Material("A42", 1, {21000000, 8076920, 0.3, 7.85}).U32(6);
  for (const char* name : {"VA 1000", "IPE 100", "VA 600", "IPE 80", "IPE 120", "\xC1ngulo 2"})
    b.Section("x", name, 1, {0.1, 0.2});
  WriteAll(dir.File("in.zql"), b.str());
  const CliResult r = RunCli({"sort", dir.File("in.zql"), "-o", dir.File("sorted.zql")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  MessageRecorder messages;
  SeriesDocument doc;
  ASSERT_EQ(ReadNativeFile(doc, dir.File("sorted.zql"), test::Shown()), ReadOutcome::kOk);
  std::vector<std::string> names;
  for (const TSeccion& s : doc.Serie.Secciones) names.emplace_back(s.NombreText());
  EXPECT_EQ(names,
            (std::vector<std::string>{"\xC1ngulo 2", "IPE 80", "IPE 100", "IPE 120", "VA 600", "VA 1000"}));
  EXPECT_EQ(doc.Serie.Secciones[0].SerieText(), "sorted");

  // A damaged file is not saved: what could be read is less than it holds.
  const std::string whole = b.str();
  WriteAll(dir.File("cut.zql"), whole.substr(0, whole.size() - 1));
  const CliResult cut = RunCli({"sort", dir.File("cut.zql"), "-o", dir.File("x.zql")});
  EXPECT_EQ(cut.exitCode, 1);
  EXPECT_NE(cut.err.find("El archivo " + dir.File("cut.zql") + " est\u00E1 da\u00F1ado."), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.File("x.zql")));

  EXPECT_EQ(RunCli({"sort", dir.File("in.zql")}).exitCode, 2);
  EXPECT_EQ(RunCli({"sort", dir.File("none.zql"), "-o", dir.File("x.zql")}).exitCode, 1);
  EXPECT_FALSE(std::filesystem::exists(dir.File("x.zql")));
}

}  // namespace
}  // namespace zq::test
