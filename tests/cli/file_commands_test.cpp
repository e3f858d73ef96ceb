// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "files/native_file.h"
#include "files/series_files.h"
#include "platform/ini_file.h"
#include "platform/settings.h"
#include "tests/cli/run_cli.h"
#include "tests/files/file_fixtures.h"
#include "tests/files/huge_file.h"
#include "tests/support/message_recorder.h"
#include "tests/support/shown_report.h"
#include "tests/support/temp_dir.h"

namespace zq::test {
namespace {

// One I section whose values show as the list's examples do; the names hold
// a Windows-1252 "ñ".
std::string SeriesFile() {
  return Bytes()
      .NativeHeader()
      .I32(5)
      .U8(1)
      .Material("Acero espa\xF1ol", 1, {21000000, 8076920, 0.3, 7.85})
      .U32(2)
      .Section("x", "Ca\xF1o 1", 5,
               {0.2, 0.3, 0.01, 0.006, 0, 0, 0, 0, 0.0068, 0.001, 0.002, 3e-9, 1.2345e-07, 4e-8, 5e-7, 6e-6,
                7e-7, 0.05338})
      .Section("x", "2", 1, {0.1, 0.1})
      .str();
}

SeriesDocument Opened(const std::string& path) {
  MessageRecorder rec;
  SeriesDocument doc;
  EXPECT_EQ(ReadNativeFile(doc, path, test::Shown()), ReadOutcome::kOk);
  return doc;
}

TEST(CliShow, PrintsHeaderAndTheListColumnsInCLocale) {
  TempDir dir;
  WriteAll(dir.File("Perfiles.zql"), SeriesFile());
  const CliResult r = RunCli({"show", dir.File("Perfiles.zql")});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "Serie: Perfiles\n"
            "Tipo: 5 Secci\u00F3n I\n"
            "CalculoAutomatico: 1\n"
            "Material: Acero espa\u00F1ol\n"
            "Nombre\ta (cm)\tb (cm)\tc (cm)\td (cm)\te (cm)\tf (cm)\tg (cm)\th (cm)\t"
            "A (cm\u00B2)\tAvy (cm\u00B2)\tIy (cm4)\tWy (cm\u00B3)\tAvz (cm\u00B2)\tIz (cm4)\t"
            "Wz (cm\u00B3)\tIt (cm4)\tWt (cm\u00B3)\tp (kp/m)\tTipo\tT\u00E9rminos\n"
            "Perfiles Ca\u00F1o 1\t20.00\t30.00\t1.00\t0.60\t0.00\t0.00\t0.00\t0.00\t"
            "68.000\t10.000\t12.345\t6.000\t20.000\t4.000\t0.700\t0.300\t0.500\t53.380\t"
            "Secci\u00F3n I\tintroducidos\n"
            "Perfiles 2\t10.00\t10.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t"
            "0.000\t0.000\t0.000\t0.000\t0.000\t0.000\t0.000\t0.000\t0.000\t0.000\t"
            "Rectangular\tintroducidos\n");
}

// --units eurocodigo: mm with one decimal and kg/m; a units value the tool
// does not know is wrong usage; --json keeps stored values whatever the units.
TEST(CliShow, UnitsOptionChoosesTheUnitsOfThePlainTable) {
  TempDir dir;
  WriteAll(dir.File("Perfiles.zql"), SeriesFile());
  CliResult r = RunCli({"show", "--units", "eurocodigo", dir.File("Perfiles.zql")});
  EXPECT_EQ(r.exitCode, 0);
  const std::string out = r.out;
  EXPECT_NE(out.find("Nombre\ta (mm)\tb (mm)\tc (mm)"), std::string::npos) << out;
  EXPECT_NE(out.find("\tWt (cm\u00B3)\tp (kg/m)\tTipo\tT\u00E9rminos\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Perfiles Ca\u00F1o 1\t200.0\t300.0\t10.0\t6.0\t0.0\t"), std::string::npos) << out;
  EXPECT_NE(out.find("\t0.500\t53.380\tSecci\u00F3n I\tintroducidos\n"), std::string::npos) << out;

  EXPECT_EQ(RunCli({"show", "--units", "clasicas", dir.File("Perfiles.zql")}).out,
            RunCli({"show", dir.File("Perfiles.zql")}).out);
  EXPECT_EQ(RunCli({"show", "--units", "eurocodigo", "--json", dir.File("Perfiles.zql")}).out,
            RunCli({"show", "--json", dir.File("Perfiles.zql")}).out);
  r = RunCli({"show", "--units", "si", dir.File("Perfiles.zql")});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("--units"), std::string::npos) << r.err;
}

