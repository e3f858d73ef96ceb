// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/series_files.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "files/native_file.h"
#include "tests/files/file_fixtures.h"
#include "tests/files/huge_file.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_dir.h"

namespace zq {
namespace {

using test::Bytes;
using test::MessageRecorder;
using test::ReadAll;
using test::TempDir;
using test::WriteAll;

struct FormatCase {
  const char* name;
  SeriesFormat format;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class Dispatch : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Dispatch, ChoosesFormatByLastDotOfTheWholeName) {
  EXPECT_EQ(SeriesFormatOf(GetParam().name), GetParam().format) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Names, Dispatch,
                         ::testing::Values(FormatCase{"/d/serie.txt", SeriesFormat::kText},
                                           FormatCase{"/d/SERIE.TXT", SeriesFormat::kText},
                                           FormatCase{"perfiles.Prf", SeriesFormat::kPrf},
                                           FormatCase{"tabla.mTp", SeriesFormat::kMtp},
                                           FormatCase{"/d/tabla.Csv", SeriesFormat::kCsv},
                                           FormatCase{"/d/serie.zql", SeriesFormat::kNative},
                                           FormatCase{"/d/serie.txt.zql", SeriesFormat::kNative},
                                           FormatCase{"/d/serie.zql.txt", SeriesFormat::kText},
                                           FormatCase{"/d/serie.text", SeriesFormat::kNative},
                                           FormatCase{"/d/serie", SeriesFormat::kNative},
                                           FormatCase{"/datos.txt/serie", SeriesFormat::kNative},
                                           FormatCase{"/v1.2/IPE", SeriesFormat::kNative},
                                           FormatCase{"serie.", SeriesFormat::kNative}));

std::string NativeWith(std::initializer_list<double> dims) {
  return Bytes().NativeHeader().I32(5).U8(1).Material("A42", 1, {}).U32(1).Section("", "s", 5, dims).str();
}

TEST(SeriesFiles, OpenOkClearsBothFlags) {
  TempDir dir;
  WriteAll(dir.File("a.zql"), NativeWith({0.1}));
  MessageRecorder rec;
  SeriesDocument doc;
  ASSERT_EQ(OpenSeries(doc, dir.File("a.zql")), ReadOutcome::kOk);
  EXPECT_FALSE(doc.Serie.SinTitulo);
  EXPECT_FALSE(doc.Serie.Modificada);
}

TEST(SeriesFiles, OpenDamagedOpensWhatWasReadUntitledAndModified) {
  TempDir dir;
  std::string bytes = NativeWith({0.1});
  bytes.replace(120, 4, Bytes().U32(3).str());
  WriteAll(dir.File("a.zql"), bytes);
  MessageRecorder rec;
  SeriesDocument doc;
  doc.Serie.SinTitulo = doc.Serie.Modificada = false;
  ASSERT_EQ(OpenSeries(doc, dir.File("a.zql")), ReadOutcome::kDamaged);
  EXPECT_TRUE(doc.Serie.SinTitulo);
  EXPECT_TRUE(doc.Serie.Modificada);
  EXPECT_EQ(doc.Serie.Secciones.Count(), 1u);
  ASSERT_EQ(rec.Messages().size(), 1u);
  EXPECT_EQ(rec.Messages()[0].id, MessageId::kFileDamaged);
}

TEST(SeriesFiles, FailedOpenKeepsFlags) {
  TempDir dir;
  WriteAll(dir.File("a.zql"), "not a series");
  MessageRecorder rec;
  SeriesDocument doc;
  doc.Serie.Modificada = false;
  EXPECT_EQ(OpenSeries(doc, dir.File("a.zql")), ReadOutcome::kFailed);
  EXPECT_TRUE(doc.Serie.SinTitulo);
  EXPECT_FALSE(doc.Serie.Modificada);
  ASSERT_EQ(rec.Messages().size(), 1u);
  EXPECT_EQ(rec.Messages()[0].id, MessageId::kUnknownFormat);
}

// Text and MTP lines are ended by every writer: a file whose last record has
// no line feed was cut (perhaps inside its last number). Open keeps what was
// read, untitled and modified; Import appends nothing.
TEST(SeriesFiles, ExchangeFileCutAfterItsLastRecordIsDamaged) {
  const std::string textHeader =
      "[Zenquil]\r\n3.01\r\n\r\n[Tipo]\r\n5\r\n\r\n[C\xE1lculo_Autom\xE1tico]\r\n1\r\n\r\n"
      "[Material]\r\nA42,1,2.1e+06,807692,0.3,7850,1.2e-05,2600,2600,2600,1500\r\n\r\n[Secciones]\r\n";
  const std::pair<const char*, std::string> files[] = {
      {"IPE.txt", textHeader +
                      "IPE_550,55,21,1.72,1.11,0,0,0,0,134,0,67120,2441,0,2668,254.1,123.2,44.8,105.5\r\n"
                      "IPE_600,60,22,1.9,1.2,0,0,0,0,156,0,92080,3069,0,3387,307.9,165.4,55.12,11"},
      {"IPE.mtp",
       "Perfiles IPE,x\r\nIPE550 ,134,67120,2441,2668,254.1,550,0,210,11.1,0\r\n"
       "IPE600 ,156,92080,3069,3387,307.9,600,0,220,12,1"}};
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    TempDir dir;
    WriteAll(dir.File(name), bytes);
    MessageRecorder rec;
    SeriesDocument opened;
    EXPECT_EQ(OpenSeries(opened, dir.File(name)), ReadOutcome::kDamaged);
    EXPECT_EQ(opened.Serie.Secciones.Count(), 2u);
    EXPECT_TRUE(opened.Serie.SinTitulo);
    EXPECT_TRUE(opened.Serie.Modificada);

    SeriesDocument mine;
    mine.Serie.Secciones.Append(TSeccion("", "own", 5, 0.1));
    mine.Serie.Modificada = false;
    EXPECT_EQ(ImportSeries(mine, dir.File(name)), ReadOutcome::kDamaged);
    EXPECT_EQ(mine.Serie.Secciones.Count(), 1u);
    EXPECT_FALSE(mine.Serie.Modificada);
    ASSERT_EQ(rec.Messages().size(), 2u);
    EXPECT_EQ(rec.Messages()[0].id, MessageId::kFileDamaged);
    EXPECT_EQ(rec.Messages()[0].flags, 48u);

    // With its line ended the same file is clean.
    WriteAll(dir.File(name), bytes + "\r\n");
    SeriesDocument clean;
    EXPECT_EQ(OpenSeries(clean, dir.File(name)), ReadOutcome::kOk);
  }
}

// The sections carry the name the window shows: an MTP title, after an open
// and after an import alike.
TEST(SeriesFiles, AnMtpTitleNamesTheWindowAndIsStampedIntoTheSections) {
  TempDir dir;
  WriteAll(dir.File("tabla.mtp"), "Perfiles_IPE,x\r\nIPE550 ,134,67120,2441,2668,254.1,550,0,210,11.1,0\r\n");
  MessageRecorder rec;
  SeriesDocument opened;
  ASSERT_EQ(OpenSeries(opened, dir.File("tabla.mtp")), ReadOutcome::kOk);
  EXPECT_EQ(opened.Caption, "Perfiles IPE");
  EXPECT_EQ(opened.Serie.Secciones[0].SerieText(), "Perfiles IPE");

  SeriesDocument mine;
  mine.SetFileName(dir.File("mia.zql"));
  mine.Serie.Secciones.Append(TSeccion("mia", "propia", 5, 0.1));
  ASSERT_EQ(ImportSeries(mine, dir.File("tabla.mtp")), ReadOutcome::kOk);
  EXPECT_EQ(mine.Caption, "Perfiles IPE");
  EXPECT_EQ(mine.FileName, dir.File("mia.zql"));
  ASSERT_EQ(mine.Serie.Secciones.Count(), 2u);
  for (const TSeccion& s : mine.Serie.Secciones) EXPECT_EQ(s.SerieText(), "Perfiles IPE");
  // Save As gives both back to the file.
  ASSERT_EQ(SaveSeriesAs(mine, dir.File("nueva.zql")), WriteOutcome::kOk);
  for (const TSeccion& s : mine.Serie.Secciones) EXPECT_EQ(s.SerieText(), "nueva");
  EXPECT_TRUE(rec.Messages().empty());
}

TEST(SeriesFiles, ImportOfZqlMergesSetsModificadaAndKeepsSinTitulo) {
  TempDir dir;
  WriteAll(dir.File("a.zql"), NativeWith({0.1}));
  MessageRecorder rec;
  SeriesDocument doc;
  doc.Serie.SinTitulo = false;
  doc.Serie.Modificada = false;
  ASSERT_EQ(ImportSeries(doc, dir.File("a.zql")), ReadOutcome::kOk);
  ASSERT_EQ(ImportSeries(doc, dir.File("a.zql")), ReadOutcome::kOk);
  EXPECT_EQ(doc.Serie.Secciones.Count(), 1u);  // the merging reader dropped the duplicate
  EXPECT_FALSE(doc.Serie.SinTitulo);
  EXPECT_TRUE(doc.Serie.Modificada);
}

TEST(SeriesFiles, DamagedImportAddsNothingAndFails) {
  TempDir dir;
  std::string bytes = NativeWith({0.1});
  bytes.resize(bytes.size() - 1);
  WriteAll(dir.File("a.zql"), bytes);
  MessageRecorder rec;
  SeriesDocument doc;
  doc.Serie.Modificada = false;
  EXPECT_EQ(ImportSeries(doc, dir.File("a.zql")), ReadOutcome::kDamaged);
  EXPECT_EQ(doc.Serie.Secciones.Count(), 0u);
  EXPECT_FALSE(doc.Serie.Modificada);
}

TEST(SeriesFiles, SavingUnderMtpOrUnknownNameWritesNative) {
  TempDir dir;
  MessageRecorder rec;
  SeriesDocument doc;
  doc.Serie.Secciones.Append(TSeccion("S", "x", 5, 0.1));
  for (const char* name : {"a.mtp", "b.MTP", "c.dat", "d"}) {
    doc.Serie.SinTitulo = doc.Serie.Modificada = true;
    ASSERT_EQ(SaveSeriesAs(doc, dir.File(name)), WriteOutcome::kOk) << name;
    EXPECT_FALSE(doc.Serie.SinTitulo);
    EXPECT_FALSE(doc.Serie.Modificada);
    const std::string bytes = ReadAll(dir.File(name));
    EXPECT_EQ(bytes.size(), 124u + 206u);
    EXPECT_EQ(bytes.substr(0, 13), std::string("Zenquil\0"
                                               "3.01\0",
                                               13));
  }
  EXPECT_TRUE(rec.Messages().empty());
}

TEST(SeriesFiles, ProposedSaveName) {
  SeriesDocument doc;
  doc.SetFileName("/home/ana/Perfiles/IPE.v2.zql");
  EXPECT_EQ(ProposedSaveName(doc), "IPE.v2.zql");
  doc.SetFileName("Sec1.zql");
  EXPECT_EQ(ProposedSaveName(doc), "Sec1.zql");
  // A caption that is not the file name (an MTP title) is no path.
  doc.Caption = "Perfiles/IPE \\ europeos";
  EXPECT_EQ(ProposedSaveName(doc), "Perfiles_IPE _ europeos.zql");
}

// Files larger than memory (100 GB with a hole, no disk used): the signature
// is checked from the first bytes before anything else is read, a reservation
// never exceeds what the file can hold, and an allocation that still fails is
// 11033 with the document as it was.
struct HugeCase {
  const char* name;
  std::string head;
  MessageId message;
  friend void PrintTo(const HugeCase& c, std::ostream* os) { *os << c.name; }
};

class HugeFile : public ::testing::TestWithParam<HugeCase> {};

TEST_P(HugeFile, IsRefusedOrReportedWithNothingLost) {
  const HugeCase& c = GetParam();
  if (c.message == MessageId::kOutOfMemory && test::kSanitized)
    GTEST_SKIP() << "the sanitizer's allocator takes a failed allocation as a fault";
  TempDir dir;
  const std::string file = dir.File(c.name);
  if (!test::MakeSparseFile(file, c.head)) GTEST_SKIP() << "this file system holds no 100 GB file";
  MessageRecorder rec;
  const test::AddressSpaceCap cap;

  SeriesDocument opened;
  EXPECT_EQ(OpenSeries(opened, file), ReadOutcome::kFailed);
  EXPECT_EQ(opened.Serie.Secciones.Count(), 0u);

  SeriesDocument mine;
  mine.Serie.Secciones.Append(TSeccion("", "own", 5, 0.1));
  mine.Serie.Modificada = false;
  EXPECT_EQ(ImportSeries(mine, file), ReadOutcome::kFailed);
  EXPECT_EQ(mine.Serie.Secciones.Count(), 1u);
  EXPECT_FALSE(mine.Serie.Modificada);

  ASSERT_EQ(rec.Messages().size(), 2u);
  for (const auto& m : rec.Messages()) {
    EXPECT_EQ(m.id, c.message);
    EXPECT_EQ(m.flags, 48u);
    if (c.message == MessageId::kOutOfMemory) {
      EXPECT_EQ(m.argument, file);
      EXPECT_EQ(m.text, "No hay memoria suficiente para abrir el archivo " + file + ".");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HugeFile,
    ::testing::Values(HugeCase{"zeros.zql", "", MessageId::kUnknownFormat},
                      HugeCase{"zeros.txt", "", MessageId::kUnknownFormat},
                      HugeCase{"counted.zql",
                               Bytes()
                                   .NativeHeader()
                                   .I32(5)
                                   .U8(1)
                                   .Material("A42", 1, {})
                                   .U32(static_cast<uint32_t>((test::kHugeFileSize - 124) / 206))
                                   .str(),
                               MessageId::kOutOfMemory},
                      HugeCase{"serie.txt", "[Zenquil]\r\n3.01\r\n", MessageId::kOutOfMemory},
                      HugeCase{"perfiles.prf", std::string(14, '\0'), MessageId::kOutOfMemory},
                      HugeCase{"tabla.mtp", "T,x\r\n", MessageId::kOutOfMemory},
                      HugeCase{"tabla.csv", "Nombre,Tipo\r\n", MessageId::kOutOfMemory}),
    [](const auto& info) {
      std::string name;
      for (char ch : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

}  // namespace
}  // namespace zq
