// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#include "files/csv_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "design/cross_section_check.h"
#include "design/extra_columns.h"
#include "files/decimal_text.h"
#include "files/series_files.h"
#include "model/shown_number.h"
#include "platform/c_numbers.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_dir.h"

namespace zq {
namespace {

using test::MessageRecorder;

// Reads a table as the document operations do: what the reader reports is
// shown after the read.
ReadOutcome ParseAndShow(std::string_view bytes, SeriesDocument& doc, ReadPurpose purpose,
                         const std::string& fileName) {
  FileReport report;
  const ReadOutcome outcome = ParseCsvFile(bytes, doc, purpose, fileName, report);
  PresentFileReport(report);
  return outcome;
}

constexpr const char* kClassicHeader =
    "Nombre,Tipo,a (cm),b (cm),c (cm),d (cm),e (cm),f (cm),g (cm),h (cm),A (cm2),Avy (cm2),"
    "Iy (cm4),Wy (cm3),Avz (cm2),Iz (cm4),Wz (cm3),It (cm4),Wt (cm3),p (kp/m),yG (cm),zG (cm),"
    "Wely_sup (cm3),Wely_inf (cm3),Welz_izq (cm3),Welz_der (cm3),Wply (cm3),Wplz (cm3),Iyz (cm4),"
    "Iu (cm4),Iv (cm4),alfa (\u00B0),iy (cm),iz (cm),iu (cm),iv (cm),yS (cm),zS (cm),Iw (cm6)\r\n";

// The stored value of a typed decimal in a unit: its point moved, rounded once.
double Stored(double shown, Quantity quantity) {
  return *ReadShownText(ShortestText(shown), UnitFor(quantity, UnitSystem::kClassic));
}

// A section typed in cm, each decimal stored with its point moved, and
// computed with the default material, with its centroid.
TSeccion Typed(const char* name, int32_t tipo, std::vector<double> cm) {
  TSeccion s("", name, tipo);
  double* dims[] = {&s.a, &s.b, &s.c, &s.d, &s.e, &s.f, &s.g, &s.h};
  for (size_t i = 0; i < cm.size(); ++i) *dims[i] = Stored(cm[i], Quantity::kLength);
  CalcularCentro(s);
  CalcularTerminos(s, DefaultMaterial().Pe);
  return s;
}

// Sections that show what a table must carry: accents, a comma and a quote
// in a name, blanks around one, a 20-character name, a generic section whose
// terms are typed, every family of shapes, a negative zero and a value that
// is no number.
TSerie Mixed() {
  TSerie serie;
  serie.Secciones.Append(Typed("IPE 100", kSeccionI, {10, 5.5, 0.41, 0.57}));
  serie.Secciones.Append(Typed("Caj\xF3n \"A\", 2", kCajon, {20, 10, 0.8, 0.6}));
  serie.Secciones.Append(Typed(" tubo 48,3 ", kTubular, {4.83, 0.32}));
  serie.Secciones.Append(Typed("UPN 80 doble abierto", kDobleUTipoII, {8, 4.5, 0.6, 0.8, 1.2, 0.86}));
  serie.Secciones.Append(Typed("L 50.5", kSeccionL, {5, 5, 0.5, 0.5}));
  serie.Secciones.Append(Typed("elipse", kElipticaHueca, {30, 20, 1.25}));
  serie.Secciones.Append(Typed("T", kSeccionT, {12, 6, 0.7, 0.7}));
  TSeccion generic("", "gen\xE9rica", kGenerica);
  generic.A = Stored(12.5, Quantity::kArea);
  generic.Iy = Stored(1234.5678, Quantity::kInertia);
  generic.p = -0.0;
  generic.Wt = std::numeric_limits<double>::quiet_NaN();
  serie.Secciones.Append(generic);
  return serie;
}

bool SameBits(double x, double y) { return std::bit_cast<uint64_t>(x) == std::bit_cast<uint64_t>(y); }

// Every field of a record, the series name aside (the file name gives it).
void ExpectSameRecord(const TSeccion& read, const TSeccion& written) {
  TSeccion expected = written;
  expected.SetSerie(read.SerieText());
  EXPECT_TRUE(SameRecord(read, expected)) << written.NombreText();
  const double TSeccion::*fields[] = {&TSeccion::a, &TSeccion::b, &TSeccion::c, &TSeccion::d,
                                      &TSeccion::A, &TSeccion::Iy, &TSeccion::Wt, &TSeccion::p,
                                      &TSeccion::yG, &TSeccion::zG};
  for (auto f : fields)
    EXPECT_TRUE(SameBits(read.*f, written.*f) || (std::isnan(read.*f) && std::isnan(written.*f)))
        << written.NombreText() << ": " << read.*f << " != " << written.*f;
}

class CsvRoundTrip : public ::testing::TestWithParam<UnitSystem> {};

TEST_P(CsvRoundTrip, ReopensToTheSameSectionsBitForBit) {
  const TSerie written = Mixed();
  const std::string bytes = FormatCsvFile(written, GetParam());
  MessageRecorder rec;
  SeriesDocument doc;
  ASSERT_EQ(ParseAndShow(bytes, doc, ReadPurpose::kOpen, "t.csv"), ReadOutcome::kOk);
  EXPECT_TRUE(rec.Messages().empty());
  ASSERT_EQ(doc.Serie.Secciones.Count(), written.Secciones.Count());
  for (size_t i = 0; i < written.Secciones.Count(); ++i)
    ExpectSameRecord(doc.Serie.Secciones[i], written.Secciones[i]);
  EXPECT_EQ(doc.Serie.Tipo, kSeccionI);  // the first row's type
  // Written again, the table is the same text.
  EXPECT_EQ(FormatCsvFile(doc.Serie, GetParam()), bytes);
}

TEST_P(CsvRoundTrip, AnyFiniteStoredValueComesBackBitForBit) {
  // Values no one typed: every field random over many magnitudes and signs.
  std::mt19937_64 random(GetParam() == UnitSystem::kClassic ? 1 : 2);
  std::uniform_real_distribution<double> exponent(-30, 30);
  TSerie written;
  for (int i = 0; i < 2000; ++i) {
    TSeccion s("", "r", i % kShapeTypeCount);
    for (double* v : {&s.a, &s.b, &s.c, &s.d, &s.e, &s.f, &s.g, &s.h, &s.A, &s.Avy, &s.Avz, &s.It, &s.Iy,
                      &s.Iz, &s.Wt, &s.Wy, &s.Wz, &s.p, &s.yG, &s.zG})
      *v = std::pow(10.0, exponent(random)) * (random() % 2 ? -1 : 1);
    written.Secciones.Append(s);
  }
  MessageRecorder rec;
  SeriesDocument doc;
  ASSERT_EQ(ParseAndShow(FormatCsvFile(written, GetParam()), doc, ReadPurpose::kOpen, "t.csv"), ReadOutcome::kOk);
  ASSERT_EQ(doc.Serie.Secciones.Count(), written.Secciones.Count());
  for (size_t i = 0; i < written.Secciones.Count(); ++i)
    ExpectSameRecord(doc.Serie.Secciones[i], written.Secciones[i]);
}

INSTANTIATE_TEST_SUITE_P(BothSystems, CsvRoundTrip,
                         ::testing::Values(UnitSystem::kClassic, UnitSystem::kEurocode));

TEST(CsvFile, WriterHeaderRowsAndQuoting) {
  const std::string classic = FormatCsvFile(Mixed(), UnitSystem::kClassic);
  EXPECT_EQ(classic.substr(0, classic.find("\r\n") + 2), kClassicHeader);
  // Typed values come back as typed, not as their binary neighbours.
  EXPECT_NE(classic.find("\r\nIPE 100,Secci\u00F3n I,10,5.5,0.41,0.57,0,0,0,0,"), std::string::npos);
  EXPECT_NE(classic.find("\r\n\"Caj\u00F3n \"\"A\"\", 2\",Caj\u00F3n,20,10,0.8,0.6,"), std::string::npos);
  EXPECT_NE(classic.find("\r\n\" tubo 48,3 \",Tubular,4.83,0.32,"), std::string::npos);
  // A generic section has no computed properties: their cells are empty.
  EXPECT_NE(classic.find("\r\ngen\u00E9rica,Gen\u00E9rica,0,0,0,0,0,0,0,0,12.5,0,1234.5678,0,0,0,0,0,nan,-0,0,0,"
                         ",,,,,,,,,,,,,,,,\r\n"),
            std::string::npos);

  const std::string euro = FormatCsvFile(Mixed(), UnitSystem::kEurocode);
  EXPECT_EQ(euro.substr(0, 70),
            "Nombre,Tipo,a (mm),b (mm),c (mm),d (mm),e (mm),f (mm),g (mm),h (mm),A ");
  EXPECT_NE(euro.find(",p (kg/m),yG (mm),"), std::string::npos);
  EXPECT_NE(euro.find("\r\nIPE 100,Secci\u00F3n I,100,55,4.1,"), std::string::npos);
  EXPECT_NE(euro.find(",4.1,5.7,"), std::string::npos);
  EXPECT_NE(euro.find(",Tubular,48.3,3.2,"), std::string::npos);

  // A value stored as a product (0.57 x 0.01 = 0.005699999999999999 m, as
  // older versions stored a typed 0.57 cm) keeps its bits: its own shortest
  // decimal, the point moved, with no float noise added.
  TSerie product;
  product.Secciones.Append(TSeccion("", "P", kSeccionI, 0.1, 0.055, 0.0041, 0.57 * kFactorLength));
  EXPECT_NE(FormatCsvFile(product, UnitSystem::kEurocode).find(",100,55,4.1,5.699999999999999,"), std::string::npos);
  EXPECT_NE(FormatCsvFile(product, UnitSystem::kClassic).find(",10,5.5,0.41,0.5699999999999999,"), std::string::npos);
}

// A table of hand-made or foreign files and what reading them gives: the
// outcome, the names read and the argument of the message about skipped
// rows (empty: none).
struct ReadCase {
  const char* name;
  std::string bytes;
  ReadOutcome outcome;
  std::vector<std::string> names;
  std::string skipped;
  friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class CsvRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvRead, ReadsWhatItCanAndNamesTheRest) {
  const ReadCase& c = GetParam();
  MessageRecorder rec;
  SeriesDocument doc;
  EXPECT_EQ(ParseAndShow(c.bytes, doc, ReadPurpose::kOpen, "/d/t.csv"), c.outcome);
  std::vector<std::string> names;
  for (const TSeccion& s : doc.Serie.Secciones) names.emplace_back(s.NombreText());
  EXPECT_EQ(names, c.names);
  if (c.outcome == ReadOutcome::kFailed) {
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].id, MessageId::kUnknownFormat);
  } else if (c.skipped.empty()) {
    EXPECT_TRUE(rec.Messages().empty());
  } else {
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].id, MessageId::kTableRowsSkipped);
    EXPECT_EQ(rec.Messages()[0].flags, 48u);
    EXPECT_EQ(rec.Messages()[0].argument, "/d/t.csv (" + c.skipped + ")");
  }

  // An import of a file with skipped rows appends nothing.
  MessageRecorder quiet;
  SeriesDocument mine;
  mine.Serie.Secciones.Append(TSeccion("", "own", 5));
  const ReadOutcome merged = ParseAndShow(c.bytes, mine, ReadPurpose::kImport, "/d/t.csv");
  EXPECT_EQ(merged, c.outcome);
  EXPECT_EQ(mine.Serie.Secciones.Count(), merged == ReadOutcome::kOk ? 1 + c.names.size() : 1u);
}