// A control character in a name (a series named after a file with a TAB, a
// section name with an escape sequence, a material name with a line end)
// would split the plain table or drive the terminal: each shows as "?".
// JSON keeps the name and escapes it.
TEST(CliShow, ControlCharactersOfNamesShowAsQuestionMarks) {
  TempDir dir;
  const std::string file = dir.File("A\tB.zql");
  WriteAll(file, Bytes()
                     .NativeHeader()
                     .I32(5)
                     .U8(0)
                     .Material("M\r\nN\x7F", 1, {21000000})
                     .U32(1)
                     .Section("x", "x\ty\x1B[2J\x01\x1F\x81 \xF1", 5, {0.2})
                     .str());
  CliResult r = RunCli({"show", file});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.out.find("Serie: A?B\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Material: M??N?\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nA?B x?y?[2J??? \u00F1\t20.00\t"), std::string::npos) << r.out;
  // Header lines, column header and one row: every table line has 21 fields.
  size_t lines = 0;
  for (size_t start = 0, end; (end = r.out.find('\n', start)) != std::string::npos; start = end + 1) {
    if (++lines <= 4) continue;
    const std::string line = r.out.substr(start, end - start);
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 20) << line;
  }
  EXPECT_EQ(lines, 6u);

  r = RunCli({"show", "--json", file});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.out.find("\"Nombre\": \"x\\ty\\u001b[2J"), std::string::npos) << r.out;
}

