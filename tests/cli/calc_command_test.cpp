// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "tests/cli/run_cli.h"

namespace zq::test {
namespace {

// The number after "key": in a JSON text, read in the C locale.
double JsonValue(const std::string& json, const std::string& key) {
  const std::string needle = "\"" + key + "\": ";
  const size_t at = json.find(needle);
  if (at == std::string::npos) return std::nan("");
  double value = std::nan("");
  const char* begin = json.data() + at + needle.size();
  std::from_chars(begin, json.data() + json.size(), value);
  return value;
}

const std::vector<std::string> kISection = {"calc", "--type", "5", "--dims", "10,20,1,0.6"};

TEST(CliCalc, PrintsTheTermsAndPropertiesOfAnISectionWithThePageLabels) {
  const CliResult r = RunCli(kISection);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "A (cm\u00B2): 30.8\n"
            "Avy (cm\u00B2): 10.8\n"
            "Avz (cm\u00B2): 20\n"
            "It (cm4): 7.79675\n"
            "Iy (cm4): 2098.27\n"
            "Iz (cm4): 166.991\n"
            "Wt (cm\u00B3): 7.15857\n"
            "Wy (cm\u00B3): 209.827\n"
            "Wz (cm\u00B3): 33.3981\n"
            "p (kp/m): 24.178\n"
            "yG (cm): 5\n"
            "zG (cm): 10\n"
            "Wely sup (cm\u00B3): 209.827\n"
            "Wely inf (cm\u00B3): 209.827\n"
            "Welz izq (cm\u00B3): 33.3981\n"
            "Welz der (cm\u00B3): 33.3981\n"
            "Wply (cm\u00B3): 238.6\n"  // 10*1*19 + 0.6*18*18/4
            "Wplz (cm\u00B3): 51.62\n"  // 2*1*10*10/4 + 18*0.6*0.6/4
            "Iyz (cm4): 0\n"
            "Iu (cm4): 2098.27\n"
            "Iv (cm4): 166.991\n"
            "alfa (\u00B0): 0\n"
            "iy (cm): 8.25382\n"
            "iz (cm): 2.32847\n"
            "iu (cm): 8.25382\n"
            "iv (cm): 2.32847\n"
            "yS (cm): 5\n"
            "zS (cm): 10\n"
            "Iw (cm6): 15041.7\n");  // 1*10^3*19^2/24
}

TEST(CliCalc, PropertiesASectionLacksAreEmpty) {
  // A generic section has none; a double section has no warping constant.
  const CliResult generic = RunCli({"calc", "--type", "0", "--dims", "10,20"});
  ASSERT_EQ(generic.exitCode, 0) << generic.err;
  EXPECT_NE(generic.out.find("\nyG (cm):\nzG (cm):\n"), std::string::npos) << generic.out;
  EXPECT_NE(generic.out.find("\nIw (cm6):\n"), std::string::npos) << generic.out;
  const CliResult pair = RunCli({"calc", "--type", "13", "--dims", "10,10,1,1,2"});
  EXPECT_NE(pair.out.find("\nalfa (\u00B0): 90\n"), std::string::npos) << pair.out;  // Iz > Iy
  EXPECT_NE(pair.out.find("\nzS (cm): 9.5\nIw (cm6):\n"), std::string::npos) << pair.out;
}

TEST(CliCalc, JsonHoldsEverySectionFieldInStoredUnits) {
  // e is the I's root radius (0: sharp corners), f its flange slope (0:
  // parallel flanges); g is unused.
  const CliResult r = RunCli({"calc", "--json", "--dims", "10,20,1,0.6,0,0,7", "--type", "5", "--pe", "2500"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string& j = r.out;
  // Keys in record order, then the properties as the one nested object.
  size_t last = 0;
  for (const char* key :
       {"Tipo", "a",  "b",  "c",  "d",  "e",  "f", "g",  "h",  "A",     "Avy",    "Avz",
        "It",   "Iy", "Iz", "Wt", "Wy", "Wz", "p", "yG", "zG", "Serie", "Nombre", "propiedades"}) {
    const size_t at = j.find("\"" + std::string(key) + "\": ");
    ASSERT_NE(at, std::string::npos) << key;
    EXPECT_GT(at, last) << key;
    last = at;
  }
  EXPECT_EQ(j.front(), '{');
  EXPECT_EQ(j.substr(j.size() - 2), "}\n");
  EXPECT_EQ(j.find('{', 1), j.find("\"propiedades\": {") + 15);
  EXPECT_EQ(j.find('{', j.find('{', 1) + 1), std::string::npos);
  EXPECT_EQ(JsonValue(j, "Tipo"), 5);
  EXPECT_EQ(JsonValue(j, "d"), 0.006);
  EXPECT_EQ(JsonValue(j, "e"), 0);
  EXPECT_EQ(JsonValue(j, "g"), 0);  // unused by the I section
  EXPECT_NEAR(JsonValue(j, "A"), 0.00308, 1e-17);
  EXPECT_NEAR(JsonValue(j, "It"), 7.79675486e-08, 1e-16);
  EXPECT_NEAR(JsonValue(j, "p"), 0.00308 * 2.5, 1e-16);
  EXPECT_EQ(JsonValue(j, "yG"), 0.05);
  EXPECT_EQ(JsonValue(j, "zG"), 0.1);
  EXPECT_NE(j.find("\"Serie\": \"\""), std::string::npos);
}

TEST(CliCalc, JsonPropertiesAreInStoredUnitsAndNullWhereAbsent) {
  const CliResult angle = RunCli({"calc", "--type", "3", "--dims", "10,10,1,1", "--json"});
  ASSERT_EQ(angle.exitCode, 0) << angle.err;
  const std::string props = angle.out.substr(angle.out.find("\"propiedades\""));
  size_t last = 0;
  for (const char* key : {"yG", "zG", "Wely_sup", "Wely_inf", "Welz_izq", "Welz_der", "Wply", "Wplz", "Iyz",
                          "Iu", "Iv", "alfa", "iy", "iz", "iu", "iv", "yS", "zS", "Iw"}) {
    const size_t at = props.find("\"" + std::string(key) + "\": ");
    ASSERT_NE(at, std::string::npos) << key;
    EXPECT_GT(at, last) << key;
    last = at;
  }
  EXPECT_NEAR(JsonValue(props, "Iu"), 286.58e-8, 0.005e-8);
  EXPECT_NEAR(JsonValue(props, "alfa"), -0.7853981633974483, 1e-15);
  EXPECT_EQ(JsonValue(props, "yS"), 0.005);
  EXPECT_EQ(JsonValue(props, "Iw"), 0);

  // The stored centroid given on the command line does not move them.
  const CliResult given =
      RunCli({"calc", "--type", "3", "--dims", "10,10,1,1", "--centroid", "0,0", "--json"});
  EXPECT_EQ(JsonValue(given.out, "yG"), 0);
  EXPECT_EQ(JsonValue(given.out.substr(given.out.find("\"propiedades\"")), "yG"), JsonValue(props, "yG"));

  const CliResult pair = RunCli({"calc", "--type", "11", "--dims", "10,30,2,1,2", "--json"});
  EXPECT_NE(pair.out.find("\"Iw\": null\n"), std::string::npos) << pair.out;
  const CliResult impossible = RunCli({"calc", "--type", "7", "--dims", "10,5", "--json"});
  const std::string none = impossible.out.substr(impossible.out.find("\"propiedades\""));
  EXPECT_NE(none.find("\"yG\": null,"), std::string::npos) << none;
  EXPECT_EQ(none.find("nan"), std::string::npos) << none;
  EXPECT_EQ(none.find("e-"), std::string::npos) << none;
}

TEST(CliCalc, AGivenCentroidIsUsedAsStored) {
  // A T section whose centroid was never computed: Wy = Iy / b.
  const CliResult stale = RunCli({"calc", "--type", "2", "--dims", "20,30,2,1", "--centroid", "0,0"});
  ASSERT_EQ(stale.exitCode, 0) << stale.err;
  EXPECT_NE(stale.out.find("Iy (cm4): 5548.55\n"), std::string::npos) << stale.out;
  EXPECT_NE(stale.out.find("Wy (cm\u00B3): 184.952\n"), std::string::npos) << stale.out;

  const CliResult computed = RunCli({"calc", "--type", "2", "--dims", "20,30,2,1"});
  EXPECT_NE(computed.out.find("Wy (cm\u00B3): 243.107\n"), std::string::npos) << computed.out;

  const CliResult json =
      RunCli({"calc", "--type", "2", "--dims", "20,30,2,1", "--centroid", "-1.5,2e1", "--json"});
  EXPECT_EQ(JsonValue(json.out, "yG"), -1.5 * 0.01);
  EXPECT_EQ(JsonValue(json.out, "zG"), 20 * 0.01);
}

TEST(CliCalc, SaysOnStandardErrorWhyTheTermsAreZero) {
  struct {
    std::vector<std::string> args;
    const char* why;  // UTF-8, empty: nothing to say
  } cases[] = {
      {{"calc", "--type", "4", "--dims", "20,30,15.1,10"},
       "Los t\u00E9rminos son 0: 2\u00B7"
       "c debe ser menor o igual que b.\n"},
      {{"calc", "--type", "5", "--dims", "10,20,0,0.6", "--json"},
       "Los t\u00E9rminos son 0: c debe ser mayor que 0.\n"},
      {{"calc", "--type", "0", "--dims", "10,20"},
       "Los t\u00E9rminos son 0: una secci\u00F3n gen\u00E9rica no tiene f\u00F3rmulas; sus "
       "t\u00E9rminos se escriben a mano.\n"},
      {{"calc", "--type", "4", "--dims", "20,30,15,10"}, ""},  // walls that meet make a solid box
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[2]);
    const CliResult r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, c.why);
    EXPECT_NE(r.out, "");
  }
  // The result printed is the system's all the same: zeros.
  EXPECT_NE(RunCli(cases[0].args).out.find("A (cm\u00B2): 0\n"), std::string::npos);
}

// A double section whose parts touch is computed as two loose parts, and
// says so; with a gap, or as JSON, the output is the same as ever.
TEST(CliCalc, WarnsOnStandardErrorWhenTheTwoPartsTouch) {
  const std::string warning =
      "Las dos piezas se tocan (e = 0): si est\u00E1n unidas, su It es mucho mayor que el de dos piezas "
      "sueltas que se da aqu\u00ED. Mod\u00E9lela como una sola secci\u00F3n.\n";
  for (const char* type : {"11", "12", "13"}) {
    SCOPED_TRACE(type);
    const CliResult touching = RunCli({"calc", "--type", type, "--dims", "7.5,20,1.15,0.85,0"});
    EXPECT_EQ(touching.exitCode, 0);
    EXPECT_EQ(touching.err, warning);
    const CliResult json = RunCli({"calc", "--type", type, "--dims", "7.5,20,1.15,0.85", "--json"});
    EXPECT_EQ(json.err, warning);  // e left out is 0
    const CliResult apart = RunCli({"calc", "--type", type, "--dims", "7.5,20,1.15,0.85,0.1"});
    EXPECT_EQ(apart.err, "");
    // The torsion constant is the loose parts' all the same.
    const auto itLine = [](const std::string& out) {
      const size_t at = out.find("It (cm4): ");
      return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
    };
    EXPECT_NE(itLine(touching.out), "");
    EXPECT_EQ(itLine(touching.out), itLine(apart.out));
  }
  EXPECT_EQ(RunCli({"calc", "--type", "8", "--dims", "7.5,20,1.15,0.85,0"}).err, "");  // one channel
}

// The Eurocode units change the output only: the dimensions stay in cm.
TEST(CliCalc, EurocodeUnitsPrintMillimetresAndKilogramsPerMetre) {
  std::vector<std::string> args = kISection;
  args.insert(args.end(), {"--units", "eurocodigo"});
  const CliResult r = RunCli(args);
  EXPECT_EQ(r.exitCode, 0);
  for (const char* line : {"\nA (cm\u00B2): 30.8\n", "\np (kg/m): 24.178\n", "\nyG (mm): 50\n",
                           "\niy (mm): 82.5382\n", "\nIw (cm6): 15041.7\n", "\nalfa (\u00B0): 0\n"})
    EXPECT_NE(("\n" + r.out).find(line), std::string::npos) << line << r.out;
}

TEST(CliCalc, TheUsageStatesTheUnits) {
  const CliResult r = RunCli({"--help"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.out.find("dimensions and centroid in cm, PE in kp/m\u00B3"), std::string::npos) << r.out;
}

struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  friend void PrintTo(const UsageCase& k, std::ostream* os) { *os << k.name; }
};

class CliUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CliUsage, ExitsWith2AndTheUsageOnStandardError) {
  const CliResult r = RunCli(GetParam().args);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("usage:"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("zenquil-cli calc --type N"), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliUsage,
    ::testing::Values(
        UsageCase{"DecimalComma", {"calc", "--type", "5", "--dims", "10,20,1,0.6", "--pe", "1,5"}},
        UsageCase{"UnknownOption", {"calc", "--type", "5", "--dims", "10", "--colour"}},
        UsageCase{"MissingType", {"calc", "--dims", "10,20,1,0.6"}},
        UsageCase{"TypeOutOfRange", {"calc", "--type", "14", "--dims", "10"}},
        UsageCase{"TrailingGarbage", {"calc", "--type", "5", "--dims", "10,20cm"}},
        UsageCase{"EmptyDimension", {"calc", "--type", "5", "--dims", "10,,1"}},
        UsageCase{"NineDimensions", {"calc", "--type", "0", "--dims", "1,2,3,4,5,6,7,8,9"}},
        UsageCase{"OneCentroidCoordinate", {"calc", "--type", "1", "--dims", "1,2", "--centroid", "1"}},
        UsageCase{"MissingValue", {"calc", "--type", "1", "--dims"}},
        UsageCase{"UnknownCommand", {"calcular"}}, UsageCase{"NoCommand", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zq::test