const std::string kMinimal = "Nombre,Tipo,a (cm),b (cm)\r\n";
const std::string kLine = "l\u00EDnea ";
const std::string kNoNumber = "\u00ABa (cm)\u00BB no es un n\u00FAmero";
const std::string kBadQuotes = "unas comillas sin cerrar o texto tras ellas";

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvRead,
    ::testing::Values(
        ReadCase{"BomAndLineFeeds", "\xEF\xBB\xBFNombre,Tipo,a (cm),b (cm)\nR1,1,10,20\nR2,Rectangular,1,2\n",
                 ReadOutcome::kOk, {"R1", "R2"}, ""},
        ReadCase{"EmptyTable", kMinimal, ReadOutcome::kOk, {}, ""},
        ReadCase{"HeaderWithoutLineEnd", "Nombre,Tipo", ReadOutcome::kOk, {}, ""},
        ReadCase{"BlankLinesAndEmptyRows", kMinimal + "\r\n,,,\r\nR,1,1,2\r\n   \r\n", ReadOutcome::kOk,
                 {"R"}, ""},
        ReadCase{"QuotedNewlineCountsItsLines",
                 kMinimal + "\"dos\r\nl\u00EDneas\",1,1,2\r\nmal,1,x,2\r\nbien,1,1,2\r\n",
                 ReadOutcome::kDamaged, {"dos\r\nl\xEDneas", "bien"}, kLine + "4: " + kNoNumber},
        ReadCase{"BadCellsNamedTogether",
                 kMinimal + "a,1,1,2\r\nb,1,,2\r\nc,14,1,2\r\nd,Cuadrada,1,2\r\ne,1,1,2,3\r\nf,1,1e400x,2\r\n"
                            "g,1,0x10,2\r\nh,1,1,2\r\n",
                 ReadOutcome::kDamaged, {"a", "h"},
                 kLine + "3: falta \u00ABa (cm)\u00BB, que el tipo de la secci\u00F3n necesita; " +
                 kLine + "4: \u00AB14\u00BB no es un tipo de secci\u00F3n; " +
                 kLine + "5: \u00ABCuadrada\u00BB no es un tipo de secci\u00F3n; " +
                 kLine + "6: tiene m\u00E1s celdas que la cabecera; " +
                 kLine + "7: " + kNoNumber + "; " + kLine + "8: " + kNoNumber},
        ReadCase{"CutLastRow", kMinimal + "a,1,1,2\r\nb,1,1,2", ReadOutcome::kDamaged, {"a"},
                 kLine + "3: el archivo termina a mitad de la fila"},
        ReadCase{"OpenQuote", kMinimal + "a,1,1,2\r\n\"b,1,1,2\r\nc,1,1,2\r\n", ReadOutcome::kDamaged, {"a"},
                 kLine + "3: " + kBadQuotes},
        ReadCase{"TextAfterAQuote", kMinimal + "\"a\"x,1,1,2\r\nb,1,1,2\r\n", ReadOutcome::kDamaged, {"b"},
                 kLine + "2: " + kBadQuotes},
        // LibreOffice's default export in a Spanish locale: "," between the
        // cells, numbers with a decimal comma quoted, Latin-1 text.
        ReadCase{"QuotedDecimalCommaOfASpreadsheet", kMinimal + "a,1,\"1,5\",2\r\n", ReadOutcome::kOk, {"a"}, ""},
        ReadCase{"LibreOfficeDefaultExport",
                 "\"Nombre\",\"Tipo\",\"a (cm)\",\"b (cm)\",\"A (cm\xB2)\"\r\n"
                 "\"Secci\xF3n 1\",\"Rectangular\",\"75,3\",2,\"150,6\"\r\n",
                 ReadOutcome::kOk, {"Secci\xF3n 1"}, ""},
        ReadCase{"CommaFileMixingPointAndComma", kMinimal + "a,1,\"1,5\",2\r\nb,1,1.5,2\r\n",
                 ReadOutcome::kDamaged, {"a"}, kLine + "3: " + kNoNumber},
        ReadCase{"SemicolonsWithQuotedCells",
                 "\"Nombre\";\"Tipo\";\"a (cm)\";\"b (cm)\"\r\n\"R; 1\";\"1\";\"1,5\";\"2\"\r\n",
                 ReadOutcome::kOk, {"R; 1"}, ""},
        ReadCase{"FormulaNamesLoseTheirApostrophe",
                 kMinimal + "'=1+1,1,1,2\r\n'@x,1,1,2\r\n'abc,1,1,2\r\n''-y,1,1,2\r\n",
                 ReadOutcome::kOk, {"=1+1", "@x", "'abc", "'-y"}, ""},
        ReadCase{"SemicolonsAndDecimalCommas", "Nombre;Tipo;a (cm);b (cm)\r\nR;1;1,5;2\r\n", ReadOutcome::kOk,
                 {"R"}, ""},
        ReadCase{"SemicolonsMixingPointAndComma", "Nombre;Tipo;a (cm);b (cm)\r\nR;1;1,5;2\r\nS;1;1.500;2\r\n",
                 ReadOutcome::kDamaged, {"R"}, kLine + "3: " + kNoNumber},
        ReadCase{"Windows1252NamesAndTypes", "Nombre,Tipo,a (cm),b (cm),c (cm),d (cm)\r\nCaj\xF3n,caj\xF3n,10,20,1,1\r\n",
                 ReadOutcome::kOk, {"Caj\xF3n"}, ""},
        ReadCase{"MissingTipo", "Nombre,a (cm)\r\nR,1\r\n", ReadOutcome::kFailed, {}, ""},
        ReadCase{"NotATable", std::string("\0\1\2\3", 4), ReadOutcome::kFailed, {}, ""},
        ReadCase{"ColumnTwice", "Nombre,Tipo,a (cm),a (mm)\r\n", ReadOutcome::kFailed, {}, ""},
        ReadCase{"UnknownUnit", "Nombre,Tipo,a (in)\r\n", ReadOutcome::kFailed, {}, ""},
        ReadCase{"NumberWithoutUnit", "Nombre,Tipo,a\r\n", ReadOutcome::kFailed, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A radius is a dimension: read where the table has it, 0 (a sharp corner)
// where it has no column for it.
TEST(CsvFile, ARadiusIsReadOrSharp) {
  MessageRecorder rec;
  SeriesDocument doc;
  const std::string bytes =
      "Nombre,Tipo,a (cm),b (cm),c (cm),d (cm),e (cm)\r\n"
      "IPE 200,5,10,20,0.85,0.56,1.2\r\nI,5,10,20,0.85,0.56,\r\n";
  ASSERT_EQ(ParseAndShow(bytes, doc, ReadPurpose::kOpen, "t.csv"), ReadOutcome::kOk);
  ASSERT_EQ(doc.Serie.Secciones.Count(), 2u);
  const TSeccion& filleted = doc.Serie.Secciones[0];
  const TSeccion& sharp = doc.Serie.Secciones[1];
  EXPECT_DOUBLE_EQ(filleted.e, 0.012);
  EXPECT_EQ(sharp.e, 0);
  EXPECT_NEAR(filleted.A / 1e-4, 28.48, 0.01);  // with its four fillets
  EXPECT_NEAR(filleted.A - sharp.A, 4 * 0.012 * 0.012 * (1 - 3.141592653589793 / 4), 1e-15);
}

TEST(CsvFile, ColumnsInAnyOrderAndUnitConvertAndMissingTermsAreComputed) {
  MessageRecorder rec;
  SeriesDocument doc;
  // The header of a table copied from the list: "cm²" with a superscript.
  const std::string bytes =
      "p (kg/m),Tipo,b (mm),Nombre,a (mm),c (mm),d (mm),A (cm\u00B2),Otra columna\r\n"
      "99,Secci\u00F3n I,55,IPE 100,100,4.1,5.7,10.3,x\r\n";
  ASSERT_EQ(ParseAndShow(bytes, doc, ReadPurpose::kOpen, "t.csv"), ReadOutcome::kOk);
  ASSERT_EQ(doc.Serie.Secciones.Count(), 1u);
  const TSeccion& s = doc.Serie.Secciones[0];
  TSeccion computed = Typed("IPE 100", kSeccionI, {10, 5.5, 0.41, 0.57});
  EXPECT_DOUBLE_EQ(s.a, 0.1);
  EXPECT_DOUBLE_EQ(s.c, 0.0041);
  EXPECT_DOUBLE_EQ(s.A, 10.3e-4);      // read
  EXPECT_DOUBLE_EQ(s.p, 99e-3);        // read: kg/m as kp/m
  EXPECT_DOUBLE_EQ(s.Iy, computed.Iy);  // computed
  EXPECT_DOUBLE_EQ(s.Wt, computed.Wt);
  EXPECT_DOUBLE_EQ(s.yG, computed.yG);
  EXPECT_EQ(s.Tipo, kSeccionI);
}

TEST(CsvFile, AMillionColumnsAreReadWithoutHoldingThem) {
  std::string header = "Nombre,Tipo,a (cm),b (cm)";
  std::string row = "R,1,1,2";
  for (int i = 0; i < 1000000; ++i) {
    header += ",x";
    row += ",1";
  }
  MessageRecorder rec;
  SeriesDocument doc;
  EXPECT_EQ(ParseAndShow(header + "\r\n" + row + "\r\n" + row + ",1\r\n", doc, ReadPurpose::kOpen, "t.csv"),
            ReadOutcome::kDamaged);  // the second row has a cell too many
  EXPECT_EQ(doc.Serie.Secciones.Count(), 1u);
}

TEST(CsvFile, EveryCutOfAGoodFileReadsOnlyWholeRows) {
  TSerie written = Mixed();
  written.Secciones.RemoveAt(written.Secciones.Count() - 1);  // the NaN compares unequal
  const std::string bytes = FormatCsvFile(written, UnitSystem::kEurocode);
  MessageRecorder rec;
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    SeriesDocument doc;
    const ReadOutcome outcome = ParseAndShow(bytes.substr(0, cut), doc, ReadPurpose::kOpen, "t.csv");
    const bool atLineEnd = cut > 0 && (bytes[cut - 1] == '\n' || bytes[cut - 1] == '\r');
    if (outcome == ReadOutcome::kOk) {
      EXPECT_TRUE(atLineEnd || cut <= bytes.find("\r\n")) << cut;
    }
    for (size_t i = 0; i < doc.Serie.Secciones.Count(); ++i)
      ASSERT_TRUE(doc.Serie.Secciones[i] == written.Secciones[i]) << "cut at " << cut;
  }
}

TEST(CsvFile, SavedAndOpenedThroughTheDocumentOperations) {
  test::TempDir dir;
  const std::string file = dir.File("Perfiles.CSV");
  MessageRecorder rec;
  SeriesDocument doc;
  doc.Serie = Mixed();
  ASSERT_EQ(SaveSeriesAs(doc, file, UnitSystem::kEurocode), WriteOutcome::kOk);
  EXPECT_FALSE(doc.Serie.Modificada);
  SeriesDocument again;
  ASSERT_EQ(OpenSeries(again, file), ReadOutcome::kOk);
  ASSERT_EQ(again.Serie.Secciones.Count(), doc.Serie.Secciones.Count());
  EXPECT_EQ(again.Serie.Secciones[0].SerieText(), "Perfiles");
  EXPECT_FALSE(again.Serie.SinTitulo);

  // A damaged table opens untitled and modified with the rows it could read.
  test::WriteAll(file, kMinimal + "a,1,1,2\r\nb,1,x,2\r\n");
  SeriesDocument damaged;
  EXPECT_EQ(OpenSeries(damaged, file), ReadOutcome::kDamaged);
  EXPECT_EQ(damaged.Serie.Secciones.Count(), 1u);
  EXPECT_TRUE(damaged.Serie.SinTitulo);
  EXPECT_TRUE(damaged.Serie.Modificada);
}


// Names a spreadsheet would take for formulas are written with an
// apostrophe in front, which the reader takes off: every name comes back as
// it was, in both dialects. Numbers are never marked.
TEST(CsvFile, NamesRoundTripAndFormulasAreDisarmed) {
  const struct {
    const char* name;
    const char* cell;  // the name's cell as written with ","
  } cases[] = {{"=1+1", "'=1+1"},         {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
               {"+34 600", "'+34 600"},   {"-3", "'-3"},
               {"@SUM(A1)", "'@SUM(A1)"}, {"\tTab", "'\tTab"},
               {"\rCR", "\"'\rCR\""},     {"'=x", "''=x"},
               {"''+y", "'''+y"},         {"'abc", "'abc"},
               {"IPE 100", "IPE 100"},    {"a;b", "a;b"},
               {"Secci\xF3n 2", "Secci\u00F3n 2"}};
  TSerie written;
  for (const auto& c : cases) written.Secciones.Append(TSeccion("", c.name, kRectangular, -0.1, 0.2));
  for (CsvDialect dialect : {CsvDialect::kComma, CsvDialect::kSemicolon}) {
    const std::string bytes = FormatCsvFile(written, UnitSystem::kClassic, dialect);
    if (dialect == CsvDialect::kComma) {
      for (const auto& c : cases)
        EXPECT_NE(bytes.find("\r\n" + std::string(c.cell) + ",Rectangular,-10,20,"), std::string::npos) << c.cell;
    }
    MessageRecorder rec;
    SeriesDocument doc;
    ASSERT_EQ(ParseAndShow(bytes, doc, ReadPurpose::kOpen, "t.csv"), ReadOutcome::kOk);
    ASSERT_EQ(doc.Serie.Secciones.Count(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(doc.Serie.Secciones[i].NombreText(), cases[i].name);
  }
}

// What the writer writes the reader takes back to the same bits, in both
// unit systems and both dialects, over the whole double range: no value
// overflows to infinity on the way, none loses its last bit.
TEST(CsvFile, WriterAndReaderAgreeOverTheWholeDoubleRange) {
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kDenormal = std::numeric_limits<double>::denorm_min();
  const double values[] = {kMax,  -kMax, kDenormal, -kDenormal, std::numeric_limits<double>::min(),
                           -0.0,  0.0,   1e308,     1e306,      1e-308,
                           0.153, 1e-5,  123456789012345678.0,  0.1 + 0.2};
  TSerie written;
  for (double v : values) {
    TSeccion s("", "v", kGenerica);
    for (double* f : {&s.a, &s.h, &s.A, &s.Iy, &s.Wt, &s.p, &s.yG, &s.zG}) *f = v;
    written.Secciones.Append(s);
  }
  for (UnitSystem units : {UnitSystem::kClassic, UnitSystem::kEurocode}) {
    for (CsvDialect dialect : {CsvDialect::kComma, CsvDialect::kSemicolon}) {
      const std::string bytes = FormatCsvFile(written, units, dialect);
      EXPECT_EQ(bytes.find("inf", bytes.find("\r\n")), std::string::npos);
      MessageRecorder rec;
      SeriesDocument doc;
      ASSERT_EQ(ParseAndShow(bytes, doc, ReadPurpose::kOpen, "t.csv"), ReadOutcome::kOk) << bytes;
      ASSERT_EQ(doc.Serie.Secciones.Count(), written.Secciones.Count());
      for (size_t i = 0; i < written.Secciones.Count(); ++i)
        ExpectSameRecord(doc.Serie.Secciones[i], written.Secciones[i]);
    }
  }

  // 1e308 cm is 1e309 mm, beyond the double range as a number of mm but not
  // as the stored 1e306 m.
  MessageRecorder rec;
  SeriesDocument doc;
  ASSERT_EQ(ParseAndShow("Nombre,Tipo,a (cm)\r\ng,0,1e308\r\n", doc, ReadPurpose::kOpen, "t.csv"),
            ReadOutcome::kOk);
  const std::string mm = FormatCsvFile(doc.Serie, UnitSystem::kEurocode);
  EXPECT_NE(mm.find("\r\ng,Gen\u00E9rica,1e309,"), std::string::npos);
  SeriesDocument again;
  ASSERT_EQ(ParseAndShow(mm, again, ReadPurpose::kOpen, "t.csv"), ReadOutcome::kOk);
  EXPECT_EQ(again.Serie.Secciones[0].a, 1e306);
}

// Types a native file can carry but no table can name are not written: the
// table would come back without those rows. The series is left as it was.
TEST(CsvFile, TypesATableCannotNameAreRefusedWithAMessage) {
  TSerie serie;
  serie.Secciones.Append(TSeccion("", "bien", kRectangular, 0.1, 0.2));
  EXPECT_FALSE(FirstSectionCsvCannotHold(serie));
  for (int32_t tipo : {99, -3, kShapeTypeCount}) {
    SeriesDocument doc;
    doc.Serie = serie;
    doc.Serie.Secciones.Append(TSeccion("", "rara", tipo));
    EXPECT_EQ(FirstSectionCsvCannotHold(doc.Serie), std::optional<size_t>(1));
    test::TempDir dir;
    MessageRecorder rec;
    FileReport report;
    EXPECT_FALSE(WriteCsvFile(doc, dir.File("t.csv"), report, UnitSystem::kClassic));
    PresentFileReport(report);
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].id, MessageId::kCannotWrite);
    EXPECT_EQ(rec.Messages()[0].argument,
              dir.File("t.csv") + " (la secci\u00F3n rara es de un tipo que una tabla no puede guardar: " +
                  std::to_string(tipo) + ")");
    EXPECT_FALSE(std::ifstream(dir.File("t.csv")).good());
  }
}

// The dialect of a Spanish locale: ";" between the cells, a decimal comma and
// a byte-order mark; the program reads its own and the other one alike.
TEST(CsvFile, SemicolonDialectAsSpreadsheetsInSpainReadIt) {
  const std::string bytes = FormatCsvFile(Mixed(), UnitSystem::kEurocode, CsvDialect::kSemicolon);
  EXPECT_EQ(bytes.substr(0, 31), "\xEF\xBB\xBFNombre;Tipo;a (mm);b (mm);c ");
  EXPECT_NE(bytes.find("\r\nIPE 100;Secci\u00F3n I;100;55;4,1;5,7;0;0;0;0;"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n\" tubo 48,3 \";Tubular;48,3;3,2;"), std::string::npos);

  const struct {
    const char* locale;
    CsvDialect dialect;
  } locales[] = {{"es_ES.UTF-8", CsvDialect::kSemicolon}, {"de_DE", CsvDialect::kSemicolon},
                 {"fr", CsvDialect::kSemicolon},          {"es_MX.UTF-8", CsvDialect::kComma},
                 {"en_GB.UTF-8", CsvDialect::kComma},     {"C", CsvDialect::kComma},
                 {"", CsvDialect::kComma},                {"POSIX", CsvDialect::kComma}};
  for (const auto& l : locales) EXPECT_EQ(CsvDialectOfLocale(l.locale), l.dialect) << l.locale;
}

// The list's chosen classes and resistances follow the table's own columns
// when the desktop program saves it (the chosen properties are there
// already); the reader never takes them for terms, whatever they hold.
TEST(CsvFile, ChosenCheckColumnsAreWrittenAfterTheOwnAndNeverRead) {
  TSerie serie = Mixed();
  serie.Material = TMaterial("S275", 1, 21000000, 8076920, 0.3, 7.85, 0.000012, 275 / (kStandardGravity / 1000));
  ExtraColumnChoice extra;
  for (int c = 0; c < kExtraColumnCount; ++c)
    if (ExtraColumns()[c].key == std::string_view("Wply") || ExtraColumns()[c].key == std::string_view("yG") ||
        ExtraColumns()[c].key == std::string_view("Clase_flexion_y") ||
        ExtraColumns()[c].key == std::string_view("Npl_Rd"))
      extra.columns.push_back(c);
  const std::string plain = FormatCsvFile(serie, UnitSystem::kEurocode, CsvDialect::kComma);
  const std::string bytes = FormatCsvFile(serie, UnitSystem::kEurocode, CsvDialect::kComma, &extra);
  const std::string header = bytes.substr(0, bytes.find("\r\n"));
  EXPECT_EQ(header, plain.substr(0, plain.find("\r\n")) + ",Clase flexi\u00F3n y,\"Npl,Rd/Nc,Rd (kN)\"");
  // IPE 100: its own cells, then its class in bending y and Npl,Rd in kN.
  const auto rowOf = [](const std::string& table) {
    const size_t at = table.find("\r\nIPE 100,") + 2;
    return table.substr(at, table.find("\r\n", at) - at);
  };
  const std::string row = rowOf(bytes), own = rowOf(plain);
  ASSERT_EQ(row.substr(0, own.size()), own);
  const std::string added = row.substr(own.size());
  const design::CheckResult r = design::CheckCrossSection(serie.Secciones[0], serie.Material);
  ASSERT_TRUE(r.N_Rd);
  ASSERT_TRUE(r.clase[1].clase);
  ASSERT_EQ(added.substr(0, 3), "," + std::to_string(*r.clase[1].clase) + ",");
  EXPECT_DOUBLE_EQ(ParseNumber(added.substr(3)).value_or(0), *r.N_Rd * kStandardGravity);

  // Opened again: the same sections as the plain table gives.
  SeriesDocument withExtra, without;
  ASSERT_EQ(ParseAndShow(bytes, withExtra, ReadPurpose::kOpen, "x.csv"), ReadOutcome::kOk);
  ASSERT_EQ(ParseAndShow(plain, without, ReadPurpose::kOpen, "p.csv"), ReadOutcome::kOk);
  ASSERT_EQ(withExtra.Serie.Secciones.Count(), without.Serie.Secciones.Count());
  for (size_t i = 0; i < without.Serie.Secciones.Count(); ++i)
    EXPECT_TRUE(SameRecord(withExtra.Serie.Secciones[i], without.Serie.Secciones[i])) << i;

  // Whatever a spreadsheet left in them, they are passed by.
  MessageRecorder rec;
  SeriesDocument edited;
  ASSERT_EQ(ParseAndShow("Nombre,Tipo,a (cm),b (cm),\"Npl,Rd/Nc,Rd (kN)\",Clase compresi\u00F3n,\"Av,z (cm2)\"\r\n"
                         "R,Rectangular,10,20,mucho,x,#N/A\r\n",
                         edited, ReadPurpose::kOpen, "e.csv"),
            ReadOutcome::kOk);
  ASSERT_EQ(edited.Serie.Secciones.Count(), 1u);
  EXPECT_DOUBLE_EQ(edited.Serie.Secciones[0].a, 0.1);
  EXPECT_TRUE(rec.Messages().empty());
}

// Numbers are the shortest decimal of the stored value with the point moved
// for the unit.
TEST(DecimalText, ShortestDecimalWithThePointMoved) {
  const struct {
    double stored;
    int power;
    const char* text;
  } cases[] = {{0.153, 2, "15.3"},   {0.153, 3, "153"},     {0.1, 3, "100"},          {-0.0, 2, "-0"},
               {1e306, 3, "1e309"},  {1.5e-9, 2, "1.5e-7"}, {1.2e-6, 2, "0.00012"},   {5e-324, 2, "5e-322"},
               {1e13, 2, "1000000000000000"},               {1e14, 2, "1e16"},         {0.0483, 3, "48.3"}};
  for (const auto& c : cases) {
    EXPECT_EQ(DecimalText(c.stored, c.power), c.text);
    const ShownUnit unit{"", std::pow(10.0, c.power), 1};
    const auto back = ReadShownText(c.text, unit);
    ASSERT_TRUE(back) << c.text;
    EXPECT_TRUE(SameBits(*back, c.stored)) << c.text;
  }
  EXPECT_EQ(DecimalText(0.153, 2, ','), "15,3");
  const ShownUnit cm{"cm", 100, kFactorLength};
  for (const char* bad : {"", "1,5", "0x10", "1e", "1e400x", " 1"}) EXPECT_FALSE(ReadShownText(bad, cm)) << bad;
  EXPECT_EQ(*ReadShownText("1e99999999999999999999", cm), std::numeric_limits<double>::infinity());
  EXPECT_EQ(*ReadShownText("-1e-99999999999999999999", cm), 0.0);

  // For spreadsheets, plain from 1e-30 to 1e30: a spreadsheet keeps two
  // decimals of a number typed with an exponent.
  const struct {
    double stored;
    const char* text;
  } plain[] = {{1.2345678e-9, "0.00000012345678"},
               {-1.5e-32, "-0.0000000000000000000000000000015"},
               {1.5e-33, "1.5e-31"},
               {1.25e28, "1250000000000000000000000000000"},
               {1e29, "1e31"},
               {0.153, "15.3"}};
  for (const auto& c : plain) {
    EXPECT_EQ(DecimalText(c.stored, 2, '.', NumberForm::kForSpreadsheets), c.text);
    EXPECT_TRUE(SameBits(*ReadShownText(c.text, cm), c.stored)) << c.text;
  }
  const std::string csv = FormatCsvFile(
      [] {
        TSerie serie;
        serie.Secciones.Append(TSeccion("", "g", kGenerica, 1.2345678e-9));
        return serie;
      }(),
      UnitSystem::kClassic, CsvDialect::kSemicolon);
  EXPECT_NE(csv.find(";0,00000012345678;"), std::string::npos) << csv;
}

}  // namespace
}  // namespace zq
// clang-format on
