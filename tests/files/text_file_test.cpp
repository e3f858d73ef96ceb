// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/text_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "tests/support/message_recorder.h"
#include "tests/support/shown_report.h"
#include "tests/support/temp_dir.h"

namespace zq {
namespace {

using test::MessageRecorder;

// Lines joined with CR LF, each one ended by it.
std::string Crlf(std::initializer_list<std::string> lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// The header of a file as the writer produces it, up to "[Secciones]".
std::string Header(const std::string& tipo = "5", const std::string& flag = "1",
                   const std::string& material = "Acero_A42,1,2.1e+06,810000,0.3,7850,1.2e-05,2600,0,0,0") {
  return Crlf({"[Zenquil]", "3.01", "", "[Tipo]", tipo, "", "[C\xE1lculo_Autom\xE1tico]", flag, "",
               "[Material]", material, "", "[Secciones]"});
}

TSerie SmallSeries() {
  TSerie s;
  s.Tipo = 5;
  s.CalculoAutomatico = true;
  s.Material = TMaterial("Acero A42", 1, 21000000, 8100000, 0.3, 7.85, 0.000012, 26000);
  TSeccion ipe("Serie", "IPE 100", 5, 0.1, 0.055, 0.0041, 0.0057);
  ipe.A = 10.3e-4;
  ipe.Iy = 171e-8;
  ipe.Wy = 34.2e-6;
  ipe.Iz = 15.9e-8;
  ipe.Wz = 5.79e-6;
  ipe.It = 1.2e-8;
  ipe.Wt = 0.6e-6;
  ipe.p = 8.1e-3;
  ipe.yG = 0.05;
  s.Secciones.Append(ipe);
  TSeccion odd("Serie", "Perfil_\xD1", 5, 1e-7, 1234567);
  odd.p = -0.0006;
  s.Secciones.Append(odd);
  s.Secciones.Append(TSeccion("Serie", "HEB,200", 5));
  return s;
}

const std::string kSmallSeriesBytes =
    Header() + Crlf({"IPE_100,10,5.5,0.41,0.57,0,0,0,0,10.3,0,171,34.2,0,15.9,5.79,1.2,0.6,8.1",
                     "Perfil_\xD1"
                     ",1e-05,1.23457e+08,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,-0.6",
                     "HEB;200,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"});

void ExpectClose(double actual, double expected) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * 5e-6 + 1e-300) << "expected " << expected;
}

TEST(TextFile, WriterProducesTheExactBytesInTheCLocale) {
  // The tests run in a locale with a decimal comma; the file must not notice.
  ASSERT_NE(std::setlocale(LC_NUMERIC, nullptr), nullptr);
  EXPECT_EQ(FormatTextFile(SmallSeries()), kSmallSeriesBytes);
}

TEST(TextFile, RoundTripKeepsSixDigitsButNotSerieNorCentroid) {
  const TSerie written = SmallSeries();
  SeriesDocument doc;
  doc.Serie.Tipo = 0;
  doc.Serie.CalculoAutomatico = false;
  MessageRecorder messages;
  ASSERT_EQ(ParseTextFile(FormatTextFile(written), doc, ReadPurpose::kOpen, "a.txt", test::Shown()),
            ReadOutcome::kOk);
  EXPECT_TRUE(messages.Messages().empty());
  const TSerie& read = doc.Serie;
  EXPECT_EQ(read.Tipo, 5);
  EXPECT_TRUE(read.CalculoAutomatico);
  EXPECT_EQ(read.Material.NombreText(), "Acero A42");
  EXPECT_EQ(read.Material.Tipo, 1);
  ExpectClose(read.Material.E, 21000000);
  ExpectClose(read.Material.G, 8100000);
  ExpectClose(read.Material.Poisson, 0.3);
  ExpectClose(read.Material.Pe, 7.85);
  ExpectClose(read.Material.at, 0.000012);
  ExpectClose(read.Material.fk, 26000);
  ASSERT_EQ(read.Secciones.Count(), 3u);
  EXPECT_EQ(read.Secciones[0].NombreText(), "IPE 100");
  EXPECT_EQ(read.Secciones[1].NombreText(), "Perfil \xD1");  // "_" in memory comes back a space
  EXPECT_EQ(read.Secciones[2].NombreText(), "HEB;200");
  for (size_t i = 0; i < 3; ++i) {
    const TSeccion& x = read.Secciones[i];
    const TSeccion& y = written.Secciones[i];
    EXPECT_EQ(x.SerieText(), "");
    EXPECT_EQ(x.Tipo, 5);
    EXPECT_EQ(x.yG, 0);
    EXPECT_EQ(x.zG, 0);
    for (auto f : {&TSeccion::a, &TSeccion::b, &TSeccion::c, &TSeccion::d, &TSeccion::e, &TSeccion::f,
                   &TSeccion::g, &TSeccion::h, &TSeccion::A, &TSeccion::Avy, &TSeccion::Avz, &TSeccion::It,
                   &TSeccion::Iy, &TSeccion::Iz, &TSeccion::Wt, &TSeccion::Wy, &TSeccion::Wz, &TSeccion::p})
      ExpectClose(x.*f, y.*f);
  }
}

TEST(TextFile, WriteAndReadThroughTheFileSystem) {
  test::TempDir dir;
  MessageRecorder messages;
  SeriesDocument doc;
  doc.Serie = SmallSeries();
  const std::string path = dir.File("serie.txt");
  ASSERT_TRUE(WriteTextFile(doc, path, test::Shown()));
  EXPECT_EQ(test::ReadAll(path), kSmallSeriesBytes);
  SeriesDocument back;
  EXPECT_EQ(ReadTextFile(back, path, ReadPurpose::kOpen, test::Shown()), ReadOutcome::kOk);
  EXPECT_EQ(back.Serie.Secciones.Count(), 3u);
  EXPECT_TRUE(messages.Messages().empty());

  EXPECT_EQ(ReadTextFile(back, dir.File("missing.txt"), ReadPurpose::kImport, test::Shown()),
            ReadOutcome::kFailed);
  EXPECT_EQ(back.Serie.Secciones.Count(), 3u);
  EXPECT_FALSE(WriteTextFile(doc, dir.File("no/such/dir.txt"), test::Shown()));
  ASSERT_EQ(messages.Messages().size(), 2u);
  EXPECT_EQ(messages.Messages()[0].id, MessageId::kCannotOpen);
  EXPECT_EQ(messages.Messages()[0].argument, dir.File("missing.txt"));
  EXPECT_EQ(messages.Messages()[1].id, MessageId::kCannotWrite);
  EXPECT_EQ(messages.Messages()[1].argument, dir.File("no/such/dir.txt"));
  EXPECT_EQ(messages.Messages()[1].flags, 48u);
}

struct HeaderCase {
  const char* what;
  std::string bytes;
  std::optional<MessageId> message;  // none: no message
  const char* argument;
  friend void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.what; }
};

