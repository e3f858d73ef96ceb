// SPDX-License-Identifier: GPL-3.0-or-later
// A table through LibreOffice Calc and back: opened with the import settings
// of its dialect and saved with Calc's default CSV export (numbers as shown,
// in the language of the cells: a quoted "5,5" in Spanish). Skipped where
// soffice is not installed; CI does not install it.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/csv_file.h"
#include "model/shown_fields.h"
#include "model/term_origin.h"
#include "platform/cp1252.h"
#include "platform/spreadsheet_text.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_dir.h"

namespace zq {
namespace {

bool HaveSoffice() { return std::system("command -v soffice > /dev/null 2>&1") == 0; }

TSerie Typed() {
  TSerie serie;
  serie.Secciones.Append(TSeccion("", "IPE 100", kSeccionI, 0.1, 0.055, 0.0041, 0.0057));
  serie.Secciones.Append(TSeccion("", "Secci\xF3n \"A\"; 2", kRectangular, 0.153, 0.02));
  serie.Secciones.Append(TSeccion("", "=1+1", kTubular, 0.0483, 0.0032));
  // Names a spreadsheet would take for a number, a date or a time.
  serie.Secciones.Append(TSeccion("", "100", kRectangular, 0.1, 0.2));
  serie.Secciones.Append(TSeccion("", "0100", kRectangular, 0.1, 0.2));
  serie.Secciones.Append(TSeccion("", "1/2", kRectangular, 0.1, 0.2));
  serie.Secciones.Append(TSeccion("", "12:30", kRectangular, 0.1, 0.2));
  for (TSeccion& s : serie.Secciones) {
    CalcularCentro(s);
    CalcularTerminos(s, DefaultMaterial().Pe);
  }
  // Numbers so small that a spreadsheet given them with an exponent keeps
  // three of their digits.
  TSeccion tiny("", "g", kGenerica, 1.2345678e-9, 0.0123456789);
  tiny.A = 1.23456789e-12;
  tiny.Iy = 9.87654321e-15;
  serie.Secciones.Append(tiny);
  return serie;
}

// Runs soffice on a file of dir, in an own profile, with the environment
// given (a locale); the file it writes into dir/salida.
void Convert(const test::TempDir& dir, const std::string& environment, const std::string& file,
             const std::string& importOptions, const std::string& convertTo) {
  const std::string command = "cd '" + dir.Path() + "' && " + environment + " soffice --headless --norestore " +
                              "-env:UserInstallation=file://" + dir.Path() + "/perfil --infilter=CSV:" +
                              importOptions + " --convert-to '" + convertTo + "' --outdir salida " + file +
                              " > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

TEST(CsvLibreOffice, BothDialectsComeBackThroughCalc) {
  if (!HaveSoffice()) GTEST_SKIP() << "soffice is not installed";
  const struct {
    CsvDialect dialect;
    UnitSystem units;
    const char* importOptions;  // separator, quote, UTF-8, from line 1, language
  } cases[] = {{CsvDialect::kComma, UnitSystem::kClassic, "44,34,76,1,,1033"},
               {CsvDialect::kSemicolon, UnitSystem::kEurocode, "59,34,76,1,,3082"}};
  const TSerie written = Typed();
  for (const auto& c : cases) {
    test::TempDir dir;
    test::WriteAll(dir.File("tabla.csv"), FormatCsvFile(written, c.units, c.dialect));
    Convert(dir, "", "tabla.csv", c.importOptions, "csv");
    const std::string back = test::ReadAll(dir.File("salida/tabla.csv"));
    ASSERT_FALSE(back.empty());

    test::MessageRecorder rec;
    SeriesDocument doc;
    FileReport report;
    ASSERT_EQ(ParseCsvFile(back, doc, ReadPurpose::kOpen, "salida.csv", report), ReadOutcome::kOk) << back;
    ASSERT_EQ(doc.Serie.Secciones.Count(), written.Secciones.Count()) << back;
    for (size_t i = 0; i < written.Secciones.Count(); ++i) {
      const TSeccion &r = doc.Serie.Secciones[i], &w = written.Secciones[i];
      // Names are text, never formulas; typed dimensions come back exactly;
      // the terms as Calc shows them, to its digits.
      EXPECT_EQ(r.NombreText(), w.NombreText()) << back;
      EXPECT_EQ(r.Tipo, w.Tipo);
      EXPECT_EQ(r.a, w.a);
      EXPECT_EQ(r.b, w.b);
      EXPECT_EQ(r.c, w.c);
      EXPECT_EQ(r.d, w.d);
      EXPECT_NEAR(r.Iy, w.Iy, 1e-6 * std::fabs(w.Iy));
      EXPECT_NEAR(r.A, w.A, 1e-6 * std::fabs(w.A));
    }
  }
}

// A cell of a flat OpenDocument spreadsheet: its value type, its number and
// its text (UTF-8, entities resolved).
struct OdsCell {
  std::string type;
  double value = 0;
  std::string text;
};

std::string Attribute(const std::string& tag, const std::string& name) {
  const size_t at = tag.find(" " + name + "=\"");
  if (at == std::string::npos) return {};
  const size_t from = at + name.size() + 3;
  return tag.substr(from, tag.find('"', from) - from);
}

std::string Unescaped(std::string text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {  // <text:p>, <text:s/> and their like
      i = text.find('>', i);
      continue;
    }
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    const size_t end = text.find(';', i);
    const std::string entity = text.substr(i + 1, end - i - 1);
    out += entity == "quot" ? "\"" : entity == "apos" ? "'" : entity == "lt" ? "<" : entity == "gt" ? ">" : "&";
    i = end;
  }
  return out;
}

// The rows of the first sheet of a .fods file, each cell repeated as often as
// the file says (trailing runs of empty cells cut at 100).
std::vector<std::vector<OdsCell>> OdsRows(const std::string& xml) {
  std::vector<std::vector<OdsCell>> rows;
  size_t pos = xml.find("<table:table-row");
  while (pos != std::string::npos) {
    const size_t rowEnd = xml.find("</table:table-row>", pos);
    std::vector<OdsCell> row;
    size_t cell = xml.find("<table:table-cell", pos);
    while (cell != std::string::npos && cell < rowEnd) {
      const size_t tagEnd = xml.find('>', cell);
      const std::string tag = xml.substr(cell, tagEnd - cell);
      OdsCell c;
      c.type = Attribute(tag, "office:value-type");
      const std::string value = Attribute(tag, "office:value");
      std::from_chars(value.data(), value.data() + value.size(), c.value);  // whatever the C locale
      size_t next = tagEnd + 1;
      if (tag.back() != '/') {
        const size_t close = xml.find("</table:table-cell>", tagEnd);
        const size_t p = xml.find("<text:p", tagEnd);
        if (p < close) {
          const size_t from = xml.find('>', p) + 1;
          c.text = Unescaped(xml.substr(from, xml.find("</text:p>", from) - from));
        }
        next = close;
      }
      const std::string repeated = Attribute(tag, "table:number-columns-repeated");
      const long times = repeated.empty() ? 1 : std::min(std::strtol(repeated.c_str(), nullptr, 10), 100L);
      for (long k = 0; k < times; ++k) row.push_back(c);
      cell = xml.find("<table:table-cell", next);
    }
    rows.push_back(std::move(row));
    pos = xml.find("<table:table-row", rowEnd);
  }
  return rows;
}

// The desktop program's table in a Spanish locale (";", decimal comma, UTF-8
// with its byte-order mark) opened by Calc under es_ES with the separator
// chosen and the rest left to the locale: every number is the number
// written, every text the text ("Sección", not "SecciÃ³n"). Then Calc's own
// CSV export (",", decimal commas quoted, Latin-1) reads back through
// ParseCsvFile: names, types and dimensions exactly, terms to Calc's
// fifteen digits, and terms that followed their dimensions still follow.
TEST(CsvLibreOffice, SpanishTableInCalcUnderEsEsAndCalcsExportBack) {
  if (!HaveSoffice()) GTEST_SKIP() << "soffice is not installed";
  const TSerie written = Typed();
  test::TempDir dir;
  test::WriteAll(dir.File("tabla.csv"), FormatCsvFile(written, UnitSystem::kEurocode, CsvDialect::kSemicolon));
  const std::string spanish = "LC_ALL=es_ES.UTF-8 LANG=es_ES.UTF-8 LANGUAGE=es";
  Convert(dir, spanish, "tabla.csv", "59,34,76,1", "fods");
  const auto rows = OdsRows(test::ReadAll(dir.File("salida/tabla.fods")));
  ASSERT_GT(rows.size(), written.Secciones.Count());
  for (size_t i = 0; i < written.Secciones.Count(); ++i) {
    const TSeccion& w = written.Secciones[i];
    const std::vector<OdsCell>& row = rows[i + 1];
    ASSERT_GE(row.size(), 2u + kShownFieldCount);
    const std::string name = Cp1252ToUtf8(w.NombreText());
    if (name == "100") {  // a number in the sheet, and the same text
      EXPECT_EQ(row[0].type, "float");
      EXPECT_EQ(row[0].text, "100");
    } else {
      EXPECT_EQ(row[0].type, "string") << name;
      EXPECT_EQ(row[0].text, SpreadsheetSafeText(name)) << name;  // the apostrophe shown
    }
    EXPECT_EQ(row[1].text, Cp1252ToUtf8(ShapeTypeName(w.Tipo))) << name;
    for (int k = 0; k < kShownFieldCount; ++k) {
      const ShownField& f = kShownFields[static_cast<size_t>(k)];
      const double shown = w.*f.field * UnitFor(f.quantity, UnitSystem::kEurocode).shownPerStored;
      const OdsCell& cell = row[static_cast<size_t>(2 + k)];
      EXPECT_EQ(cell.type, "float") << name << " " << f.name << " " << cell.text;
      EXPECT_NEAR(cell.value, shown, 1e-14 * std::fabs(shown)) << name << " " << f.name << " " << cell.text;
    }
  }

  Convert(dir, spanish, "tabla.csv", "59,34,76,1", "csv:Text - txt - csv (StarCalc):44,34,12,1");
  const std::string back = test::ReadAll(dir.File("salida/tabla.csv"));
  EXPECT_NE(back.find("Secci\xF3n"), std::string::npos) << back;  // Latin-1
  EXPECT_NE(back.find(",55,\"4,1\","), std::string::npos) << back;  // decimal commas quoted
  test::MessageRecorder rec;
  SeriesDocument doc;
  FileReport report;
  ASSERT_EQ(ParseCsvFile(back, doc, ReadPurpose::kOpen, "salida.csv", report), ReadOutcome::kOk) << back;
  ASSERT_EQ(doc.Serie.Secciones.Count(), written.Secciones.Count()) << back;
  for (size_t i = 0; i < written.Secciones.Count(); ++i) {
    const TSeccion &r = doc.Serie.Secciones[i], &w = written.Secciones[i];
    EXPECT_EQ(r.NombreText(), w.NombreText()) << back;
    EXPECT_EQ(r.Tipo, w.Tipo);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(r.*kShownFields[k].field, w.*kShownFields[k].field) << r.NombreText();
    for (int k = 8; k < kShownFieldCount; ++k) {
      const double v = w.*kShownFields[k].field;
      EXPECT_NEAR(r.*kShownFields[k].field, v, 1e-14 * std::fabs(v)) << r.NombreText() << " " << k;
    }
    EXPECT_EQ(TermsMarked(r, doc.Serie.Material.Pe), TermsMarked(w, written.Material.Pe)) << r.NombreText();
  }
}

}  // namespace
}  // namespace zq
