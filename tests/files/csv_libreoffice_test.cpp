// SPDX-License-Identifier: GPL-3.0-or-later
// A table through LibreOffice Calc and back: opened with the import settings
// of its dialect and saved with Calc's default CSV export (numbers as shown,
// in the language of the cells: a quoted "5,5" in Spanish). Skipped where
// soffice is not installed; CI does not install it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "files/csv_file.h"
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
  for (TSeccion& s : serie.Secciones) {
    CalcularCentro(s);
    CalcularTerminos(s, DefaultMaterial().Pe);
  }
  return serie;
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
    const std::string command = "cd '" + dir.Path() + "' && soffice --headless --norestore " +
                                "-env:UserInstallation=file://" + dir.Path() +
                                "/perfil --infilter=CSV:" + c.importOptions +
                                " --convert-to csv --outdir salida tabla.csv > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string back = test::ReadAll(dir.File("salida/tabla.csv"));
    ASSERT_FALSE(back.empty()) << command;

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

}  // namespace
}  // namespace zq