class TextHeaderCheck : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(TextHeaderCheck, RefusesBeforeTouchingTheSeries) {
  const HeaderCase& c = GetParam();
  MessageRecorder messages;
  SeriesDocument doc;
  doc.Serie.Secciones.Append(TSeccion("", "own", 5));
  FileReport report;
  const ReadOutcome outcome = ParseTextFile(c.bytes, doc, ReadPurpose::kOpen, "x.txt", report);
  EXPECT_TRUE(messages.Messages().empty());  // the reader shows nothing: the operation does
  EXPECT_EQ(report.outcome, outcome);
  if (!c.message) {
    EXPECT_EQ(outcome, ReadOutcome::kOk);
    EXPECT_TRUE(report.notes.empty());
    return;
  }
  EXPECT_EQ(outcome, ReadOutcome::kFailed);
  ASSERT_EQ(report.notes.size(), 1u);
  EXPECT_EQ(report.notes[0].id, *c.message);
  EXPECT_EQ(report.notes[0].argument, c.argument);
  EXPECT_EQ(report.notes[0].flags, 48u);
  EXPECT_EQ(doc.Serie.Secciones.Count(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextHeaderCheck,
    ::testing::Values(HeaderCase{"empty", "", MessageId::kUnknownFormat, ""},
                      HeaderCase{"only white space", " \r\n\t", MessageId::kUnknownFormat, ""},
                      HeaderCase{"other signature", "[zenquil]\r\n3.01\r\n", MessageId::kUnknownFormat, ""},
                      HeaderCase{"signature glued to more", "[Zenquil]3.01\r\n", MessageId::kUnknownFormat,
                                 ""},
                      HeaderCase{"no version", "[Zenquil]\r\n", MessageId::kOlderSeriesVersion, "3.01"},
                      HeaderCase{"older", "[Zenquil]\r\n3.00\r\n", MessageId::kOlderSeriesVersion, "3.01"},
                      HeaderCase{"newer", "[Zenquil]\r\n3.02\r\n", MessageId::kNewerSeriesVersion, "3.01"},
                      HeaderCase{"longer", "[Zenquil]\r\n3.01a\r\n", MessageId::kNewerSeriesVersion, "3.01"},
                      HeaderCase{"current, lines in one", "[Zenquil] 3.01 T 5 C 0 M A,0,0,0,0,0,0,0,0,0,0 S",
                                 std::nullopt, ""}),
    [](const auto& info) {
      std::string name;
      for (char ch : std::string(info.param.what))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(TextFile, LabelsSeparatorsAndNamesAreReadLoosely) {
  // Labels may be any word, separators any character, white space inside a
  // name is dropped and names longer than their fields are cut.
  const std::string bytes =
      "[Zenquil] 3.01 x 2 y 0 z Mate rial_de_nombre_muy_largo_para_el_campo ,2;1;2;3;4;5;6;7;8;9 w\n"
      "IPE 100_x ,1;2 |3 x 4\t/5,6,7,8,9,10,11,12,13,14,15,16,17,18\n"
      "Nombre_de_veinticinco_car,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n";
  MessageRecorder messages;
  SeriesDocument doc;
  ASSERT_EQ(ParseTextFile(bytes, doc, ReadPurpose::kOpen, "x.txt", test::Shown()), ReadOutcome::kOk);
  EXPECT_EQ(doc.Serie.Tipo, 2);
  EXPECT_FALSE(doc.Serie.CalculoAutomatico);
  EXPECT_EQ(doc.Serie.Material.NombreText(), "Material de nombre muy la");
  EXPECT_EQ(doc.Serie.Material.Tipo, 2);
  EXPECT_EQ(doc.Serie.Material.E, 10);
  EXPECT_EQ(doc.Serie.Material.Poisson, 3);
  EXPECT_EQ(doc.Serie.Material.Pe, 0.004);
  EXPECT_EQ(doc.Serie.Material.fv, 90);
  ASSERT_EQ(doc.Serie.Secciones.Count(), 2u);
  const TSeccion& s = doc.Serie.Secciones[0];
  EXPECT_EQ(s.NombreText(), "IPE100 x");
  EXPECT_EQ(s.a, 1 * 0.01);
  EXPECT_EQ(s.h, 8 * 0.01);
  EXPECT_EQ(s.A, 9 * 0.0001);
  EXPECT_EQ(s.Avy, 10 * 0.0001);
  EXPECT_EQ(s.Iy, 11 * 0.00000001);
  EXPECT_EQ(s.Wy, 12 * 0.000001);
  EXPECT_EQ(s.Avz, 13 * 0.0001);
  EXPECT_EQ(s.Iz, 14 * 0.00000001);
  EXPECT_EQ(s.Wz, 15 * 0.000001);
  EXPECT_EQ(s.It, 16 * 0.00000001);
  EXPECT_EQ(s.Wt, 17 * 0.000001);
  EXPECT_EQ(s.p, 18 * 0.001);
  EXPECT_EQ(s.Tipo, 2);
  EXPECT_EQ(doc.Serie.Secciones[1].NombreText(), "Nombre de veinticinc");
}

TEST(TextFile, ReadingIntoASeriesWithSectionsKeepsItsHeader) {
  SeriesDocument doc;
  doc.Serie.Tipo = 1;
  doc.Serie.CalculoAutomatico = true;
  doc.Serie.Material = TMaterial("Propio", 3);
  doc.Serie.Secciones.Append(TSeccion("S", "old", 9));
  const std::string bytes = Header("8", "0") + Crlf({"new,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18"});
  for (ReadPurpose purpose : {ReadPurpose::kOpen, ReadPurpose::kImport}) {
    SeriesDocument d = doc;
    ASSERT_EQ(ParseTextFile(bytes, d, purpose, "x.txt", test::Shown()), ReadOutcome::kOk);
    EXPECT_EQ(d.Serie.Tipo, 1);
    EXPECT_TRUE(d.Serie.CalculoAutomatico);
    EXPECT_EQ(d.Serie.Material.NombreText(), "Propio");
    ASSERT_EQ(d.Serie.Secciones.Count(), 2u);
    EXPECT_EQ(d.Serie.Secciones[1].NombreText(), "new");
    EXPECT_EQ(d.Serie.Secciones[0].Tipo, 1);
    EXPECT_EQ(d.Serie.Secciones[1].Tipo, 1);
  }
}

TEST(TextFile, HeaderWithoutSectionsStillSetsTypeFlagAndMaterial) {
  SeriesDocument doc;
  ASSERT_EQ(ParseTextFile(Header("7", "0"), doc, ReadPurpose::kOpen, "x.txt", test::Shown()),
            ReadOutcome::kOk);
  EXPECT_EQ(doc.Serie.Tipo, 7);
  EXPECT_FALSE(doc.Serie.CalculoAutomatico);
  EXPECT_EQ(doc.Serie.Material.NombreText(), "Acero A42");
  EXPECT_EQ(doc.Serie.Secciones.Count(), 0u);
}

// The writer ends every line: a last line without its line feed may have
// lost digits (a weight of 118.566 cut to 11), so the file is read as far as
// it goes and reported damaged; an import takes none of it.
TEST(TextFile, LastLineWithoutLineBreakIsReadAndReportedDamaged) {
  MessageRecorder messages;
  SeriesDocument doc;
  const std::string bytes = Header() + "last,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,11";
  ASSERT_EQ(ParseTextFile(bytes, doc, ReadPurpose::kOpen, "x.txt", test::Shown()), ReadOutcome::kDamaged);
  ASSERT_EQ(doc.Serie.Secciones.Count(), 1u);
  EXPECT_EQ(doc.Serie.Secciones[0].p, 11 * 0.001);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].id, MessageId::kFileDamaged);
  EXPECT_EQ(messages.Messages()[0].flags, 48u);

  SeriesDocument import;
  EXPECT_EQ(ParseTextFile(bytes, import, ReadPurpose::kImport, "x.txt", test::Shown()),
            ReadOutcome::kDamaged);
  EXPECT_EQ(import.Serie.Secciones.Count(), 0u);

  // With its line ended the same line is a clean file.
  SeriesDocument ended;
  EXPECT_EQ(ParseTextFile(bytes + "\r\n", ended, ReadPurpose::kOpen, "x.txt", test::Shown()),
            ReadOutcome::kOk);
}

TEST(TextFile, SpecialAndOutOfRangeNumbers) {
  TSerie serie;
  TSeccion s("", "inf", 5);
  s.a = std::numeric_limits<double>::infinity();
  s.b = -std::numeric_limits<double>::infinity();
  s.c = std::numeric_limits<double>::quiet_NaN();
  serie.Secciones.Append(s);
  SeriesDocument doc;
  std::string bytes =
      FormatTextFile(serie) + "big,1e400,-1e400,1e-400,+5,0.5e309,1e-2,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
  ASSERT_EQ(ParseTextFile(bytes, doc, ReadPurpose::kOpen, "x.txt", test::Shown()), ReadOutcome::kOk);
  ASSERT_EQ(doc.Serie.Secciones.Count(), 2u);
  const TSeccion& back = doc.Serie.Secciones[0];
  EXPECT_EQ(back.a, std::numeric_limits<double>::infinity());
  EXPECT_EQ(back.b, -std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(back.c));
  const TSeccion& big = doc.Serie.Secciones[1];
  EXPECT_EQ(big.a, std::numeric_limits<double>::infinity());
  EXPECT_EQ(big.b, -std::numeric_limits<double>::infinity());
  EXPECT_EQ(big.c, 0);
  EXPECT_EQ(big.d, 5 * 0.01);
  EXPECT_EQ(big.e, std::numeric_limits<double>::infinity());
  EXPECT_EQ(big.f, 1e-2 * 0.01);
}

struct DamageCase {
  const char* what;
  std::string bytes;
  size_t sectionsKeptOnOpen;  // of the file's, before the damage
  bool headerTaken;
  friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.what; }
};

class TextDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(TextDamage, OpenKeepsWhatWasReadImportAppendsNothing) {
  const DamageCase& c = GetParam();
  {
    MessageRecorder messages;
    SeriesDocument doc;
    doc.Serie.Tipo = 0;
    EXPECT_EQ(ParseTextFile(c.bytes, doc, ReadPurpose::kOpen, "d.txt", test::Shown()), ReadOutcome::kDamaged);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].id, MessageId::kFileDamaged);
    EXPECT_EQ(messages.Messages()[0].argument, "d.txt");
    EXPECT_EQ(messages.Messages()[0].flags, 48u);
    EXPECT_EQ(doc.Serie.Secciones.Count(), c.sectionsKeptOnOpen);
    EXPECT_EQ(doc.Serie.Tipo, c.headerTaken ? 5 : 0);
  }
  {
    MessageRecorder messages;
    SeriesDocument doc;
    doc.Serie.Secciones.Append(TSeccion("", "own", 3));
    EXPECT_EQ(ParseTextFile(c.bytes, doc, ReadPurpose::kImport, "d.txt", test::Shown()),
              ReadOutcome::kDamaged);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].id, MessageId::kFileDamaged);
    ASSERT_EQ(doc.Serie.Secciones.Count(), 1u);
    EXPECT_EQ(doc.Serie.Secciones[0].Tipo, 3);
  }
}

