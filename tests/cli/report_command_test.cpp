// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "files/native_file.h"
#include "files/series_files.h"
#include "tests/cli/run_cli.h"
#include "tests/report/report_fixtures.h"
#include "tests/support/shown_report.h"
#include "tests/support/temp_dir.h"

namespace zq::test {
namespace {

// A native series file "Vigas.zql" of n numbered sections in a fresh
// directory.
class CliReport : public ::testing::Test {
 protected:
  void Write(int n) {
    SeriesDocument doc;
    doc.Serie = NumberedSeries(n);
    doc.Serie.StampSeriesName("Otra");  // the file name's series name wins on open
    ASSERT_TRUE(WriteNativeFile(doc, file_, test::Shown()));
  }

  static std::vector<std::string> Pages(const std::string& text) {
    std::vector<std::string> pages;
    size_t start = 0;
    for (size_t feed; (feed = text.find('\f', start)) != std::string::npos; start = feed + 1)
      pages.push_back(text.substr(start, feed - start));
    pages.push_back(text.substr(start));
    return pages;
  }

  TempDir dir_;
  std::string file_ = dir_.File("Vigas.zql");
};

TEST_F(CliReport, PrintsTheTextPagesWithAFormFeedBetweenThem) {
  Write(41);
  const CliResult r = RunCli({"report", file_});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const auto pages = Pages(r.out);
  ASSERT_EQ(pages.size(), 3u);
  const std::regex firstLine("\\d\\d/\\d\\d/\\d{4} {24}Zenquil 3\\.01  {27}P\u00E1gina 3\n[^]*");
  EXPECT_TRUE(std::regex_match(pages[2], firstLine)) << pages[2];
  EXPECT_NE(pages[0].find("\n" + std::string(38, ' ') + "Vigas\n"), std::string::npos);
  EXPECT_NE(pages[0].find("\n Vigas S1 "), std::string::npos);
  EXPECT_NE(pages[1].find("\n Vigas S40 "), std::string::npos);
  EXPECT_NE(pages[2].find("\n Vigas S41 "), std::string::npos);
  EXPECT_EQ(pages[2].find("S40"), std::string::npos);
}

TEST_F(CliReport, UnitsOptionNamesTheUnitsOfTheHeader) {
  Write(2);
  const CliResult classic = RunCli({"report", file_});
  const CliResult eurocode = RunCli({"report", "--units", "eurocodigo", file_});
  ASSERT_EQ(eurocode.exitCode, 0) << eurocode.err;
  EXPECT_NE(classic.out.find("p(kp/m)"), std::string::npos);
  EXPECT_EQ(eurocode.out.find("p(kp/m)"), std::string::npos);
  EXPECT_NE(eurocode.out.find("p(kg/m)"), std::string::npos);
  EXPECT_EQ(RunCli({"report", "--units", "mks", file_}).exitCode, 2);
  // The next run without the option is in the classic units again.
  EXPECT_EQ(RunCli({"report", file_}).out, classic.out);
}

TEST_F(CliReport, PrintsOnlyTheChosenSections) {
  Write(5);
  const CliResult r = RunCli({"report", "--from", "2", file_, "--to", "3"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Pages(r.out).size(), 1u);
  EXPECT_EQ(r.out.find(" Vigas S1 "), std::string::npos);
  EXPECT_NE(r.out.find(" Vigas S2 "), std::string::npos);
  EXPECT_NE(r.out.find(" Vigas S3 "), std::string::npos);
  EXPECT_EQ(r.out.find(" Vigas S4 "), std::string::npos);
}

TEST_F(CliReport, RefusesImpossibleRangesAndWrongUsage) {
  Write(5);
  const struct {
    std::vector<std::string> range;
    bool impossible;  // reported with the range dialog's message
  } cases[] = {
      {{"--from", "0"}, true},
      {{"--from", "4", "--to", "2"}, true},
      {{"--to", "6"}, true},
      {{"--from", "-1"}, true},
      {{"--from", "abc"}, false},
      {{"--to", "3x"}, false},
      {{"--from", "99999999999"}, false},
      {{"--from"}, false},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"report", file_};
    args.insert(args.end(), c.range.begin(), c.range.end());
    const CliResult r = RunCli(args);
    EXPECT_EQ(r.exitCode, 2) << c.range.front();
    EXPECT_EQ(r.out, "") << c.range.front();
    EXPECT_EQ(r.err.find("Rango imposible.") != std::string::npos, c.impossible) << r.err;
  }
  EXPECT_EQ(RunCli({"report"}).exitCode, 2);
  EXPECT_EQ(RunCli({"report", file_, file_}).exitCode, 2);
}

TEST_F(CliReport, AFileThatDoesNotOpenFails) {
  const CliResult r = RunCli({"report", dir_.File("nada.zql")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("No se puede abrir el archivo"), std::string::npos);
}

TEST_F(CliReport, WritesTheSamePagesAsPdf) {
  Write(41);
  const std::string pdf = dir_.File("Vigas.pdf");
  const CliResult r = RunCli({"report", file_, "-o", pdf});
  if (r.exitCode == 2 && r.err.find("no PDF") != std::string::npos) GTEST_SKIP() << "built without Qt";
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "");
  const std::string bytes = ReadAll(pdf);
  const std::regex page("/Type\\s*/Page[^s]");
  EXPECT_EQ(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()), 3);

  const CliResult bad = RunCli({"report", file_, "-o", dir_.File("no/such/dir.pdf")});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_NE(bad.err.find("No se puede escribir el archivo"), std::string::npos);
}

}  // namespace
}  // namespace zq::test
