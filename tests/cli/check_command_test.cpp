// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "tests/cli/run_cli.h"
#include "tests/files/file_fixtures.h"
#include "tests/support/temp_dir.h"

namespace zq::test {
namespace {

// The number after the first "key": at or after from, in the C locale.
double JsonNumberAfter(const std::string& json, const std::string& key, size_t from = 0) {
  const std::string needle = "\"" + key + "\": ";
  const size_t at = json.find(needle, from);
  if (at == std::string::npos) return std::nan("");
  double value = std::nan("");
  const char* begin = json.data() + at + needle.size();
  std::from_chars(begin, json.data() + json.size(), value);
  return value;
}

// fy 275 N/mm2 in t/m2.
constexpr double kFy275 = 275 / 9.80665e-3;

// The welded girder 1000 x 300, web 12, flanges 25 (cm on the command line).
const std::vector<std::string> kGirder = {"calc", "--type", "5", "--dims", "30,100,2.5,1.2", "--check",
                                          "--steel", "S275", "--json"};

TEST(CliCheck, CalcCheckAddsTheCheckInStoredUnits) {
  const CliResult r = RunCli(kGirder);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const size_t at = r.out.find("\"comprobacion\"");
  ASSERT_NE(at, std::string::npos);
  EXPECT_NEAR(JsonNumberAfter(r.out, "fy", at), kFy275, 1e-9);
  EXPECT_NEAR(JsonNumberAfter(r.out, "compresion", at), 4, 0);
  EXPECT_NEAR(JsonNumberAfter(r.out, "flexion_y", at), 3, 0);
  EXPECT_NEAR(JsonNumberAfter(r.out, "flexion_z", at), 1, 0);
  // Class 4 in compression: "Nc_Rd", never "Npl_Rd".
  EXPECT_EQ(r.out.find("\"Npl_Rd\""), std::string::npos);
  EXPECT_NEAR(JsonNumberAfter(r.out, "Nc_Rd", at), 0.0214577338 * kFy275, 1e-3);
  // Wel = 8846 cm3: Mc,Rd,y = Wel fy in t m.
  EXPECT_NEAR(JsonNumberAfter(r.out, "Mc_Rd_y", at), 8846e-6 * kFy275, 1e-6);
  EXPECT_NEAR(JsonNumberAfter(r.out, "Av_z", at), 1.2 * 0.95 * 0.012, 1e-15);
  EXPECT_NE(r.out.find("\"abolladura_cortante\": true"), std::string::npos);
  // The properties come before it, as calc --json writes them.
  EXPECT_LT(r.out.find("\"propiedades\""), at);
}

TEST(CliCheck, OptionsAndTheirErrors) {
  std::vector<std::string> cte = kGirder;
  cte.push_back("--cte");
  const CliResult r = RunCli(cte);
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_NEAR(JsonNumberAfter(r.out, "gammaM0"), 1.05, 0);
  EXPECT_NEAR(JsonNumberAfter(r.out, "Mc_Rd_y"), 8846e-6 * kFy275 / 1.05, 1e-6);
  const std::vector<std::vector<std::string>> wrong = {
      {"calc", "--type", "5", "--dims", "30,100,2.5,1.2", "--steel", "S275"},  // no --check
      {"calc", "--type", "5", "--dims", "30,100,2.5,1.2", "--check", "--steel", "S420"},
      {"calc", "--type", "5", "--dims", "30,100,2.5,1.2", "--check", "--gamma-m0", "0"},
      {"calc", "--type", "5", "--dims", "30,100,2.5,1.2", "--check", "--eta", "x"},
      {"calc", "--type", "5", "--dims", "30,100,2.5,1.2", "--check", "--cte", "--gamma-m0", "1.1"},
      {"check"},
      {"check", "a.zql", "--section", "0"},
  };
  for (const auto& args : wrong) {
    const CliResult w = RunCli(args);
    EXPECT_EQ(w.exitCode, 2) << args.back();
    EXPECT_NE(w.err.find("usage:"), std::string::npos) << args.back();
  }
}

// A series in S355: an IPE 400-like section (no radius) and a hollow
// ellipse, which Table 5.2 does not classify.
std::string SeriesFile() {
  return Bytes()
      .NativeHeader()
      .I32(5)
      .U8(1)
      .Material("S355", 1, {21000000, 8076920, 0.3, 7.85, 0.000012, 355 / 9.80665e-3})
      .U32(2)
      .Section("x", "IPE 400", 5, {0.18, 0.4, 0.0135, 0.0086})
      .Section("x", "EHS", 10, {0.3, 0.15, 0.008})
      .str();
}

TEST(CliCheck, CheckReadsTheSeriesAndItsMaterial) {
  TempDir dir;
  WriteAll(dir.File("s.zql"), SeriesFile());
  const CliResult all = RunCli({"check", dir.File("s.zql"), "--json"});
  ASSERT_EQ(all.exitCode, 0) << all.err;
  EXPECT_NE(all.out.find("\"Material\": \"S355\""), std::string::npos);
  // IPE 400 without radius: web c/t = 373/8.6 = 43.4 > 42 epsilon.
  EXPECT_NEAR(JsonNumberAfter(all.out, "compresion"), 4, 0);
  const size_t ehs = all.out.find("\"Nombre\": \"EHS\"");
  ASSERT_NE(ehs, std::string::npos);
  EXPECT_NE(all.out.find("\"compresion\": null", ehs), std::string::npos);
  EXPECT_NE(all.out.find("\"Npl_Rd\": null", ehs), std::string::npos);
  EXPECT_NE(all.out.find("el\u00EDpticas huecas", ehs), std::string::npos);

  const CliResult one = RunCli({"check", dir.File("s.zql"), "--section", "2", "--units", "eurocodigo"});
  ASSERT_EQ(one.exitCode, 0);
  EXPECT_EQ(one.out.find("IPE 400"), std::string::npos);
  EXPECT_NE(one.out.find("2 EHS (El\u00EDptica hueca)"), std::string::npos);
  EXPECT_NE(one.out.find("Npl,Rd (kN):\n"), std::string::npos);

  const CliResult text = RunCli({"check", dir.File("s.zql"), "--section", "1", "--units", "eurocodigo"});
  EXPECT_NE(text.out.find("fy (N/mm\u00B2): 355\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Compresi\u00F3n: clase 4, Alma c/t 43.3721"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Nc,Rd (kN): "), std::string::npos);

  const CliResult beyond = RunCli({"check", dir.File("s.zql"), "--section", "3"});
  EXPECT_EQ(beyond.exitCode, 1);
  EXPECT_NE(beyond.err.find("no section 3"), std::string::npos);
}

}  // namespace
}  // namespace zq::test
