// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/legacy_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/native_file.h"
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
using test::TempDir;
using test::WriteAll;

// A legacy file: material index, type code (type + 1), then one 90-byte
// record per measure set: series(10) name(24) m0..m3 A Avy Avz It Iy Iz Wt Wy Wz p.
std::string LegacyFile(int32_t index, int32_t typeCode, std::vector<std::vector<float>> measures,
                       std::string_view version = "2.40") {
  Bytes b;
  b.NativeHeader(version).I32(index).I32(typeCode).U32(static_cast<uint32_t>(measures.size()));
  for (const auto& m : measures) {
    b.Text("HEB", 10).Text("HEB 200 con nombre largo", 24);
    for (size_t i = 0; i < 4; ++i) b.F32(i < m.size() ? m[i] : 0);
    b.F32s({78.1f, 24.8f, 55.0f, 59.3f, 5696, 2003, 59.3f, 570, 200, 61.3f});
  }
  return b;
}

// A library holding materials named M0, M1, ... in the temporary directory,
// which the settings make the materials directory.
void InstallLibrary(const TempDir& dir, int count) {
  Bytes lib;
  lib.Text("Morvex", 7).Text("2.10", 5).U32(static_cast<uint32_t>(count));
  for (int i = 0; i < count; ++i) lib.Material("M" + std::to_string(i), i % 9, {1000.0 * i, 0, 0.25, 2.5});
  WriteAll(dir.File("Quidol106.mvx"), lib);
}

void UseMaterialsDir(const TempDir& dir) {
  WriteProfileString(kSettingsFile, kSectionFiles, kKeyMaterials, dir.Path() + "/");
}

struct MeasureCase {
  const char* name;
  int32_t tipo;
  std::vector<float> m;          // m0..m3, centimetres
  std::vector<double> expected;  // a..e, metres
};

void PrintTo(const MeasureCase& c, std::ostream* os) { *os << c.name; }

