// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/native_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "files/series_files.h"
#include "platform/ini_file.h"
#include "platform/settings.h"
#include "tests/files/file_fixtures.h"
#include "tests/support/message_recorder.h"
#include "tests/support/shown_report.h"
#include "tests/support/temp_dir.h"

namespace zq {
namespace {

using test::Bytes;
using test::MessageRecorder;
using test::ReadAll;
using test::TempDir;
using test::WriteAll;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A current-layout file: type 5, flag 1, material "S 275 JR ñ", two sections.
std::string GoodFile(std::string_view version = "3.01") {
  return Bytes()
      .NativeHeader(version)
      .I32(5)
      .U8(1)
      .Material("S 275 JR \xF1", 1, {21000000, 8076920, 0.3, 7.85, 0.000012, 27500})
      .U32(2)
      .Section("IPE", "IPE 100", 5, {0.055, 0.1, 0.0057, 0.0041, 0, 0, 0, 0, 0.00103})
      .Section("IPE", "IPE_120, \xE1ngulo lar", 5, {0.064, 0.12, 0.0063, 0.0044})
      .str();
}

struct HeaderCase {
  const char* name;
  std::string bytes;
  ReadPurpose purpose;
  ReadOutcome outcome;
  std::optional<MessageId> message;  // none: no message
  const char* argument;
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class NativeHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(NativeHeader, ChecksSignatureAndVersion) {
  const HeaderCase& c = GetParam();
  MessageRecorder rec;
  SeriesDocument doc;
  doc.Serie.Secciones.Append(TSeccion("Old", "kept", 7, 0.5));
  const auto outcome = ParseNativeFile(c.bytes, doc, c.purpose, "/tmp/f.zql", test::Shown());
  EXPECT_EQ(outcome, c.outcome);
  if (!c.message) {
    EXPECT_TRUE(rec.Messages().empty());
    return;
  }
  ASSERT_EQ(rec.Messages().size(), 1u);
  EXPECT_EQ(rec.Messages()[0].id, *c.message);
  EXPECT_EQ(rec.Messages()[0].argument, c.argument);
  EXPECT_EQ(rec.Messages()[0].flags, 48u);
  // A refused file leaves the series untouched.
  EXPECT_EQ(doc.Serie.Tipo, 5);
  ASSERT_EQ(doc.Serie.Secciones.Count(), 1u);
  EXPECT_EQ(doc.Serie.Secciones[0].NombreText(), "kept");
}

std::string Legacy(std::string_view version) { return Bytes().NativeHeader(version).I32(0).I32(2).U32(0); }

const auto kOpen = ReadPurpose::kOpen;
const auto kImport = ReadPurpose::kImport;
const auto kOk = ReadOutcome::kOk;
const auto kFailed = ReadOutcome::kFailed;

INSTANTIATE_TEST_SUITE_P(
    Cases, NativeHeader,
    ::testing::Values(
        HeaderCase{"Empty", "", kOpen, kFailed, MessageId::kUnknownFormat, ""},
        HeaderCase{"ShorterThanSignature", "Zenqui", kOpen, kFailed, MessageId::kUnknownFormat, ""},
        HeaderCase{"OtherSignature", Bytes().Text("Zenquix", 8).Text("3.01", 5).U32(0), kOpen, kFailed,
                   MessageId::kUnknownFormat, ""},
        HeaderCase{"VersionCut", Bytes().Text("Zenquil", 8).Raw("3.0"), kOpen, kFailed,
                   MessageId::kUnknownFormat, ""},
        HeaderCase{"EighthByteNotCompared", "Zenquil#" + GoodFile().substr(8), kOpen, kOk, std::nullopt, ""},
        HeaderCase{"FifthVersionByteNotCompared", GoodFile().replace(12, 1, "9"), kOpen, kOk, std::nullopt,
                   ""},
        HeaderCase{"Open239", Legacy("2.39"), kOpen, kFailed, MessageId::kOlderSeriesVersion, "2.40"},
        HeaderCase{"Open302", GoodFile("3.02"), kOpen, kFailed, MessageId::kNewerSeriesVersion, "3.01"},
        HeaderCase{"Open310", GoodFile("3.10"), kOpen, kFailed, MessageId::kNewerSeriesVersion, "3.01"},
        HeaderCase{"Open300", GoodFile("3.00"), kOpen, kOk, std::nullopt, ""},
        HeaderCase{"Import240", Legacy("2.40"), kImport, kFailed, MessageId::kOlderSeriesVersion, "3.01"},
        HeaderCase{"Import299", Legacy("2.99"), kImport, kFailed, MessageId::kOlderSeriesVersion, "3.01"},
        HeaderCase{"Import302", GoodFile("3.02"), kImport, kFailed, MessageId::kNewerSeriesVersion, "3.01"},
        HeaderCase{"Import300", GoodFile("3.00"), kImport, kOk, std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NativeFile, OpenReplacesTypeFlagMaterialAndSections) {
  MessageRecorder rec;
  SeriesDocument doc;
  doc.Serie.Secciones.Append(TSeccion("Old", "gone"));
  ASSERT_EQ(ParseNativeFile(GoodFile(), doc, kOpen, "f.zql", test::Shown()), kOk);
  EXPECT_EQ(doc.Serie.Tipo, 5);
  EXPECT_TRUE(doc.Serie.CalculoAutomatico);
  EXPECT_EQ(doc.Serie.Material.NombreText(), "S 275 JR \xF1");
  EXPECT_EQ(doc.Serie.Material.fk, 27500);
  ASSERT_EQ(doc.Serie.Secciones.Count(), 2u);
  const TSeccion& s = doc.Serie.Secciones[0];
  EXPECT_EQ(s.SerieText(), "IPE");
  EXPECT_EQ(s.NombreText(), "IPE 100");
  EXPECT_EQ(s.b, 0.1);
  EXPECT_EQ(s.A, 0.00103);
  EXPECT_EQ(doc.Serie.Secciones[1].NombreText(), "IPE_120, \xE1ngulo lar");
}

TEST(NativeFile, StoredSectionTypesAreKeptOnOpen) {
  MessageRecorder rec;
  SeriesDocument doc;
  const std::string bytes =
      Bytes().NativeHeader().I32(1).U8(0).Material("H", 2, {}).U32(1).Section("", "x", 9, {}).str();
  ASSERT_EQ(ParseNativeFile(bytes, doc, kOpen, "f.zql", test::Shown()), kOk);
  EXPECT_EQ(doc.Serie.Tipo, 1);
  EXPECT_FALSE(doc.Serie.CalculoAutomatico);
  EXPECT_EQ(doc.Serie.Secciones[0].Tipo, 9);
}

TEST(NativeFile, WriteGivesTheLayoutByteForByte) {
  TempDir dir;
  MessageRecorder rec;
  SeriesDocument doc;
  ASSERT_EQ(ParseNativeFile(GoodFile(), doc, kOpen, "f.zql", test::Shown()), kOk);
  ASSERT_TRUE(WriteNativeFile(doc, dir.File("out.zql"), test::Shown()));
  EXPECT_EQ(ReadAll(dir.File("out.zql")), GoodFile());
  EXPECT_TRUE(rec.Messages().empty());

  // An older current file is written with the program's version.
  SeriesDocument old;
  ASSERT_EQ(ParseNativeFile(GoodFile("3.00"), old, kOpen, "f.zql", test::Shown()), kOk);
  ASSERT_TRUE(WriteNativeFile(old, dir.File("old.zql"), test::Shown()));
  EXPECT_EQ(ReadAll(dir.File("old.zql")), GoodFile());
}

TEST(NativeFile, RoundTripKeepsEveryValueAndTheBytes) {
  TempDir dir;
  MessageRecorder rec;
  SeriesDocument doc;
  doc.Serie.Tipo = 11;
  doc.Serie.CalculoAutomatico = false;
  doc.Serie.Material = TMaterial("Hormig\xF3n HA-25, con nombre largo", 2, 3e6, 1.25e6, 0.2, 2.5);
  doc.Serie.Secciones.Append(
      TSeccion("Serie larga de veinte", "con espacios_y,comas", 11, -0.0, kNaN, 1e-300, 0.1, 0.02));
  for (int i = 0; i < 150; ++i)
    doc.Serie.Secciones.Append(TSeccion("S", std::to_string(i), i % 14, i * 0.01));
  doc.Serie.Secciones[5].yG = 0.125;
  ASSERT_TRUE(WriteNativeFile(doc, dir.File("a.zql"), test::Shown()));
  const std::string first = ReadAll(dir.File("a.zql"));
  EXPECT_EQ(first.size(), 124u + 206u * 151u);

  SeriesDocument back;
  ASSERT_EQ(ReadNativeFile(back, dir.File("a.zql"), test::Shown()), kOk);
  EXPECT_EQ(back.Serie.Tipo, 11);
  EXPECT_FALSE(back.Serie.CalculoAutomatico);
  EXPECT_TRUE(SameMaterial(back.Serie.Material, doc.Serie.Material));
  ASSERT_EQ(back.Serie.Secciones.Count(), 151u);
  const TSeccion& s = back.Serie.Secciones[0];
  EXPECT_EQ(s.SerieText(), "Serie larga de veint");
  EXPECT_TRUE(std::signbit(s.a));
  EXPECT_TRUE(std::isnan(s.b));
  EXPECT_EQ(s.c, 1e-300);
  EXPECT_EQ(back.Serie.Secciones[5].yG, 0.125);
  EXPECT_EQ(back.Serie.Secciones[150].NombreText(), "149");

  ASSERT_TRUE(WriteNativeFile(back, dir.File("b.zql"), test::Shown()));
  EXPECT_EQ(ReadAll(dir.File("b.zql")), first);
}

TEST(NativeFile, EmptySeriesIs124Bytes) {
  TempDir dir;
  SeriesDocument doc;
  ASSERT_TRUE(WriteNativeFile(doc, dir.File("e.zql"), test::Shown()));
  const std::string bytes = ReadAll(dir.File("e.zql"));
  ASSERT_EQ(bytes.size(), 124u);
  EXPECT_EQ(bytes.substr(120), std::string(4, '\0'));
}

// Sections for the import: type 5 unless said otherwise.
std::string ImportFile(std::initializer_list<TSeccion> sections) {
  Bytes b;
  b.NativeHeader().I32(1).U8(0).Material("ignored", 3, {}).U32(static_cast<uint32_t>(sections.size()));
  for (const TSeccion& s : sections)
    b.Section(s.SerieText(), s.NombreText(), s.Tipo,
              {s.a,   s.b,  s.c,  s.d,  s.e,  s.f,  s.g,  s.h, s.A,  s.Avy,
               s.Avz, s.It, s.Iy, s.Iz, s.Wt, s.Wy, s.Wz, s.p, s.yG, s.zG});
  return b;
}

TEST(NativeImport, AddsOnlySectionsNotEqualToOnesAlreadyThere) {
  MessageRecorder rec;
  SeriesDocument doc;  // Tipo 5
  doc.Serie.Secciones.Append(TSeccion("Own", "own", 5, 0.1, 0.2));
  TSeccion renamed("X", "other name", 5, 0.1, 0.2);
  renamed.yG = 3;                                            // names and centroid are not compared
  TSeccion minusZero("X", "minus zero", 5, 0.1, 0.2, -0.0);  // -0 equals 0
  const std::string file = ImportFile({
      renamed, minusZero, TSeccion("X", "new", 5, 0.3),
      TSeccion("X", "new again", 5, 0.3),    // equal to one added by this import
      TSeccion("X", "nan", 5, kNaN),         // equals nothing
      TSeccion("X", "type 1", 1, 0.1, 0.2),  // another type is never a duplicate
  });
  ASSERT_EQ(ParseNativeFile(file, doc, kImport, "i.zql", test::Shown()), kOk);
  std::vector<std::string> names;
  for (const auto& s : doc.Serie.Secciones) names.emplace_back(s.NombreText());
  EXPECT_EQ(names, (std::vector<std::string>{"own", "new", "nan", "type 1"}));
  for (const auto& s : doc.Serie.Secciones) EXPECT_EQ(s.Tipo, 5);  // retyped after comparing
  // The file's type, flag and material are ignored.
  EXPECT_EQ(doc.Serie.Tipo, 5);
  EXPECT_TRUE(doc.Serie.CalculoAutomatico);
  EXPECT_EQ(doc.Serie.Material.NombreText(), "A42");

  // A second import adds only what equals nothing: the NaN section and the
  // section stored with another type.
  ASSERT_EQ(ParseNativeFile(file, doc, kImport, "i.zql", test::Shown()), kOk);
  EXPECT_EQ(doc.Serie.Secciones.Count(), 6u);
  EXPECT_EQ(doc.Serie.Secciones[4].NombreText(), "nan");
  EXPECT_EQ(doc.Serie.Secciones[5].NombreText(), "type 1");
  EXPECT_TRUE(rec.Messages().empty());
}

TEST(NativeImport, ComparesWithTheTypesSectionsHoldBeforeRetyping) {
  MessageRecorder rec;
  SeriesDocument doc;
  doc.Serie.Tipo = 1;
  doc.Serie.Secciones.Append(TSeccion("", "typed 5", 5, 0.1));
  ASSERT_EQ(ParseNativeFile(ImportFile({TSeccion("", "same", 5, 0.1)}), doc, kImport, "i", test::Shown()),
            kOk);
  ASSERT_EQ(doc.Serie.Secciones.Count(), 1u);
  EXPECT_EQ(doc.Serie.Secciones[0].Tipo, 1);
}

// Damaged bodies: a count larger than the data or a cut section record.
TEST(NativeFile, DamagedBodyKeepsWhatWasReadOnOpenAndAddsNothingOnImport) {
  const std::string good = GoodFile();
  const std::string cutRecord = good.substr(0, good.size() - 10);
  std::string hugeCount = good.substr(0, 200);
  hugeCount.replace(120, 4, Bytes().U32(4000000000u).str());
  for (const std::string& bytes : {cutRecord, hugeCount}) {
    MessageRecorder rec;
    SeriesDocument open;
    EXPECT_EQ(ParseNativeFile(bytes, open, kOpen, "/d/f.zql", test::Shown()), ReadOutcome::kDamaged);
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].id, MessageId::kFileDamaged);
    EXPECT_EQ(rec.Messages()[0].argument, "/d/f.zql");
    EXPECT_EQ(rec.Messages()[0].flags, 48u);
    EXPECT_EQ(open.Serie.Material.NombreText(), "S 275 JR \xF1");
    EXPECT_EQ(open.Serie.Secciones.Count(), bytes == cutRecord ? 1u : 0u);

    SeriesDocument merged;
    merged.Serie.Secciones.Append(TSeccion("", "own", 3));
    EXPECT_EQ(ParseNativeFile(bytes, merged, kImport, "/d/f.zql", test::Shown()), ReadOutcome::kDamaged);
    ASSERT_EQ(merged.Serie.Secciones.Count(), 1u);
    EXPECT_EQ(merged.Serie.Secciones[0].Tipo, 3);
  }
}

// A legacy file (2.50): material index 0, type code 6, two 90-byte records.
std::string LegacyGood() {
  return Bytes()
      .NativeHeader("2.50")
      .I32(0)
      .I32(6)
      .U32(2)
      .Text("HEB", 10)
      .Text("HEB 100", 24)
      .F32s({10, 10, 0.6, 1, 26, 9, 3.3, 9.3, 450, 167, 33, 90, 89.9, 20.4})
      .Text("HEB", 10)
      .Text("HEB 120", 24)
      .F32s({12, 12, 0.65, 1.1, 34, 11, 3.9, 14, 864, 318, 52, 144, 144, 26.7})
      .str();
}

TEST(NativeFile, EveryCutOfAGoodFileEndsCleanly) {
  TempDir dir;  // no library there: a legacy read reports it and goes on
  WriteProfileString(kSettingsFile, kSectionFiles, kKeyMaterials, dir.Path() + "/");
  for (const std::string& good : {GoodFile(), LegacyGood()}) {
    for (size_t n = 0; n <= good.size(); ++n) {
      for (auto purpose : {kOpen, kImport}) {
        MessageRecorder rec;
        SeriesDocument doc;
        const auto outcome = ParseNativeFile(good.substr(0, n), doc, purpose, "f.zql", test::Shown());
        const bool legacy = good[10] == '5';
        const bool refused = n < 13 || (legacy && purpose == kImport);
        ReadOutcome expected = refused ? kFailed : ReadOutcome::kDamaged;
        if (n == good.size() && !refused) expected = kOk;
        ASSERT_EQ(outcome, expected) << "cut at " << n;
        // A legacy file also reports its missing materials library.
        const size_t library = legacy && purpose == kOpen && n >= 25 ? 1 : 0;
        ASSERT_EQ(rec.Messages().size(), (expected == kOk ? 0u : 1u) + library) << "cut at " << n;
      }
    }
  }
}

TEST(NativeFile, MissingFileShows11030) {
  TempDir dir;
  MessageRecorder rec;
  SeriesDocument doc;
  EXPECT_EQ(ReadNativeFile(doc, dir.File("none.zql"), test::Shown()), kFailed);
  EXPECT_EQ(ImportNativeFile(doc, dir.Path(), test::Shown()), kFailed);  // a directory
  // Neither an endless device nor a pipe without writer hangs the reader.
  ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
  EXPECT_EQ(ReadNativeFile(doc, dir.File("pipe"), test::Shown()), kFailed);
  EXPECT_EQ(ReadNativeFile(doc, "/dev/zero", test::Shown()), kFailed);
  ASSERT_EQ(rec.Messages().size(), 4u);
  EXPECT_EQ(rec.Messages()[0].id, MessageId::kCannotOpen);
  EXPECT_EQ(rec.Messages()[0].argument, dir.File("none.zql"));
  EXPECT_EQ(rec.Messages()[1].argument, dir.Path());
}

// Saving: the old file survives any failure, the failure is reported and the
// series keeps Modificada. Tests run as root, so permissions do not stop a
// write; impossible paths and a file size limit do.
TEST(NativeSave, FailureReportsKeepsOldFileAndFlags) {
  TempDir dir;
  MessageRecorder rec;
  SeriesDocument doc;
  for (int i = 0; i < 20; ++i) doc.Serie.Secciones.Append(TSeccion("S", std::to_string(i)));
  WriteAll(dir.File("plain"), "not a directory");
  const std::string impossible[] = {dir.File("missing/dir/a.zql"), dir.File("plain/a.zql"), "/dev/full",
                                    dir.Path()};
  for (const std::string& target : impossible) {
    rec.Clear();
    EXPECT_EQ(SaveSeriesAs(doc, target), WriteOutcome::kFailed) << target;
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].id, MessageId::kCannotWrite);
    EXPECT_EQ(rec.Messages()[0].argument, target);
    EXPECT_EQ(rec.Messages()[0].flags, 48u);
    EXPECT_TRUE(doc.Serie.Modificada);
    EXPECT_TRUE(doc.Serie.SinTitulo);
  }
  EXPECT_EQ(ReadAll(dir.File("plain")), "not a directory");
}

TEST(NativeSave, WriteFailingHalfwayLeavesTheOldFileByteForByte) {
  TempDir dir;
  MessageRecorder rec;
  const std::string old = GoodFile();
  WriteAll(dir.File("s.zql"), old);
  SeriesDocument doc;
  for (int i = 0; i < 200; ++i) doc.Serie.Secciones.Append(TSeccion("S", std::to_string(i)));

  // A file size limit makes the write fail after some bytes, even for root.
  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = SaveSeriesAs(doc, dir.File("s.zql")) == WriteOutcome::kOk;
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(written);
  ASSERT_EQ(rec.Messages().size(), 1u);
  EXPECT_EQ(rec.Messages()[0].id, MessageId::kCannotWrite);
  EXPECT_EQ(ReadAll(dir.File("s.zql")), old);
  EXPECT_TRUE(doc.Serie.Modificada);
  // No partial file is left beside it.
  size_t entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++entries;
  EXPECT_EQ(entries, 1u);
}

}  // namespace
}  // namespace zq