const std::string kGoodLine = "ok,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, TextDamage,
    ::testing::Values(
        DamageCase{"type not a number", Header("x"), 0, false},
        DamageCase{"type beyond 32 bits", Header("4294967296"), 0, false},
        DamageCase{"flag other than 0 or 1", Header("5", "2"), 0, false},
        DamageCase{"flag not a number", Header("5", "si"), 0, false},
        DamageCase{"material number unreadable", Header("5", "1", "A,1,2,3,x,5,6,7,8,9,10"), 0, false},
        DamageCase{"material type negative beyond 32 bits",
                   Header("5", "1", "A,-2147483649,0,0,0,0,0,0,0,0,0"), 0, false},
        DamageCase{
            "header cut before the sections label",
            Crlf({"[Zenquil]", "3.01", "[Tipo]", "5", "[C]", "1", "[Material]", "A,1,0,0,0,0,0,0,0,0,0"}), 0,
            false},
        DamageCase{"material name never ends",
                   Crlf({"[Zenquil]", "3.01", "[Tipo]", "5", "[C]", "1", "[Material]", "A"}), 0, false},
        DamageCase{"second section has a letter for a number",
                   Header() + kGoodLine + "bad,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,x\r\n" + kGoodLine,
                   1, true},
        DamageCase{"sign without digits", Header() + kGoodLine + kGoodLine + "bad,-,1\r\n", 2, true},
        DamageCase{"double sign", Header() + "bad,+-1\r\n", 0, true}),
    [](const auto& info) {
      std::string name;
      for (char ch : std::string(info.param.what))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(TextFile, CutAtEveryOffsetEndsCleanly) {
  const std::string bytes = kSmallSeriesBytes;
  const size_t sectionsLabel = bytes.find("[Secciones]");
  const size_t firstSection = bytes.find('\n', sectionsLabel) + 1;
  for (size_t n = 0; n <= bytes.size(); ++n) {
    SCOPED_TRACE(n);
    const std::string cut = bytes.substr(0, n);
    MessageRecorder messages;
    SeriesDocument open;
    const ReadOutcome opened = ParseTextFile(cut, open, ReadPurpose::kOpen, "c.txt", test::Shown());
    // Inside the section lines only a cut at the end of a line is clean.
    if (n > sectionsLabel) {
      const bool lineEnded = n <= firstSection || cut.back() == '\n';
      ASSERT_EQ(opened, lineEnded ? ReadOutcome::kOk : ReadOutcome::kDamaged);
      const auto lineEnds = std::count(cut.begin() + static_cast<long>(sectionsLabel), cut.end(), '\n');
      const size_t complete = lineEnds > 0 ? static_cast<size_t>(lineEnds - 1) : 0;
      EXPECT_GE(open.Serie.Secciones.Count(), complete);
      EXPECT_LE(open.Serie.Secciones.Count(), complete + 1);
    } else {
      EXPECT_NE(opened, ReadOutcome::kOk);
      EXPECT_EQ(open.Serie.Secciones.Count(), 0u);
    }
    SeriesDocument import;
    import.Serie.Secciones.Append(TSeccion("", "own", 5));
    const ReadOutcome imported = ParseTextFile(cut, import, ReadPurpose::kImport, "c.txt", test::Shown());
    if (imported != ReadOutcome::kOk) {
      EXPECT_EQ(import.Serie.Secciones.Count(), 1u);
    }
  }
}

}  // namespace
}  // namespace zq
