// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/profile_catalogue_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/support/message_recorder.h"
#include "tests/support/shown_report.h"
#include "tests/support/temp_dir.h"

namespace zq {
namespace {

using test::MessageRecorder;
using test::TempDir;
using test::WriteAll;

const std::string kHeader =
    "family,name,h_mm,b_mm,tw_mm,tf_mm,r_mm,A_cm2,Iy_cm4,Iz_cm4,Wely_cm3,Welz_cm3,It_cm4,mass_kg_m,"
    "Wply_cm3,Wplz_cm3,iy_cm,iz_cm,Iw_cm6\n";
const std::string kIpe200 =
    "IPE,IPE 200,200,100,5.6,8.5,12,28.48,1943,142.4,194.3,28.47,6.98,22.4,220.6,44.61,8.26,2.24,\n";
const std::string kUpn200 =
    "UPN,UPN 200,200,75,8.5,11.5,11,32.2,1910,148,191,27,11.9,25.3,228,51.8,7.7,2.14,9070\n";
const std::string kL100 = "L,L 100x10,100,100,10,10,12,19.2,176.7,176.7,24.62,24.62,,15,,,3.04,3.04,\n";

TEST(ProfileCatalogueFile, ReadsEveryRowOfTheShippedCatalogue) {
  MessageRecorder messages;
  std::vector<CatalogueProfile> profiles;
  ASSERT_TRUE(
      ReadProfileCatalogue(ProfileCatalogueFileName(ZENQUIL_SOURCE_DATA_DIR), profiles, test::Shown()));
  EXPECT_TRUE(messages.Messages().empty());
  ASSERT_EQ(profiles.size(), 659u);
  std::map<std::string, int> families;
  for (const CatalogueProfile& p : profiles) {
    ++families[p.Family];
    EXPECT_TRUE(SeccionOfProfile(p).has_value()) << p.Name;
  }
  const std::map<std::string, int> expected = {{"IPE", 18},  {"IPN", 21}, {"HEA", 24}, {"HEB", 24},
                                               {"HEM", 24},  {"UPN", 16}, {"L", 80},   {"CHS", 168},
                                               {"RHS", 209}, {"SHS", 75}};
  EXPECT_EQ(families, expected);
  const CatalogueProfile* heb = FindProfile(profiles, "HEB 300");
  ASSERT_NE(heb, nullptr);
  EXPECT_EQ(heb->h_mm, 300);
  EXPECT_FALSE(heb->Iw_cm6.has_value());
  const CatalogueProfile* chs = FindProfile(profiles, "CHS 168.3x5");
  ASSERT_NE(chs, nullptr);
  EXPECT_EQ(chs->h_mm, 168.3);
  EXPECT_FALSE(chs->r_mm.has_value());
}

TEST(ProfileCatalogueFile, KeepsAbsentCellsApartFromZeroAndFindsColumnsByName) {
  std::vector<CatalogueProfile> profiles;
  std::vector<size_t> skipped;
  ASSERT_TRUE(ParseProfileCatalogue(kHeader + kIpe200 + kUpn200 + kL100, profiles, skipped));
  EXPECT_TRUE(skipped.empty());
  ASSERT_EQ(profiles.size(), 3u);
  EXPECT_EQ(profiles[0].Family, "IPE");
  EXPECT_EQ(profiles[0].Name, "IPE 200");
  EXPECT_EQ(profiles[0].tf_mm, 8.5);
  EXPECT_EQ(profiles[0].iz_cm, 2.24);
  EXPECT_FALSE(profiles[0].Iw_cm6.has_value());
  EXPECT_EQ(profiles[1].Iw_cm6, 9070);
  EXPECT_FALSE(profiles[2].It_cm4.has_value());
  EXPECT_FALSE(profiles[2].Wply_cm3.has_value());

  // Another order, a column of its own, no properties at all; quoted cells,
  // CR LF and a byte-order mark.
  ASSERT_TRUE(
      ParseProfileCatalogue("\xEF\xBB\xBFname,note,tf_mm,family,tw_mm,b_mm,h_mm\r\n"
                            "\"HEB 300\",\"rolled, hot\",19,HEB,11,300,300\r\n"
                            "\r\n"
                            "\"Say \"\"A\"\"\", x, 0, HD, 1, 2, 3\r\n",
                            profiles, skipped));
  EXPECT_TRUE(skipped.empty());
  ASSERT_EQ(profiles.size(), 2u);
  EXPECT_EQ(profiles[0].Name, "HEB 300");
  EXPECT_EQ(profiles[0].tw_mm, 11);
  EXPECT_FALSE(profiles[0].A_cm2.has_value());
  EXPECT_EQ(profiles[1].Name, "Say \"A\"");
  EXPECT_EQ(profiles[1].tf_mm, 0);  // a family without a shape needs nothing
  EXPECT_FALSE(SeccionOfProfile(profiles[1]).has_value());
}

TEST(ProfileCatalogueFile, SkipsMalformedRowsAndNamesThemInOneMessage) {
  const std::string rows[] = {
      kIpe200,                      // 2 good
      "IPE,IPE 220,220,110,5.9\n",  // 3 too few cells
      "IPE,IPE 240,240,120,6.2,9.8,15,39.12,3892,283.6,324.3,47.27,12.88,30.7,366.6,73.92,9.97,2.69,,x\n",
      "IPE,IPE 270,270,135,6.6,10.2,15,abc,5790,419.9,428.9,62.2,15.94,36.1,484,96.95,11.23,3.02,\n",
      "IPE,IPE 300,300,150,7.1,10.7,15,nan,8356,603.8,557.1,80.5,20.12,42.2,628.4,125.2,12.46,3.35,\n",
      "IPE,IPE 330,330,160,7.5,11.5,18,0x3E,11770,788.1,713.1,98.52,28.15,49.1,804.3,153.7,13.71,3.55,\n",
      "IPE,IPE 360,360,170,8,12.7,18,1e999,16270,1043,903.6,122.8,37.32,57.1,1019,191.1,14.95,3.79,\n",
      "IPE,IPE 400,400,180,8.6,13.5,21,-84.46,23130,1318,1156,146.4,51.08,66.3,1307,229,16.55,3.95,\n",
      "IPE,,450,190,9.4,14.6,21,98.82,33740,1676,1500,176.4,66.87,77.6,1702,276.4,18.48,4.12,\n",
      ",IPE 500,500,200,10.2,16,21,115.5,48200,2142,1928,214.2,89.29,90.7,2194,335.9,20.43,4.31,\n",
      "IPE,IPE 550 with a long name,550,210,11.1,17.2,24,134.4,67120,2668,2441,254.1,123.2,106,"
      "2787,400.5,22.35,4.45,\n",
      kIpe200,  // 13 the same name again
      "IPE,IPE 600,600,220,12,,24,156,92080,3387,3069,307.9,165.4,122,3512,485.6,24.3,4.66,\n",
      "IPE,\"IPE 750x147,753,265,13.2,17,17,187.5,166100,5289,4410,399.2,161.5,147,5110,622,29.76,5.31,\n",
      "IPE,\"IPE\t750x173\",770,268,14.7,21.6,17,220.7,204700,6925,5316,516.8,299.4,173,6079,802.5,30.46,5.6,"
      "\n",
      kUpn200,    // 17 good
      "   \t\n",  // 18 blank: ignored
      kL100};     // 19 good
  std::string file = kHeader;
  for (const std::string& r : rows) file += r;
  std::vector<CatalogueProfile> profiles;
  std::vector<size_t> skipped;
  ASSERT_TRUE(ParseProfileCatalogue(file, profiles, skipped));
  ASSERT_EQ(profiles.size(), 3u);
  EXPECT_EQ(profiles[0].Name, "IPE 200");
  EXPECT_EQ(profiles[1].Name, "UPN 200");
  EXPECT_EQ(profiles[2].Name, "L 100x10");
  EXPECT_EQ(skipped, (std::vector<size_t>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));

  TempDir dir;
  WriteAll(dir.File("profiles.csv"), file);
  MessageRecorder messages;
  ASSERT_TRUE(ReadProfileCatalogue(ProfileCatalogueFileName(dir.Path() + "/"), profiles, test::Shown()));
  EXPECT_EQ(profiles.size(), 3u);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].id, MessageId::kCatalogueRowsSkipped);
  EXPECT_EQ(messages.Messages()[0].argument, "3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16");
  EXPECT_EQ(messages.Messages()[0].flags, 48u);
  EXPECT_EQ(messages.Messages()[0].text,
            "Se han omitido las filas incorrectas del cat\u00E1logo de perfiles (l\u00EDneas 3, 4, 5, 6, "
            "7, 8, 9, 10, 11, 12, 13, 14, 15, 16).");

