// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#include "files/materials_library.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/files/file_fixtures.h"
#include "tests/support/shown_report.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_dir.h"

namespace zq {
namespace {

using test::Bytes;
using test::MessageRecorder;
using test::TempDir;
using test::WriteAll;

// signature(7) version(5) N(4), then N 102-byte materials.
std::string Library(std::string_view version, int count, std::string_view signature = "Morvex") {
  Bytes b;
  b.Text(signature, 7).Text(version, 5).U32(static_cast<uint32_t>(count));
  for (int i = 0; i < count; ++i)
    b.Material("Material " + std::to_string(i), i % 9, {2.1e7 + i, 8e6, 0.3, 7.85, 1.2e-5, 2.6e4});
  return b;
}

RecordList<TMaterial> Sentinel() {
  RecordList<TMaterial> list;
  list.Append(TMaterial("sentinel"));
  return list;
}

struct LibraryCase {
  const char* name;
  std::string bytes;
  bool ok;
  MessageId message;  // when not ok
  const char* argument;
};

void PrintTo(const LibraryCase& c, std::ostream* os) { *os << c.name; }

class LibraryHeader : public ::testing::TestWithParam<LibraryCase> {};

TEST_P(LibraryHeader, AcceptsVersions200To210) {
  const LibraryCase& c = GetParam();
  MessageRecorder rec;
  auto list = Sentinel();
  const auto outcome = ParseMaterialsLibrary(c.bytes, list, "/m/lib.mvx", test::Shown());
  EXPECT_EQ(outcome == ReadOutcome::kOk, c.ok);
  if (c.ok) {
    EXPECT_TRUE(rec.Messages().empty());
    return;
  }
  ASSERT_EQ(rec.Messages().size(), 1u);
  EXPECT_EQ(rec.Messages()[0].id, c.message);
  EXPECT_EQ(rec.Messages()[0].argument, c.argument);
  EXPECT_EQ(rec.Messages()[0].flags, 48u);
  ASSERT_EQ(list.Count(), 1u);  // unchanged on failure
  EXPECT_EQ(list[0].NombreText(), "sentinel");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LibraryHeader,
    ::testing::Values(
        LibraryCase{"V200", Library("2.00", 1), true, {}, ""},
        LibraryCase{"V205", Library("2.05", 1), true, {}, ""},
        LibraryCase{"V210", Library("2.10", 1), true, {}, ""},
        LibraryCase{"SeventhByteNotCompared", "Morvex!" + Library("2.10", 1).substr(7), true, {}, ""},
        LibraryCase{"V199", Library("1.99", 1), false, MessageId::kOlderMaterialsVersion, "2.00"},
        LibraryCase{"V211", Library("2.11", 1), false, MessageId::kNewerMaterialsVersion, "2.10"},
        LibraryCase{"V300", Library("3.00", 1), false, MessageId::kNewerMaterialsVersion, "2.10"},
        LibraryCase{"Empty", "", false, MessageId::kUnknownFormat, ""},
        LibraryCase{"SeriesFile", Bytes().NativeHeader().I32(5).U8(1).str(), false, MessageId::kUnknownFormat, ""},
        LibraryCase{"TextFile", "[Zenquil]\r\n3.01\r\n", false, MessageId::kUnknownFormat, ""},
        LibraryCase{"CountBeyondData", Library("2.10", 3).substr(0, 16 + 102 * 2), false, MessageId::kFileDamaged, "/m/lib.mvx"},
        LibraryCase{"HugeCount", Bytes().Text("Morvex", 7).Text("2.10", 5).U32(4000000000u).Raw(std::string(200, 'x')), false, MessageId::kFileDamaged, "/m/lib.mvx"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MaterialsLibrary, ReadsMaterialsInFileOrder) {
  TempDir dir;
  WriteAll(dir.File("lib.mvx"), Library("2.05", 12));
  MessageRecorder rec;
  auto list = Sentinel();
  ASSERT_TRUE(ReadMaterialsLibrary(dir.File("lib.mvx"), list, test::Shown()));
  ASSERT_EQ(list.Count(), 12u);
  for (size_t k = 0; k < 12; ++k) {
    EXPECT_EQ(list[k].NombreText(), "Material " + std::to_string(k));
    EXPECT_EQ(list[k].Tipo, static_cast<int32_t>(k % 9));
    EXPECT_EQ(list[k].E, 2.1e7 + static_cast<double>(k));
  }
}

TEST(MaterialsLibrary, EmptyLibraryEmptiesTheList) {
  MessageRecorder rec;
  auto list = Sentinel();
  EXPECT_EQ(ParseMaterialsLibrary(Library("2.00", 0), list, "l", test::Shown()), ReadOutcome::kOk);
  EXPECT_EQ(list.Count(), 0u);
}

TEST(MaterialsLibrary, MissingFileShows11030AndKeepsTheList) {
  TempDir dir;
  MessageRecorder rec;
  auto list = Sentinel();
  EXPECT_FALSE(ReadMaterialsLibrary(dir.File("none.mvx"), list, test::Shown()));
  ASSERT_EQ(rec.Messages().size(), 1u);
  EXPECT_EQ(rec.Messages()[0].id, MessageId::kCannotOpen);
  EXPECT_EQ(rec.Messages()[0].argument, dir.File("none.mvx"));
  EXPECT_EQ(list.Count(), 1u);
}

TEST(MaterialsLibrary, EveryCutOfAGoodLibraryEndsCleanly) {
  const std::string good = Library("2.10", 3);
  for (size_t n = 0; n < good.size(); ++n) {
    MessageRecorder rec;
    auto list = Sentinel();
    const auto outcome = ParseMaterialsLibrary(good.substr(0, n), list, "l", test::Shown());
    ASSERT_EQ(outcome, n < 12 ? ReadOutcome::kFailed : ReadOutcome::kDamaged) << "cut at " << n;
    ASSERT_EQ(rec.Messages().size(), 1u);
    ASSERT_EQ(list.Count(), 1u);
  }
}

}  // namespace
}  // namespace zq

namespace zq {
namespace {

// The library shipped with the program reads whole, and its names do not
// repeat the type name the library dialog already puts in front of them
// ("Madera Madera C24").
TEST(MaterialsLibrary, ShippedLibraryNamesDoNotRepeatTheirType) {
  MessageRecorder rec;
  RecordList<TMaterial> list;
  ASSERT_TRUE(ReadMaterialsLibrary(ZENQUIL_SOURCE_DATA_DIR "materiales/Materiales.mvx", list, test::Shown()));
  EXPECT_TRUE(rec.Messages().empty());
  ASSERT_GE(list.Count(), 10u);
  for (const TMaterial& m : list) {
    const std::string type = MaterialTypeName(m.Tipo);
    ASSERT_FALSE(type.empty()) << m.NombreText();
    EXPECT_NE(m.NombreText().rfind(type, 0), 0u) << m.NombreText();
  }
}

}  // namespace
}  // namespace zq

namespace zq {
namespace {

// Values of the shipped library as the codes give them (data/materiales/
// README.md names each source), in N/mm2 and kg/m3; 0: not checked here.
struct ShippedCase {
  const char* name;
  double fk, ft, G, poisson, density;
};

TEST(MaterialsLibrary, ShippedLibraryHoldsTheValuesOfTheCodes) {
  constexpr double kStressPerMPa = 1e6 / 9.80665 / 1000.0;  // t/m2
  const ShippedCase cases[] = {
      {"S235", 235, 360, 0, 0.3, 7850},  {"S275", 275, 430, 0, 0.3, 7850},
      {"S355", 355, 510, 0, 0.3, 7850},  {"S460", 460, 540, 0, 0.3, 7850},
      {"C24", 21, 14.5, 690, 0, 420},    {"C30", 24, 19, 750, 0, 460},
      {"GL24h", 24, 19.2, 650, 0, 420},  {"Aluminio 6061-T6", 240, 260, 27000, 0.3, 2700},
      {"Aluminio 6082-T6", 260, 310, 27000, 0.3, 2700},
  };
  RecordList<TMaterial> list;
  ASSERT_TRUE(ReadMaterialsLibrary(ZENQUIL_SOURCE_DATA_DIR "materiales/Materiales.mvx", list, test::Shown()));
  for (const ShippedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TMaterial* found = nullptr;
    for (const TMaterial& m : list)
      if (m.NombreText() == c.name) found = &m;
    ASSERT_NE(found, nullptr);
    EXPECT_DOUBLE_EQ(found->fk, c.fk * kStressPerMPa);
    EXPECT_DOUBLE_EQ(found->ft, c.ft * kStressPerMPa);
    if (c.G != 0) {
      EXPECT_DOUBLE_EQ(found->G, c.G * kStressPerMPa);
    }
    if (c.poisson != 0) {
      EXPECT_EQ(found->Poisson, c.poisson);
    }
    EXPECT_DOUBLE_EQ(found->Pe, c.density / 1000);
  }
}

}  // namespace
}  // namespace zq
// clang-format on