class LegacyMeasures : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(LegacyMeasures, BecomeDimensionsByType) {
  const MeasureCase& c = GetParam();
  TempDir dir;
  UseMaterialsDir(dir);
  InstallLibrary(dir, 1);
  MessageRecorder rec;
  SeriesDocument doc;
  ASSERT_EQ(
      ParseNativeFile(LegacyFile(0, c.tipo + 1, {c.m}), doc, ReadPurpose::kOpen, "l.zql", test::Shown()),
      ReadOutcome::kOk);
  EXPECT_TRUE(rec.Messages().empty());
  ASSERT_EQ(doc.Serie.Secciones.Count(), 1u);
  const TSeccion& s = doc.Serie.Secciones[0];
  const double got[8] = {s.a, s.b, s.c, s.d, s.e, s.f, s.g, s.h};
  for (int i = 0; i < 8; ++i) {
    const double want = i < static_cast<int>(c.expected.size()) ? c.expected[i] : 0.0;
    EXPECT_NEAR(got[i], want, 1e-7 * (1 + std::abs(want))) << "dimension " << char('a' + i);
  }
  EXPECT_EQ(s.Tipo, c.tipo);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LegacyMeasures,
    ::testing::Values(MeasureCase{"Generica", 0, {1, 2, 3, 4}, {0.01, 0.02, 0.03, 0.04}},
                      MeasureCase{"Rectangular", 1, {20, 30, 5, 6}, {0.2, 0.3}},
                      MeasureCase{"SeccionT", 2, {10, 1, 9, 0.5}, {0.1, 0.1, 0.01, 0.005}},
                      MeasureCase{"SeccionL", 3, {8, 0.8, 7.2, 0.8}, {0.08, 0.08, 0.008, 0.008}},
                      MeasureCase{"Cajon", 4, {20, 30, 1, 2}, {0.2, 0.3, 0.01, 0.02}},
                      MeasureCase{"SeccionI", 5, {10, 1, 18, 0.6}, {0.1, 0.2, 0.01, 0.006}},
                      MeasureCase{"Circular", 6, {5, 3, 2, 1}, {0.1}},
                      MeasureCase{"Tubular", 7, {5, 4.5, 0, 0}, {0.1, 0.005}},
                      MeasureCase{"SeccionU", 8, {6, 1, 10, 0.5}, {0.06, 0.12, 0.01, 0.005}},
                      MeasureCase{"Eliptica", 9, {15, 10, 0, 0}, {0.3, 0.2}},
                      MeasureCase{"EliptHuecaHasNoRule", 10, {15, 10, 2, 1}, {}},
                      MeasureCase{"DobleUTipoI", 11, {6, 1, 10, 0.5}, {0.06, 0.12, 0.01, 0.005}},
                      MeasureCase{"DobleUTipoII", 12, {1, 2, 3, 4}, {0.01, 0.02, 0.03, 0.04}},
                      MeasureCase{"DobleL", 13, {8, 0.8, 7.2, 0.8}, {0.08, 0.08, 0.008, 0.008}},
                      MeasureCase{"UnknownType", 41, {1, 2, 3, 4}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LegacyFile, TakesMaterialFromLibraryAndConvertsTerms) {
  TempDir dir;
  UseMaterialsDir(dir);
  InstallLibrary(dir, 3);
  MessageRecorder rec;
  SeriesDocument doc;
  ASSERT_EQ(
      ParseNativeFile(LegacyFile(2, 2, {{20, 30}}, "2.99"), doc, ReadPurpose::kOpen, "l", test::Shown()),
      ReadOutcome::kOk);
  EXPECT_EQ(doc.Serie.Tipo, 1);
  EXPECT_FALSE(doc.Serie.CalculoAutomatico);
  EXPECT_EQ(doc.Serie.Material.NombreText(), "M2");
  EXPECT_EQ(doc.Serie.Material.E, 2000);
  const TSeccion& s = doc.Serie.Secciones[0];
  EXPECT_EQ(s.SerieText(), "HEB");
  EXPECT_EQ(s.NombreText(), "HEB 200 con nombre l");  // cut to 20
  EXPECT_EQ(s.A, double(78.1f) * 1e-4);
  EXPECT_EQ(s.Avy, double(24.8f) * 1e-4);
  EXPECT_EQ(s.Avz, double(55.0f) * 1e-4);
  EXPECT_EQ(s.It, double(59.3f) * 1e-8);
  EXPECT_EQ(s.Iy, double(5696.0f) * 1e-8);
  EXPECT_EQ(s.Iz, double(2003.0f) * 1e-8);
  EXPECT_EQ(s.Wt, double(59.3f) * 1e-6);
  EXPECT_EQ(s.Wy, double(570.0f) * 1e-6);
  EXPECT_EQ(s.Wz, double(200.0f) * 1e-6);
  EXPECT_EQ(s.p, double(61.3f) * 1e-3);
  EXPECT_EQ(s.yG, 0);
  EXPECT_EQ(s.zG, 0);
}

TEST(LegacyFile, MissingLibraryOrIndexOutsideItKeepsTheMaterial) {
  TempDir dir;
  UseMaterialsDir(dir);
  {
    MessageRecorder rec;
    SeriesDocument doc;
    EXPECT_EQ(ParseNativeFile(LegacyFile(0, 6, {{5}}), doc, ReadPurpose::kOpen, "l", test::Shown()),
              ReadOutcome::kOk);
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].id, MessageId::kCannotOpen);
    EXPECT_EQ(rec.Messages()[0].argument, dir.Path() + "/Quidol106.mvx");
    EXPECT_EQ(doc.Serie.Material.NombreText(), "A42");
    EXPECT_EQ(doc.Serie.Secciones.Count(), 1u);
  }
  InstallLibrary(dir, 2);
  for (int32_t index : {2, -1}) {
    MessageRecorder rec;
    SeriesDocument doc;
    EXPECT_EQ(ParseNativeFile(LegacyFile(index, 6, {{5}}), doc, ReadPurpose::kOpen, "l", test::Shown()),
              ReadOutcome::kOk);
    EXPECT_TRUE(rec.Messages().empty());
    EXPECT_EQ(doc.Serie.Material.NombreText(), "A42");
  }
}

