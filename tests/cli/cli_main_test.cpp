// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "tests/cli/run_cli.h"
#include "tests/files/file_fixtures.h"
#include "tests/support/temp_dir.h"

namespace zq::test {
namespace {

std::string OneSectionSeries() {
  return Bytes()
      .NativeHeader()
      .I32(5)
      .U8(1)
      .Material("Acero", 1, {21000000, 8076920, 0.3, 7.85})
      .U32(1)
      .Section("x", "IPE 200", 5, {0.1, 0.2, 0.0085, 0.0056})
      .str();
}

std::string Library() {
  return Bytes()
      .Text("Morvex", 7)
      .Text("2.10", 5)
      .U32(1)
      .Material("A42", 1, {2.1e7, 8.07692e6, 0.3, 7.85})
      .str();
}

// A file of the old version takes its material from the library the settings
// name: a settings file that is a pipe or a device must not hold the command up.
TEST(CliOutput, ALegacyFileOpensWhateverTheSettingsFileIs) {
  TempDir dir;
  Bytes legacy;
  legacy.NativeHeader("2.40").I32(0).I32(2).U32(1).Text("HEB", 10).Text("HEB 200", 24);
  legacy.F32s({20, 20, 1.5f, 0.9f, 78.1f, 24.8f, 55.0f, 59.3f, 5696, 2003, 59.3f, 570, 200, 61.3f});
  WriteAll("old.zql", legacy);
  ASSERT_EQ(mkfifo("Zenquil.ini", 0644), 0);
  CliResult r = RunCli({"show", "old.zql"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("HEB 200"), std::string::npos) << r.out;
  std::filesystem::remove("Zenquil.ini");
  std::filesystem::create_symlink("/dev/zero", "Zenquil.ini");
  r = RunCli({"show", "old.zql"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

// Every command that prints fails, with a message, when what it printed could
// not be written.
TEST(CliOutput, AnOutputThatCannotBeWrittenFailsEveryCommand) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to stand for a full disk";
  TempDir dir;
  WriteAll("s.zql", OneSectionSeries());
  WriteAll("lib.mvx", Library());
  const std::vector<std::vector<std::string>> commands = {
      {"calc", "--type", "5", "--dims", "10,20,1,0.6"},
      {"calc", "--type", "5", "--dims", "10,20,1,0.6", "--json"},
      {"show", "s.zql"},
      {"show", "s.zql", "--json"},
      {"materials", "lib.mvx"},
      {"materials", "--json", "lib.mvx"},
      {"report", "s.zql"},
      {"--help"},
  };
  for (const auto& args : commands) {
    ASSERT_EQ(RunCli(args).exitCode, 0) << args[0];
    const CliResult r = RunCli(args, "/dev/full");
    EXPECT_EQ(r.exitCode, 1) << args[0] << " " << args.back();
    EXPECT_NE(r.err.find("zenquil-cli: could not write the output"), std::string::npos) << r.err;
  }
}

// "--" ends the options, so a name that starts with "-" can be given.
TEST(CliOutput, NamesAfterADoubleDashAreFiles) {
  TempDir dir;
  WriteAll("-s.zql", OneSectionSeries());
  CliResult r = RunCli({"show", "--json", "--", "-s.zql"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("IPE 200"), std::string::npos);
  r = RunCli({"convert", "--", "-s.zql", "--json.txt"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists("--json.txt"));
  r = RunCli({"show", "-s.zql"});
  EXPECT_EQ(r.exitCode, 2);
}

TEST(CliArguments, OptionsEndAtADoubleDash) {
  const std::vector<std::string> args = {"-o", "out.zql", "in.zql", "--", "-o", "--", "--json"};
  std::string error;
  const auto parsed = cli::Arguments::Parse(args, {"-o"}, {"--json"}, &error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_EQ(parsed->Value("-o"), "out.zql");
  EXPECT_FALSE(parsed->Has("--json"));
  EXPECT_EQ(parsed->Positional(), (std::vector<std::string>{"in.zql", "-o", "--", "--json"}));
}

TEST(CliArguments, NumbersAreDecimalOnly) {
  const std::string zeros(400, '0');
  EXPECT_EQ(cli::NumberArgument("-12.5e-1"), -1.25);
  EXPECT_EQ(cli::NumberArgument("0." + zeros + "1"), 0.0);
  EXPECT_EQ(cli::NumberArgument("1" + zeros + "e-10"), HUGE_VAL);
  for (const char* bad : {"0x10", "nan", "inf", "-infinity", "1,5", "", "1e", "12cm"})
    EXPECT_FALSE(cli::NumberArgument(bad)) << bad;
  EXPECT_EQ(cli::NumberListArgument("1,2.5,-3", 8), (std::vector<double>{1, 2.5, -3}));
  EXPECT_FALSE(cli::NumberListArgument("1,0x2", 8));
}

// What the command line reads at the edges of the double range.
TEST(CliArguments, CalcReadsDimensionsAtTheEdgesOfTheRange) {
  const std::string zeros(400, '0');
  CliResult r = RunCli({"calc", "--type", "7", "--dims", "0." + zeros + "1,0.5", "--json"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("\"a\": 0,"), std::string::npos) << r.out;
  r = RunCli({"calc", "--type", "7", "--dims", "1" + zeros + "e-10,0.5", "--json"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("\"a\": \"inf\","), std::string::npos) << r.out;
  for (const char* bad : {"0x10,1", "nan,1", "inf,1"})
    EXPECT_EQ(RunCli({"calc", "--type", "7", "--dims", bad}).exitCode, 2) << bad;
}

}  // namespace
}  // namespace zq::test