  // Many bad rows: the first twenty are named.
  std::string many = kHeader;
  for (int i = 0; i < 500; ++i) many += "IPE,broken\n";
  WriteAll(dir.File("profiles.csv"), many);
  messages.Clear();
  ASSERT_TRUE(ReadProfileCatalogue(dir.File("profiles.csv"), profiles, test::Shown()));
  EXPECT_TRUE(profiles.empty());
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].argument,
            "2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, "
            "19, 20, 21...");
}

// A row whose dimensions no section may have is left out like a malformed
// one and named with it; the shipped catalogue has none (read above).
TEST(ProfileCatalogueFile, SkipsRowsNoSectionMayHave) {
  const std::string file = kHeader + kIpe200 +
                           "IPE,IPE thick web,200,100,150,8.5,12,,,,,,,,,,,,\n"
                           "HEB,HEB 1e300,1e300,1e300,1e299,1e299,,,,,,,,,,,,,\n"
                           "CHS,CHS solid,100,100,50,50,,,,,,,,,,,,,\n" +
                           kL100;
  std::vector<CatalogueProfile> profiles;
  std::vector<size_t> skipped;
  ASSERT_TRUE(ParseProfileCatalogue(file, profiles, skipped));
  ASSERT_EQ(profiles.size(), 2u);
  EXPECT_EQ(profiles[0].Name, "IPE 200");
  EXPECT_EQ(profiles[1].Name, "L 100x10");
  EXPECT_EQ(skipped, (std::vector<size_t>{3, 4, 5}));
}