TEST(LegacyFile, ReviewRunsOnceBeforeTheSectionsWhichAreAppended) {
  TempDir dir;
  UseMaterialsDir(dir);
  InstallLibrary(dir, 1);
  MessageRecorder rec;
  SeriesDocument doc;
  doc.Serie.Secciones.Append(TSeccion("Old", "kept", 3));
  std::vector<std::string> seen;
  const ReviewProperties review = [&](TSerie& serie) {
    seen.push_back(std::string(serie.Material.NombreText()) + " tipo " + std::to_string(serie.Tipo) +
                   " sections " + std::to_string(serie.Secciones.Count()));
    serie.ApplyProperties(kCircular, true, serie.Material);
  };
  ASSERT_EQ(
      ParseNativeFile(LegacyFile(0, 2, {{5}, {6}}), doc, ReadPurpose::kOpen, "l", test::Shown(), review),
      ReadOutcome::kOk);
  EXPECT_EQ(seen, std::vector<std::string>{"M0 tipo 1 sections 1"});
  ASSERT_EQ(doc.Serie.Secciones.Count(), 3u);
  EXPECT_EQ(doc.Serie.Secciones[0].NombreText(), "kept");
  // The sections read after the review take the reviewed type and its rule.
  EXPECT_EQ(doc.Serie.Secciones[2].Tipo, kCircular);
  EXPECT_NEAR(doc.Serie.Secciones[2].a, 0.12, 1e-9);
  EXPECT_TRUE(doc.Serie.CalculoAutomatico);
}

TEST(LegacyFile, DamagedBodyKeepsWhatWasRead) {
  TempDir dir;
  UseMaterialsDir(dir);
  InstallLibrary(dir, 1);
  MessageRecorder rec;
  SeriesDocument doc;
  std::string bytes = LegacyFile(0, 2, {{5}, {6}});
  bytes.replace(21, 4, Bytes().U32(4000000000u).str());  // a count far beyond the data
  FileReport report;
  EXPECT_EQ(ParseNativeFile(bytes, doc, ReadPurpose::kOpen, "/x/l.zql", report), ReadOutcome::kDamaged);
  EXPECT_TRUE(rec.Messages().empty());  // the reader shows nothing: its caller does
  EXPECT_EQ(report.outcome, ReadOutcome::kDamaged);
  ASSERT_EQ(report.notes.size(), 1u);
  EXPECT_EQ(report.notes[0].id, MessageId::kFileDamaged);
  EXPECT_EQ(report.notes[0].argument, "/x/l.zql");
  EXPECT_EQ(report.notes[0].flags, 48u);
  EXPECT_EQ(doc.Serie.Secciones.Count(), 2u);
  EXPECT_EQ(doc.Serie.Material.NombreText(), "M0");
}

// The open shows what the reader noted before the review (the library that
// could not be read) before the review runs, and the rest after it.
TEST(LegacyFile, OpenShowsTheLibraryNoteBeforeTheReviewAndTheDamageAfter) {
  TempDir dir;
  UseMaterialsDir(dir);  // no library there
  std::string bytes = LegacyFile(0, 2, {{5}, {6}});
  bytes.replace(21, 4, Bytes().U32(3).str());  // one record more than the data
  WriteAll(dir.File("old.zql"), bytes);
  MessageRecorder rec;
  SeriesDocument doc;
  std::vector<size_t> shownAtReview;
  FileQuestions questions;
  questions.reviewProperties = [&](TSerie&) { shownAtReview.push_back(rec.Messages().size()); };
  EXPECT_EQ(OpenSeries(doc, dir.File("old.zql"), questions), ReadOutcome::kDamaged);
  EXPECT_EQ(shownAtReview, std::vector<size_t>{1});
  ASSERT_EQ(rec.Messages().size(), 2u);
  EXPECT_EQ(rec.Messages()[0].id, MessageId::kCannotOpen);
  EXPECT_EQ(rec.Messages()[0].argument, dir.Path() + "/Quidol106.mvx");
  EXPECT_EQ(rec.Messages()[1].id, MessageId::kFileDamaged);
  EXPECT_EQ(rec.Messages()[1].argument, dir.File("old.zql"));
  EXPECT_EQ(doc.Serie.Secciones.Count(), 2u);
}

TEST(LegacyFile, OpenThroughDispatchClearsFlagsAndKeepsReadValuesWithoutReview) {
  TempDir dir;
  UseMaterialsDir(dir);
  InstallLibrary(dir, 1);
  WriteAll(dir.File("old.zql"), LegacyFile(0, 2, {{20, 30}}));
  MessageRecorder rec;
  SeriesDocument doc;
  doc.SetFileName(dir.File("old.zql"));
  ASSERT_EQ(OpenSeries(doc, dir.File("old.zql")), ReadOutcome::kOk);
  EXPECT_FALSE(doc.Serie.SinTitulo);
  EXPECT_FALSE(doc.Serie.Modificada);
  EXPECT_EQ(doc.Serie.Tipo, 1);
}

}  // namespace
}  // namespace zq
