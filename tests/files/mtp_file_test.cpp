// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/mtp_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

#include "files/series_files.h"
#include "tests/support/message_recorder.h"
#include "tests/support/shown_report.h"
#include "tests/support/temp_dir.h"

namespace zq {
namespace {

using test::MessageRecorder;

// A small table as another program writes it: the title and its ",", one
// more word, then name and ten numbers per line (the separator after the
// name set off by a space).
const std::string kTable =
    "\"Perfiles_IPE_\xF1\",Tabla\r\n"
    "IPE100 ,10.3,171,34.2,15.9,5.79,100,4.1,55,5.7,7\r\n"
    "Nombre_de_veinticinco_car ,1,2,3,4,5,6,7,8,9,10\r\n";

TEST(MtpFile, OpenTakesTitleAsCaptionOnlyAndProfilesWithTheSeriesType) {
  MessageRecorder messages;
  SeriesDocument doc;
  doc.SetFileName("/datos/perfiles.mtp");
  doc.Serie.Tipo = kSeccionU;
  ASSERT_EQ(ParseMtpFile(kTable, doc, ReadPurpose::kOpen, "perfiles.mtp", test::Shown()), ReadOutcome::kOk);
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_EQ(doc.Caption, "Perfiles IPE \xC3\xB1");  // quotes dropped, "_" a space, UTF-8
  EXPECT_EQ(doc.FileName, "/datos/perfiles.mtp");
  // Type, flag and material are not in the file.
  EXPECT_EQ(doc.Serie.Tipo, kSeccionU);
  EXPECT_TRUE(doc.Serie.CalculoAutomatico);
  EXPECT_EQ(doc.Serie.Material.NombreText(), "A42");
  ASSERT_EQ(doc.Serie.Secciones.Count(), 2u);
  const TSeccion& s = doc.Serie.Secciones[0];
  EXPECT_EQ(s.NombreText(), "IPE100");
  EXPECT_EQ(s.SerieText(), "");
  EXPECT_EQ(s.Tipo, kSeccionU);
  EXPECT_EQ(s.A, 10.3 * 0.0001);
  EXPECT_EQ(s.Iy, 171 * 0.00000001);
  EXPECT_EQ(s.Wy, 34.2 * 0.000001);
  EXPECT_EQ(s.Iz, 15.9 * 0.00000001);
  EXPECT_EQ(s.Wz, 5.79 * 0.000001);
  EXPECT_EQ(s.a, 100 * 0.001);
  EXPECT_EQ(s.b, 55 * 0.001);
  EXPECT_EQ(s.d, 5.7 * 0.001);
  for (double v : {s.c, s.e, s.f, s.g, s.h, s.Avy, s.Avz, s.It, s.Wt, s.p, s.yG, s.zG}) EXPECT_EQ(v, 0);
  EXPECT_EQ(doc.Serie.Secciones[1].NombreText(), "Nombre_de_veinticinc");
}

TEST(MtpFile, ImportTakesTheTitleAsCaptionButKeepsTheFileName) {
  SeriesDocument doc;
  doc.SetFileName("/datos/mia.zql");
  doc.Serie.Tipo = kSeccionT;
  doc.Serie.Secciones.Append(TSeccion("mia", "vieja", kSeccionI));
  ASSERT_EQ(ParseMtpFile(kTable, doc, ReadPurpose::kImport, "perfiles.mtp", test::Shown()), ReadOutcome::kOk);
  EXPECT_EQ(doc.Caption, "Perfiles IPE \xC3\xB1");
  EXPECT_EQ(doc.FileName, "/datos/mia.zql");
  ASSERT_EQ(doc.Serie.Secciones.Count(), 3u);
  for (const TSeccion& s : doc.Serie.Secciones) EXPECT_EQ(s.Tipo, kSeccionT);
}

TEST(MtpFile, ATitleThatLooksLikeAPathNeverBecomesTheSaveTarget) {
  test::TempDir dir;
  MessageRecorder messages;
  const std::string path = dir.File("tabla.mtp");
  test::WriteAll(path, "/etc/passwd,x\r\nP ,1,2,3,4,5,6,7,8,9,10\r\n");
  SeriesDocument doc;
  doc.SetFileName(path);
  ASSERT_EQ(OpenSeries(doc, path), ReadOutcome::kOk)
      << (messages.Messages().empty() ? "" : messages.Messages()[0].text);
  EXPECT_EQ(doc.Caption, "/etc/passwd");
  EXPECT_EQ(doc.FileName, path);
  EXPECT_TRUE(doc.Serie.SinTitulo);  // Save asks for a name
  EXPECT_EQ(ProposedSaveName(doc).find('/'), std::string::npos);
}

struct MtpCase {
  const char* what;
  std::string bytes;
  ReadOutcome outcome;
  size_t sections;
  std::string caption;  // after an open; the document starts with "doc.mtp"
  friend void PrintTo(const MtpCase& c, std::ostream* os) { *os << c.what; }
};

class MtpEdges : public ::testing::TestWithParam<MtpCase> {};

TEST_P(MtpEdges, StopsAtTheEndOrTheFirstFault) {
  const MtpCase& c = GetParam();
  MessageRecorder messages;
  SeriesDocument doc;
  doc.SetFileName("doc.mtp");
  EXPECT_EQ(ParseMtpFile(c.bytes, doc, ReadPurpose::kOpen, "doc.mtp", test::Shown()), c.outcome);
  EXPECT_EQ(doc.Serie.Secciones.Count(), c.sections);
  EXPECT_EQ(doc.Caption, c.caption);
  if (c.outcome == ReadOutcome::kDamaged) {
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].id, MessageId::kFileDamaged);
    EXPECT_EQ(messages.Messages()[0].argument, "doc.mtp");
    EXPECT_EQ(messages.Messages()[0].flags, 48u);
    // An import of the same bytes takes nothing.
    SeriesDocument import;
    import.SetFileName("mine.zql");
    EXPECT_EQ(ParseMtpFile(c.bytes, import, ReadPurpose::kImport, "doc.mtp", test::Shown()),
              ReadOutcome::kDamaged);
    EXPECT_EQ(import.Serie.Secciones.Count(), 0u);
    EXPECT_EQ(import.Caption, "mine.zql");
  } else {
    EXPECT_TRUE(messages.Messages().empty());
  }
}