struct RefusedCase {
  const char* name;
  std::string bytes;
};

class RefusedCatalogue : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedCatalogue, IsNoCatalogueAndLeavesTheListAsItWas) {
  TempDir dir;
  WriteAll(dir.File("c.csv"), GetParam().bytes);
  std::vector<CatalogueProfile> profiles(1);
  profiles[0].Name = "sentinel";
  MessageRecorder messages;
  EXPECT_FALSE(ReadProfileCatalogue(dir.File("c.csv"), profiles, test::Shown()));
  ASSERT_EQ(profiles.size(), 1u);
  EXPECT_EQ(profiles[0].Name, "sentinel");
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].id, MessageId::kNotACatalogue);
  EXPECT_EQ(messages.Messages()[0].argument, dir.File("c.csv"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCatalogue,
    ::testing::Values(RefusedCase{"Empty", ""}, RefusedCase{"OnlyBlankLines", "\n\n"},
                      RefusedCase{"NoWebThickness", "family,name,h_mm,b_mm,tf_mm\nIPE,IPE 80,80,46,5.2\n"},
                      RefusedCase{"ColumnTwice", "family,name,h_mm,b_mm,tw_mm,tf_mm,h_mm\n"},
                      RefusedCase{"UnterminatedQuote", "family,\"name,h_mm,b_mm,tw_mm,tf_mm\n"},
                      RefusedCase{"BinaryBytes", std::string("\0\x01\x02\xFF", 4)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileCatalogueFile, RefusesMissingSpecialAndOversizedFilesUnread) {
  TempDir dir;
  mkdir(dir.File("folder").c_str(), 0755);
  ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0644), 0);  // no writer: reading would block
  const std::string huge = dir.File("huge.csv");
  WriteAll(huge, kHeader);
  ASSERT_EQ(truncate(huge.c_str(), static_cast<off_t>(kMaxCatalogueBytes) + 1), 0);  // sparse
  const struct {
    std::string file;
    MessageId id;
  } cases[] = {{dir.File("missing.csv"), MessageId::kCatalogueCannotOpen},
               {dir.File("folder"), MessageId::kCatalogueCannotOpen},
               {dir.File("pipe"), MessageId::kCatalogueCannotOpen},
               {"/dev/zero", MessageId::kCatalogueCannotOpen},
               {huge, MessageId::kCatalogueTooLarge}};
  for (const auto& c : cases) {
    MessageRecorder messages;
    std::vector<CatalogueProfile> profiles;
    EXPECT_FALSE(ReadProfileCatalogue(c.file, profiles, test::Shown())) << c.file;
    ASSERT_EQ(messages.Messages().size(), 1u) << c.file;
    EXPECT_EQ(messages.Messages()[0].id, c.id) << c.file;
    EXPECT_EQ(messages.Messages()[0].argument, c.file);
    EXPECT_EQ(messages.Messages()[0].flags, 48u);
  }
  // Exactly the limit is still read.
  ASSERT_EQ(truncate(huge.c_str(), static_cast<off_t>(kMaxCatalogueBytes)), 0);
  MessageRecorder messages;
  std::vector<CatalogueProfile> profiles;
  EXPECT_TRUE(ReadProfileCatalogue(huge, profiles, test::Shown()));
}

TEST(ProfileCatalogueFile, AFileCutAnywhereReadsTheWholeRowsBeforeTheCut) {
  const std::string file = kHeader + kIpe200 + kUpn200 + kL100;
  for (size_t cut = 0; cut <= file.size(); ++cut) {
    std::vector<CatalogueProfile> profiles;
    std::vector<size_t> skipped;
    const bool read = ParseProfileCatalogue(file.substr(0, cut), profiles, skipped);
    if (!read) {
      EXPECT_LT(cut, kHeader.size()) << cut;
      continue;
    }
    EXPECT_LE(skipped.size(), 1u) << cut;  // only the row cut short
    const auto lineEnds = static_cast<size_t>(std::count(file.begin(), file.begin() + cut, '\n'));
    const size_t wholeRows = lineEnds > 0 ? lineEnds - 1 : 0;
    EXPECT_GE(profiles.size(), wholeRows) << cut;
    EXPECT_LE(profiles.size(), 3u);
    for (const CatalogueProfile& p : profiles) EXPECT_TRUE(SeccionOfProfile(p).has_value()) << cut;
  }
}

}  // namespace
}  // namespace zq
