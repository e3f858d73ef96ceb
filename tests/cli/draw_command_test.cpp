// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#ifdef ZENQUIL_CLI_DRAW
#include <QXmlStreamReader>
#endif

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "files/series_files.h"
#include "tests/cli/run_cli.h"
#include "tests/support/temp_dir.h"

namespace zq::test {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Without Qt the tool is built without draw and PDF output.
#ifdef ZENQUIL_CLI_DRAW
#define SKIP_WITHOUT_DRAWING()
#else
#define SKIP_WITHOUT_DRAWING() GTEST_SKIP() << "built without Qt: no drawings"
#endif

// "Perfiles.zql": an angle, a generic section and a channel.
class CliDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    SeriesDocument doc;
    doc.Serie.Secciones.Append(TSeccion("", "L 100.10", kSeccionL, 0.1, 0.1, 0.01, 0.01));
    doc.Serie.Secciones.Append(TSeccion("", "Libre", kGenerica));
    doc.Serie.Secciones.Append(TSeccion("", "UPN 200", kSeccionU, 0.075, 0.2, 0.0115, 0.0085));
    ASSERT_EQ(SaveSeriesAs(doc, file_), WriteOutcome::kOk);
  }
  TempDir dir_;
  std::string file_ = dir_.File("Perfiles.zql");
};

TEST_F(CliDraw, WritesSvgAndPng) {
  SKIP_WITHOUT_DRAWING();
  const std::string svg = dir_.File("l.svg");
  CliResult r = RunCli({"draw", file_, "--section", "1", "-o", svg});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "");
  const std::string text = ReadAll(svg);
  EXPECT_NE(text.find("<svg"), std::string::npos);
  EXPECT_NE(text.find("10 cm"), std::string::npos);  // the overall width, written along the edge
  EXPECT_NE(text.find(">u<"), std::string::npos);    // the angle's principal axes

  const std::string png = dir_.File("u.PNG");
  r = RunCli({"draw", "--section", "3", "-o", png, file_});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(ReadAll(png).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

// A section without a drawing is a failure with a message, and nothing is
// written; a wrong number or file name is wrong usage.
TEST_F(CliDraw, RefusesWhatCannotBeDrawn) {
  SKIP_WITHOUT_DRAWING();
  const std::string out = dir_.File("libre.svg");
  CliResult r = RunCli({"draw", file_, "--section", "2", "-o", out});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("no se puede dibujar"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Libre"), std::string::npos) << r.err;
  EXPECT_TRUE(ReadAll(out).empty());

  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"draw", file_, "--section", "0", "-o", out},
        {"draw", file_, "--section", "4", "-o", out},
        {"draw", file_, "--section", "x", "-o", out},
        {"draw", file_, "-o", out},
        {"draw", file_, "--section", "1"},
        {"draw", file_, "--section", "1", "-o", dir_.File("l.pdf")},
        {"draw", "--section", "1", "-o", out}}) {
    r = RunCli(args);
    EXPECT_EQ(r.exitCode, 2) << args[2] << " " << args.size();
  }
  EXPECT_EQ(RunCli({"draw", dir_.File("nada.zql"), "--section", "1", "-o", out}).exitCode, 1);
  EXPECT_EQ(RunCli({"draw", file_, "--section", "1", "-o", dir_.File("no/such/dir.svg")}).exitCode, 1);
}

#ifdef ZENQUIL_CLI_DRAW
// The title an SVG gives when parsed; "(broken)" when it does not parse.
std::string ParsedSvgTitle(const std::string& svg) {
  QXmlStreamReader reader(QByteArray::fromStdString(svg));
  std::string title;
  while (!reader.atEnd())
    if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("title"))
      title = reader.readElementText().toStdString();
  return reader.hasError() ? "(broken)" : title;
}