const std::string kRecord = "P ,1,2,3,4,5,6,7,8,9,10\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, MtpEdges,
    ::testing::Values(
        MtpCase{"empty", "", ReadOutcome::kOk, 0, "doc.mtp"},
        MtpCase{"title without comma", "Solo un titulo\nP 1 2 3\n", ReadOutcome::kOk, 0, "doc.mtp"},
        MtpCase{"empty title", ",x\n" + kRecord, ReadOutcome::kOk, 1, "doc.mtp"},
        MtpCase{"title only", "T,x\n", ReadOutcome::kOk, 0, "T"},
        MtpCase{"title spread over lines", "Per files\r\n_IPE ,x " + kRecord, ReadOutcome::kOk, 1,
                "Perfiles IPE"},
        // Files end their lines: a last record without its line feed may have
        // lost digits, so it is read as it stands and reported.
        MtpCase{"last record without line break", "T,x\n" + kRecord + "Q ,1,2,3,4,5,6,7,8,9,10",
                ReadOutcome::kDamaged, 2, "T"},
        MtpCase{"last record followed by white space alone", "T,x\n" + kRecord + "Q ,1,2,3,4,5,6,7,8,9,10 \r",
                ReadOutcome::kDamaged, 2, "T"},
        MtpCase{"last record cut", "T,x\n" + kRecord + "Q ,1,2,3,4,5,6,7,8", ReadOutcome::kDamaged, 1, "T"},
        MtpCase{"name alone at the end", "T,x\n" + kRecord + "Q", ReadOutcome::kDamaged, 1, "T"},
        MtpCase{"first record cut", "T,x\nQ ,1,2", ReadOutcome::kDamaged, 0, "T"},
        MtpCase{"title line without line break", "T,x", ReadOutcome::kOk, 0, "T"},
        // A caption is cut to 255 characters: a title of megabytes would stall
        // every menu that lists the window.
        MtpCase{"title of five million bytes", std::string(5'000'000, 'T') + ",x\n" + kRecord,
                ReadOutcome::kOk, 1, std::string(255, 'T')},
        MtpCase{"title of 255 characters", std::string(255, '\xD1') + ",x\n", ReadOutcome::kOk, 0,
                [] {
                  std::string n;
                  for (int i = 0; i < 255; ++i) n += "\u00D1";
                  return n;
                }()},
        MtpCase{"any separator", "T,x\nP ;1 |2|3/4 ,5,6 ,7,8,9,10\r\n", ReadOutcome::kOk, 1, "T"},
        MtpCase{"number that does not read", "T,x\n" + kRecord + "Q ,1,2,3,x,5,6,7,8,9,10\n" + kRecord,
                ReadOutcome::kDamaged, 1, "T"},
        MtpCase{"separator glued to the name", "T,x\nP,1,2,3,4,5,6,7,8,9,10\n" + kRecord,
                ReadOutcome::kDamaged, 0, "T"}),
    [](const auto& info) {
      std::string name;
      for (char ch : std::string(info.param.what))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(MtpFile, CutAtEveryOffsetEndsCleanly) {
  const std::string bytes = kTable + "HEB200 ,78.1,5696,570,2003,200,200,9,200,15,18\r\n";
  const size_t firstRecord = bytes.find("\r\n") + 2;
  for (size_t n = 0; n <= bytes.size(); ++n) {
    SCOPED_TRACE(n);
    const std::string cut = bytes.substr(0, n);
    MessageRecorder messages;
    SeriesDocument doc;
    // Once the records begin, only a cut at the end of a line is clean.
    const bool clean = n <= firstRecord || cut.back() == '\n';
    ASSERT_EQ(ParseMtpFile(cut, doc, ReadPurpose::kOpen, "c.mtp", test::Shown()),
              clean ? ReadOutcome::kOk : ReadOutcome::kDamaged);
    EXPECT_EQ(messages.Messages().size(), clean ? 0u : 1u);
    const size_t complete =
        n <= firstRecord
            ? 0
            : static_cast<size_t>(std::count(cut.begin() + static_cast<long>(firstRecord), cut.end(), '\n'));
    EXPECT_GE(doc.Serie.Secciones.Count(), complete);
    EXPECT_LE(doc.Serie.Secciones.Count(), complete + 1);
  }
}

TEST(MtpFile, MissingFileIsReported) {
  test::TempDir dir;
  MessageRecorder messages;
  SeriesDocument doc;
  EXPECT_EQ(ReadMtpFile(doc, dir.File("no.mtp"), ReadPurpose::kOpen, test::Shown()), ReadOutcome::kFailed);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].id, MessageId::kCannotOpen);
  EXPECT_EQ(messages.Messages()[0].argument, dir.File("no.mtp"));
}

}  // namespace
}  // namespace zq