// Terms as computed from the dimensions, and the same series with one
// dimension changed since: "calculados", then "introducidos", in JSON and in
// the plain table's last column. Genérica's terms are always entered.
TEST(CliShow, SaysWhetherTermsAreComputedOrEntered) {
  TempDir dir;
  TSeccion computed("S", "1", kSeccionI, 0.2, 0.3, 0.01, 0.006);
  CalcularCentro(computed);
  CalcularTerminos(computed, 7.85);
  TSeccion stale = computed;
  stale.d = 0.012;  // a thicker web, terms left as they were
  auto file = [](const TSeccion& s) {
    return Bytes()
        .NativeHeader()
        .I32(5)
        .U8(1)
        .Material("A42", 1, {21000000, 8076920, 0.3, 7.85})
        .U32(2)
        .Section("S", "1", 5,
                 {s.a, s.b, s.c, s.d, 0, 0, 0, 0, s.A, s.Avy, s.Avz, s.It, s.Iy, s.Iz, s.Wt, s.Wy, s.Wz, s.p})
        .Section("S", "G", 0, {0.1, 0.1, 0, 0, 0, 0, 0, 0, 0.01})
        .str();
  };
  WriteAll(dir.File("C.zql"), file(computed));
  WriteAll(dir.File("E.zql"), file(stale));
  CliResult r = RunCli({"show", "--json", dir.File("C.zql")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const size_t first = r.out.find("\"terminos\": \"calculados\"");
  EXPECT_NE(first, std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"terminos\": \"introducidos\"", first), std::string::npos) << r.out;
  r = RunCli({"show", dir.File("C.zql")});
  EXPECT_NE(r.out.find("\tSecci\u00F3n I\tcalculados\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\tGen\u00E9rica\tintroducidos\n"), std::string::npos) << r.out;

  r = RunCli({"show", "--json", dir.File("E.zql")});
  EXPECT_EQ(r.out.find("\"calculados\""), std::string::npos) << r.out;
  r = RunCli({"show", dir.File("E.zql")});
  EXPECT_NE(r.out.find("\tSecci\u00F3n I\tintroducidos\n"), std::string::npos) << r.out;
}

TEST(CliShow, JsonHoldsStoredValuesAndUtf8Names) {
  TempDir dir;
  WriteAll(dir.File("S.zql"), SeriesFile());
  const CliResult r = RunCli({"show", "--json", dir.File("S.zql")});
  EXPECT_EQ(r.exitCode, 0);
  for (const std::string& piece :
       {"\"title\": \"" + dir.File("S.zql") + "\"", std::string("\"Tipo\": 5"),
        std::string("\"CalculoAutomatico\": 1"), std::string("\"Nombre\": \"Acero espa\u00F1ol\""),
        std::string("\"Serie\": \"S\""), std::string("\"Nombre\": \"Ca\u00F1o 1\""),
        std::string("\"Iy\": 1.2345e-07"), std::string("\"p\": 0.05338"), std::string("\"Secciones\": [")})
    EXPECT_NE(r.out.find(piece), std::string::npos) << piece << "\n" << r.out;
}

TEST(CliShow, FileThatDoesNotOpenExits1WithTheMessage) {
  TempDir dir;
  WriteAll(dir.File("bad.zql"),
           "Zenquil\0"
           "9.99\0");
  CliResult r = RunCli({"show", dir.File("none.zql")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "No se puede abrir el archivo " + dir.File("none.zql") + ".\n");
  r = RunCli({"show", dir.File("bad.zql")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "Archivo de un formato desconocido.\n");
}

TEST(CliShow, DamagedFileShowsWhatWasReadAndExits1) {
  TempDir dir;
  const std::string good = SeriesFile();
  WriteAll(dir.File("cut.zql"), good.substr(0, good.size() - 1));
  const CliResult r = RunCli({"show", dir.File("cut.zql")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "El archivo " + dir.File("cut.zql") + " est\u00E1 da\u00F1ado.\n");
  EXPECT_NE(r.out.find("cut Ca\u00F1o 1\t20.00"), std::string::npos);
}

TEST(CliShow, LegacyFileWithoutLibraryKeepsMaterialAndExits0) {
  TempDir dir;
  WriteProfileString(kSettingsFile, kSectionFiles, kKeyMaterials, dir.Path() + "/");
  WriteAll(dir.File("old.zql"), Bytes()
                                    .NativeHeader("2.40")
                                    .I32(0)
                                    .I32(7)
                                    .U32(1)
                                    .Text("X", 10)
                                    .Text("R 10", 24)
                                    .F32s({5, 4.5, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  const CliResult r = RunCli({"show", dir.File("old.zql")});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "No se puede abrir el archivo " + dir.File("Quidol106.mvx") + ".\n");
  EXPECT_NE(r.out.find("Tipo: 6 Circular\nCalculoAutomatico: 0\nMaterial: A42\n"), std::string::npos);
  EXPECT_NE(r.out.find("old R 10\t10.00\t0.00"), std::string::npos);
}

TEST(CliConvert, SavesUnderTheNewNameStampedInEverySection) {
  TempDir dir;
  WriteAll(dir.File("in.zql"), SeriesFile());
  CliResult r = RunCli({"convert", dir.File("in.zql"), dir.File("Salida.txt")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(ReadAll(dir.File("Salida.txt")).substr(0, 17), "[Zenquil]\r\n3.01\r\n");
  r = RunCli({"convert", dir.File("Salida.txt"), dir.File("Vuelta.mtp")});  // MTP saves native
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const SeriesDocument back = Opened(dir.File("Vuelta.mtp"));
  ASSERT_EQ(back.Serie.Secciones.Count(), 2u);
  EXPECT_EQ(back.Serie.Secciones[0].SerieText(), "Vuelta");
  EXPECT_EQ(back.Serie.Secciones[0].NombreText(), "Ca\xF1o 1");
  EXPECT_EQ(back.Serie.Material.NombreText(), "Acero espa\xF1ol");
}

// The tool writes a format that cannot hold all of the series without
// asking, and says on standard error what it left out; a format that holds
// it all says nothing.
TEST(CliConvert, SaysWhatAFormatLeftOut) {
  TempDir dir;
  WriteAll(dir.File("in.zql"), SeriesFile());
  CliResult r = RunCli({"convert", dir.File("in.zql"), dir.File("Tabla.csv")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "zenquil-cli: " + dir.File("Tabla.csv") +
                       " holds the series without el material Acero espa\u00F1ol\n");
  EXPECT_TRUE(std::filesystem::exists(dir.File("Tabla.csv")));
  r = RunCli({"convert", dir.File("in.zql"), dir.File("Copia.zql")});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
}

// A ".csv" output is the spreadsheet table, never the native bytes under that
// name; it reads back (also through show) to the same sections, bit for bit.
TEST(CliConvert, CsvInEitherUnitsAndBackToTheSameSections) {
  TempDir dir;
  WriteAll(dir.File("in.zql"), SeriesFile());
  CliResult r = RunCli({"convert", dir.File("in.zql"), dir.File("Tabla.csv")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const std::string classic = ReadAll(dir.File("Tabla.csv"));
  EXPECT_EQ(classic.substr(0, 28), "Nombre,Tipo,a (cm),b (cm),c ");
  EXPECT_NE(classic.find("\r\nCa\u00F1o 1,Secci\u00F3n I,20,30,1,0.6,"), std::string::npos);

  r = RunCli({"convert", "--units", "eurocodigo", dir.File("in.zql"), dir.File("Euro.csv")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(ReadAll(dir.File("Euro.csv")).find("\r\nCa\u00F1o 1,Secci\u00F3n I,200,300,10,6,"),
            std::string::npos);

  r = RunCli({"show", dir.File("Euro.csv")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("Euro Ca\u00F1o 1\t20.00\t30.00\t1.00\t0.60\t"), std::string::npos) << r.out;

  r = RunCli({"convert", dir.File("Euro.csv"), dir.File("back.zql")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const SeriesDocument in = Opened(dir.File("in.zql")), back = Opened(dir.File("back.zql"));
  ASSERT_EQ(back.Serie.Secciones.Count(), in.Serie.Secciones.Count());
  for (size_t i = 0; i < in.Serie.Secciones.Count(); ++i) {
    TSeccion expected = in.Serie.Secciones[i];
    expected.SetSerie("back");
    EXPECT_TRUE(SameRecord(back.Serie.Secciones[i], expected)) << i;
  }

  // A table with a row that cannot be read is damaged: nothing written.
  WriteAll(dir.File("mal.csv"), "Nombre,Tipo,a (cm),b (cm)\r\nR,1,1,2\r\nS,1,x,2\r\n");
  r = RunCli({"import", dir.File("in.zql"), dir.File("mal.csv"), "-o", dir.File("out.zql")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("Se han omitido las filas incorrectas del archivo " + dir.File("mal.csv") +
                       " (l\u00EDnea 3: \u00ABa (cm)\u00BB no es un n\u00FAmero)."),
            std::string::npos)
      << r.err;
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.zql")));
}

// --csv-dialect punto-y-coma writes what spreadsheets in Spain read; any
// table reads back, and a number of cm beyond the range of mm is no "inf".
TEST(CliConvert, CsvDialectsAndNumbersAtTheEndsOfTheRange) {
  TempDir dir;
  WriteAll(dir.File("in.zql"), SeriesFile());
  CliResult r =
      RunCli({"convert", "--csv-dialect", "punto-y-coma", dir.File("in.zql"), dir.File("Hoja.csv")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const std::string semicolon = ReadAll(dir.File("Hoja.csv"));
  EXPECT_EQ(semicolon.substr(0, 31), "\xEF\xBB\xBFNombre;Tipo;a (cm);b (cm);c ");
  EXPECT_NE(semicolon.find("\r\nCa\u00F1o 1;Secci\u00F3n I;20;30;1;0,6;"), std::string::npos);
  r = RunCli({"convert", dir.File("Hoja.csv"), dir.File("back.zql")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(RunCli({"convert", "--csv-dialect", "tab", dir.File("in.zql"), dir.File("x.csv")}).exitCode, 2);

  WriteAll(dir.File("big.csv"), "Nombre,Tipo,a (cm)\r\ng,0,1e308\r\n");
  r = RunCli({"convert", dir.File("big.csv"), dir.File("eu.csv"), "--units", "eurocodigo"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  r = RunCli({"show", dir.File("eu.csv"), "--json"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out.find("\"inf\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"a\": 1e+306"), std::string::npos) << r.out;
}

// sort and add-profile write a CSV OUT with the same --units and
// --csv-dialect as convert; a wrong value is wrong usage.
TEST(CliConvert, SortAndAddProfileTakeTheCsvUnitsAndDialect) {
  TempDir dir;
  WriteAll(dir.File("in.zql"), SeriesFile());
  CliResult r = RunCli({"sort", dir.File("in.zql"), "-o", dir.File("Hoja.csv"), "--units", "eurocodigo",
                        "--csv-dialect", "punto-y-coma"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const std::string table = ReadAll(dir.File("Hoja.csv"));
  EXPECT_EQ(table.substr(0, 31), "\xEF\xBB\xBFNombre;Tipo;a (mm);b (mm);c ");
  EXPECT_NE(table.find("\r\nCa\u00F1o 1;Secci\u00F3n I;200;300;10;6;"), std::string::npos) << table;
  EXPECT_EQ(RunCli({"sort", dir.File("in.zql"), "-o", dir.File("x.csv"), "--csv-dialect", "tab"}).exitCode, 2);
  EXPECT_EQ(RunCli({"add-profile", dir.File("in.zql"), "IPE 100", "-o", dir.File("x.csv"), "--units", "si"}).exitCode,
            2);
  EXPECT_FALSE(std::filesystem::exists(dir.File("x.csv")));
}

// A section of a type no table can name is not converted to a table: the
// table would come back without it.
TEST(CliConvert, TypesATableCannotNameAreNotWritten) {
  TempDir dir;
  SeriesDocument doc;
  doc.Serie.Secciones.Append(TSeccion("", "rara", 99));
  {
    test::MessageRecorder quiet;
    ASSERT_EQ(SaveSeriesAs(doc, dir.File("in.zql")), WriteOutcome::kOk);
  }
  const CliResult r = RunCli({"convert", dir.File("in.zql"), dir.File("out.csv")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("es de un tipo que una tabla no puede guardar: 99"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.csv")));
}

// A damaged input writes nothing unless forced; forced, what could be read is
// written (still exiting 1), but never over one of the inputs, however named.
TEST(CliConvert, DamagedInputWritesNothingUnlessForced) {
  TempDir dir;
  const std::string good = SeriesFile();
  WriteAll(dir.File("cut.zql"), good.substr(0, good.size() - 1));
  WriteAll(dir.File("old.txt"), "previous");
  CliResult r = RunCli({"convert", dir.File("cut.zql"), dir.File("old.txt")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("da\u00F1ado"), std::string::npos);
  EXPECT_EQ(ReadAll(dir.File("old.txt")), "previous");

  r = RunCli({"convert", "--force", dir.File("cut.zql"), dir.File("rescued.txt")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_FALSE(ReadAll(dir.File("rescued.txt")).empty());  // what could be read is kept

  ASSERT_EQ(link(dir.File("cut.zql").c_str(), dir.File("same.zql").c_str()), 0);
  for (const std::string& onto : {dir.File("cut.zql"), dir.Path() + "/./cut.zql", dir.File("same.zql")}) {
    r = RunCli({"convert", dir.File("cut.zql"), onto, "--force"});
    EXPECT_EQ(r.exitCode, 1) << onto;
    EXPECT_NE(r.err.find("No se puede escribir el archivo " + onto), std::string::npos) << r.err;
    EXPECT_EQ(ReadAll(dir.File("cut.zql")), good.substr(0, good.size() - 1));
  }
}

// recalc and import follow the same rule as convert after a damaged read.
TEST(CliDamagedInput, RecalcAndImportWriteNothingUnlessForcedAndNeverOverAnInput) {
  TempDir dir;
  const std::string good = SeriesFile();
  const std::string cut = good.substr(0, good.size() - 1);
  WriteAll(dir.File("good.zql"), good);
  WriteAll(dir.File("cut.zql"), cut);
  const std::string out = dir.File("out.zql");
  const std::vector<std::vector<std::string>> runs = {
      {"recalc", dir.File("cut.zql"), "-o", out},
      {"import", dir.File("good.zql"), dir.File("cut.zql"), "-o", out},
      {"import", dir.File("cut.zql"), dir.File("good.zql"), "-o", out}};
  for (const auto& args : runs) {
    SCOPED_TRACE(args[0] + " " + args[1]);
    std::remove(out.c_str());
    EXPECT_EQ(RunCli(args).exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(out));
    auto forced = args;
    forced.push_back("--force");
    EXPECT_EQ(RunCli(forced).exitCode, 1);
    EXPECT_TRUE(std::filesystem::exists(out));
    // Forced onto any of its inputs: refused, every input as it was.
    for (size_t i = 1; i + 2 < args.size(); ++i) {
      auto onto = forced;
      onto[onto.size() - 2] = args[i];
      const CliResult r = RunCli(onto);
      EXPECT_EQ(r.exitCode, 1);
      EXPECT_NE(r.err.find("No se puede escribir el archivo " + args[i]), std::string::npos) << r.err;
    }
    EXPECT_EQ(ReadAll(dir.File("good.zql")), good);
    EXPECT_EQ(ReadAll(dir.File("cut.zql")), cut);
  }
}

// A file larger than memory ends a command with 11033 and exit 1, writing
// nothing, instead of the tool being killed.
TEST(CliFiles, FileLargerThanMemoryIsReported) {
  if (kSanitized) GTEST_SKIP() << "the sanitizer's allocator takes a failed allocation as a fault";
  TempDir dir;
  const std::string huge = dir.File("enorme.zql");
  const std::string head = Bytes()
                               .NativeHeader()
                               .I32(5)
                               .U8(1)
                               .Material("A42", 1, {})
                               .U32(static_cast<uint32_t>((kHugeFileSize - 124) / 206))
                               .str();
  if (!MakeSparseFile(huge, head)) GTEST_SKIP() << "this file system holds no 100 GB file";
  const std::string out = dir.File("out.zql");
  const AddressSpaceCap cap;
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"show", huge}, {"show", "--json", huge}, {"convert", huge, out}, {"recalc", huge, "-o", out}}) {
    const CliResult r = RunCli(args);
    EXPECT_EQ(r.exitCode, 1) << args[0];
    EXPECT_EQ(r.err, "No hay memoria suficiente para abrir el archivo " + huge + ".\n");
    EXPECT_EQ(r.out, "");
  }
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(CliConvert, SaveThatFailsExits1AndLeavesNothing) {
  TempDir dir;
  WriteAll(dir.File("in.zql"), SeriesFile());
  const std::string target = dir.File("missing/out.zql");
  const CliResult r = RunCli({"convert", dir.File("in.zql"), target});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "No se puede escribir el archivo " + target + ".\n");
}

TEST(CliImport, MergesEachFileInOrderThenSaves) {
  TempDir dir;
  WriteAll(dir.File("base.zql"), SeriesFile());
  WriteAll(dir.File("more.zql"), Bytes()
                                     .NativeHeader()
                                     .I32(5)
                                     .U8(0)
                                     .Material("m", 1, {})
                                     .U32(2)
                                     .Section("", "dup", 5,
                                              {0.2, 0.3, 0.01, 0.006, 0, 0, 0, 0, 0.0068, 0.001, 0.002, 3e-9,
                                               1.2345e-07, 4e-8, 5e-7, 6e-6, 7e-7, 0.05338})
                                     .Section("", "nueva", 5, {0.4}));
  const CliResult r = RunCli({"import", dir.File("base.zql"), dir.File("more.zql"), dir.File("more.zql"),
                              "-o", dir.File("all.zql")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const SeriesDocument all = Opened(dir.File("all.zql"));
  std::vector<std::string> names;
  for (const auto& s : all.Serie.Secciones) names.emplace_back(s.NombreText());
  EXPECT_EQ(names, (std::vector<std::string>{"Ca\xF1o 1", "2", "nueva"}));
  for (const auto& s : all.Serie.Secciones) {
    EXPECT_EQ(s.Tipo, 5);
    EXPECT_EQ(s.SerieText(), "all");
  }
}

TEST(CliImport, FileThatCannotBeMergedExits1WithoutWriting) {
  TempDir dir;
  WriteAll(dir.File("base.zql"), SeriesFile());
  WriteAll(dir.File("old.zql"), Bytes().NativeHeader("2.50").I32(0).I32(1).U32(0));
  const CliResult r = RunCli({"import", dir.File("base.zql"), dir.File("old.zql"), "-o", dir.File("o.zql")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "Archivo de secciones de una versi\u00F3n inferior a Zenquil 3.01.\n");
  EXPECT_FALSE(std::filesystem::exists(dir.File("o.zql")));
}

TEST(CliRecalc, RecomputesTermsWithoutAsking) {
  TempDir dir;
  WriteAll(dir.File("in.zql"), SeriesFile());
  const CliResult r = RunCli({"recalc", dir.File("in.zql"), "-o", dir.File("out.zql")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const SeriesDocument out = Opened(dir.File("out.zql"));
  const TSeccion& rect = out.Serie.Secciones[1];
  EXPECT_DOUBLE_EQ(rect.A, 0.01);
  EXPECT_DOUBLE_EQ(rect.p, 0.01 * 7.85);
}

TEST(CliMaterials, ListsTheLibraryInFileOrder) {
  TempDir dir;
  WriteAll(dir.File("lib.mvx"), Bytes()
                                    .Text("Morvex", 7)
                                    .Text("2.10", 5)
                                    .U32(2)
                                    .Material("Hormig\xF3n", 2, {2.7e6, 1.1e6, 0.2, 2.5})
                                    .Material("A42", 1, {2.1e7, 8.07692e6, 0.3, 7.85}));
  CliResult r = RunCli({"materials", dir.File("lib.mvx")});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.out.find("\nHormig\u00F3n\t2 Hormig\u00F3n\t270000\t110000\t0.2\t2500\t"), std::string::npos)
      << r.out;
  // The Eurocode units: N/mm2 and kN/m3 in the header and the values.
  r = RunCli({"materials", "--units", "eurocodigo", dir.File("lib.mvx")});
  EXPECT_EQ(r.out.rfind("Nombre\tTipo\tE (N/mm\u00B2)\tG (N/mm\u00B2)\tPoisson\tPe (kN/m\u00B3)\t", 0), 0u)
      << r.out;
  EXPECT_NE(r.out.find("\nA42\t1 Acero\t205940\t"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\t0.3\t76.9822\t"), std::string::npos) << r.out;
  r = RunCli({"materials", "--json", dir.File("lib.mvx")});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out.front(), '[');
  EXPECT_LT(r.out.find("\"Nombre\": \"Hormig\u00F3n\""), r.out.find("\"Nombre\": \"A42\""));
  EXPECT_NE(r.out.find("\"Pe\": 2.5"), std::string::npos);
  r = RunCli({"materials", dir.File("none.mvx")});
  EXPECT_EQ(r.exitCode, 1);
}

struct UsageCase {
  const char* name;
  std::vector<std::string> args;
};

void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class CliFileUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CliFileUsage, Exits2) {
  TempDir dir;
  const CliResult r = RunCli(GetParam().args);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("usage: zenquil-cli " + GetParam().args[0]), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliFileUsage,
    ::testing::Values(UsageCase{"ShowNoFile", {"show"}}, UsageCase{"ShowTwoFiles", {"show", "a", "b"}},
                      UsageCase{"ShowUnknownOption", {"show", "a", "--csv"}},
                      UsageCase{"ConvertOneName", {"convert", "a"}},
                      UsageCase{"ImportNoOut", {"import", "a", "b"}},
                      UsageCase{"ImportNoFrom", {"import", "a", "-o", "c"}},
                      UsageCase{"RecalcNoOut", {"recalc", "a"}},
                      UsageCase{"ConvertUnknownUnits", {"convert", "a.zql", "b.csv", "--units", "si"}},
                      UsageCase{"ImportUnitsWithoutValue", {"import", "a", "b", "-o", "c", "--units"}},
                      UsageCase{"MaterialsNoLibrary", {"materials"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zq::test
