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

TEST(CliCalc, PrintsTheTermsOfAnISectionWithThePageLabels) {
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
            "p (kp/m): 24.178\n");
}

TEST(CliCalc, JsonHoldsEverySectionFieldInStoredUnits) {
  const CliResult r = RunCli({"calc", "--json", "--dims", "10,20,1,0.6,7", "--type", "5", "--pe", "2500"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string& j = r.out;
  // Keys in record order, one flat object.
  size_t last = 0;
  for (const char* key : {"Tipo", "a", "b", "c", "d", "e", "f", "g", "h", "A", "Avy", "Avz", "It",
                          "Iy", "Iz", "Wt", "Wy", "Wz", "p", "yG", "zG", "Serie", "Nombre"}) {
    const size_t at = j.find("\"" + std::string(key) + "\": ");
    ASSERT_NE(at, std::string::npos) << key;
    EXPECT_GT(at, last) << key;
    last = at;
  }
  EXPECT_EQ(j.front(), '{');
  EXPECT_EQ(j.substr(j.size() - 2), "}\n");
  EXPECT_EQ(j.find('{', 1), std::string::npos);
  EXPECT_EQ(JsonValue(j, "Tipo"), 5);
  EXPECT_EQ(JsonValue(j, "d"), 0.006);
  EXPECT_EQ(JsonValue(j, "e"), 0);  // unused by the I section
  EXPECT_NEAR(JsonValue(j, "A"), 0.00308, 1e-17);
  EXPECT_NEAR(JsonValue(j, "It"), 7.79675486e-08, 1e-16);
  EXPECT_NEAR(JsonValue(j, "p"), 0.00308 * 2.5, 1e-16);
  EXPECT_EQ(JsonValue(j, "yG"), 0.05);
  EXPECT_EQ(JsonValue(j, "zG"), 0.1);
  EXPECT_NE(j.find("\"Serie\": \"\""), std::string::npos);
}

TEST(CliCalc, AGivenCentroidIsUsedAsStored) {
  // A T section whose centroid was never computed: Wy = Iy / b.
  const CliResult stale = RunCli({"calc", "--type", "2", "--dims", "20,30,2,1", "--centroid", "0,0"});
  ASSERT_EQ(stale.exitCode, 0) << stale.err;
  EXPECT_NE(stale.out.find("Iy (cm4): 5548.55\n"), std::string::npos) << stale.out;
  EXPECT_NE(stale.out.find("Wy (cm\u00B3): 184.952\n"), std::string::npos) << stale.out;

  const CliResult computed = RunCli({"calc", "--type", "2", "--dims", "20,30,2,1"});
  EXPECT_NE(computed.out.find("Wy (cm\u00B3): 243.107\n"), std::string::npos) << computed.out;

  const CliResult json = RunCli({"calc", "--type", "2", "--dims", "20,30,2,1", "--centroid", "-1.5,2e1", "--json"});
  EXPECT_EQ(JsonValue(json.out, "yG"), -1.5 * 0.01);
  EXPECT_EQ(JsonValue(json.out, "zG"), 20 * 0.01);
}

TEST(CliCalc, SaysOnStandardErrorWhyTheTermsAreZero) {
  struct {
    std::vector<std::string> args;
    const char* why;  // UTF-8, empty: nothing to say
  } cases[] = {
      {{"calc", "--type", "4", "--dims", "20,30,15.1,10"},
       "Los t\u00E9rminos son 0: 2\u00B7" "c debe ser menor o igual que b.\n"},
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
        UsageCase{"UnknownCommand", {"calcular"}},
        UsageCase{"NoCommand", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zq::test