// Names with markup, entities, quotes, accents and control characters make
// an SVG that parses, its title the name as the table shows it (controls as
// "?"), never markup.
TEST(CliDrawNames, EveryNameGivesAnSvgThatParses) {
  const struct {
    const char* name;   // Windows-1252, as stored
    const char* title;  // UTF-8, as parsed back
  } cases[] = {
      {"HEB 300 S&P", "HEB 300 S&P"},
      {"a<b>", "a<b>"},
      {"x\x01y\x1F", "x?y?"},
      {"<svg/onload=alert()>", "<svg/onload=alert()>"},
      {"\"dobles\" 'simples'", "\"dobles\" 'simples'"},
      {"Perfil \xF1 \xE1 \x81", "Perfil \u00F1 \u00E1 ?"},
      {"]]><!--", "]]><!--"},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SeriesDocument doc;
    doc.Serie.Secciones.Append(TSeccion("", c.name, kSeccionL, 0.1, 0.1, 0.01, 0.01));
    const std::string in = dir.File("nombres.zql");
    ASSERT_EQ(SaveSeriesAs(doc, in), WriteOutcome::kOk);
    const std::string out = dir.File("nombre.svg");
    const CliResult r = RunCli({"draw", in, "--section", "1", "-o", out});
    ASSERT_EQ(r.exitCode, 0) << c.name << ": " << r.err;
    const std::string svg = ReadAll(out);
    EXPECT_EQ(ParsedSvgTitle(svg), c.title) << svg.substr(0, 600);
    EXPECT_EQ(svg.find("<svg/onload"), std::string::npos);
  }
}
#endif

// A drawing or a report written over the series read would replace it:
// refused whatever the spelling (a link, "./"), and the series stays.
TEST_F(CliDraw, NeitherDrawNorReportWritesOverItsInput) {
  SKIP_WITHOUT_DRAWING();
  const std::string before = ReadAll(file_);
  const std::string link = dir_.File("enlace.svg");
  ASSERT_EQ(symlink(file_.c_str(), link.c_str()), 0);
  const std::string dotted = dir_.Path() + "/./Perfiles.zql";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"draw", file_, "--section", "1", "-o", link},
        {"draw", link, "--section", "1", "-o", link},
        {"report", file_, "-o", link},
        {"report", link, "--ficha", "-o", dotted}}) {
    const CliResult r = RunCli(args);
    EXPECT_EQ(r.exitCode, 1) << args[0] << " " << args.back();
    EXPECT_NE(r.err.find("never written over"), std::string::npos) << r.err;
  }
  EXPECT_EQ(ReadAll(file_), before);
}

// The section sheets as text: one page per section, with the drawing's
// place left to the PDF; and as PDF, one page per section.
TEST_F(CliDraw, ReportFichaGivesOnePagePerSection) {
  CliResult r = RunCli({"report", file_, "--ficha", "--from", "2"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\f'), 1);
  EXPECT_NE(r.out.find("Perfiles Libre"), std::string::npos);
  EXPECT_NE(r.out.find("Perfiles UPN 200"), std::string::npos);
  EXPECT_EQ(r.out.find("L 100.10"), std::string::npos);

  SKIP_WITHOUT_DRAWING();
  const std::string pdf = dir_.File("fichas.pdf");
  r = RunCli({"report", file_, "--ficha", "-o", pdf});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string bytes = ReadAll(pdf);
  const std::regex page("/Type\\s*/Page[^s]");
  const auto pages =
      std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator());
  EXPECT_EQ(pages, 3);
}

// show --json gives every section its properties: absent values as null.
TEST_F(CliDraw, ShowJsonCarriesTheProperties) {
  const CliResult r = RunCli({"show", "--json", file_});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  size_t objects = 0;
  for (size_t at = 0; (at = r.out.find("\"propiedades\"", at)) != std::string::npos; ++at) ++objects;
  EXPECT_EQ(objects, 3u);
  EXPECT_NE(r.out.find("\"alfa\": -0.78539816339744"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"Iw\": null"), std::string::npos);
}

}  // namespace
}  // namespace zq::test
