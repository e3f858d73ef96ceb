// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/settings.h"
#include "tests/support/temp_dir.h"

namespace zq {
namespace {

using test::ReadAll;
using test::TempDir;
using test::WriteAll;

TEST(IniFile, MissingFileSectionOrKeyGivesTheFallback) {
  TempDir dir;
  EXPECT_EQ(ReadProfileString("Zenquil.ini", "Archivos", "Programa", "def"), "def");
  EXPECT_EQ(ReadProfileInt("Zenquil.ini", "X", "Y", 7), 7);
  WriteAll("Zenquil.ini", "junk line\r\n[Archivos]\r\nOtra=1\r\n");
  EXPECT_EQ(ReadProfileString("Zenquil.ini", "Archivos", "Programa", "def"), "def");
  EXPECT_EQ(ReadProfileString("Zenquil.ini", "Otro", "Otra", "def"), "def");
}

TEST(IniFile, WritesKeepUnknownLinesAndMatchNamesWithoutCase) {
  TempDir dir;
  WriteAll("Zenquil.ini", "; comment\r\n[ARCHIVOS]\r\nprograma=/old/\r\nExtra=x\r\n\r\n[Otra]\r\nk=v\r\n");
  ASSERT_TRUE(WriteProfileString("Zenquil.ini", "Archivos", "Programa", "/new/"));
  ASSERT_TRUE(WriteProfileString("Zenquil.ini", "Archivos", "Materiales", "/m/"));
  ASSERT_TRUE(WriteProfileString("Zenquil.ini", "Barras de herramientas", "Est\xE1ndar", "0"));
  EXPECT_EQ(ReadAll("Zenquil.ini"),
            "; comment\r\n[ARCHIVOS]\r\nPrograma=/new/\r\nExtra=x\r\nMateriales=/m/\r\n\r\n"
            "[Otra]\r\nk=v\r\n[Barras de herramientas]\r\nEst\xE1ndar=0\r\n");
  EXPECT_EQ(ReadProfileInt("Zenquil.ini", "barras de HERRAMIENTAS", "EST\xC1NDAR", 1), 0);
}

TEST(IniFile, IntegersAndLongStrings) {
  TempDir dir;
  WriteAll("Zenquil.ini", "[S]\r\nA=5\r\nB=abc\r\nC=-12x\r\nL=" + std::string(600, 'x') + "\r\n");
  EXPECT_EQ(ReadProfileInt("Zenquil.ini", "S", "A", 1), 5);
  EXPECT_EQ(ReadProfileInt("Zenquil.ini", "S", "B", 1), 0);
  EXPECT_EQ(ReadProfileInt("Zenquil.ini", "S", "C", 1), -12);
  EXPECT_EQ(ReadProfileString("Zenquil.ini", "S", "L", "").size(), 511u);
  EXPECT_EQ(ReadProfileString("Zenquil.ini", "S", "L", "", 254).size(), 254u);
}

// A settings file that is not a regular file, or a huge one, is neither read
// nor written: the defaults apply and nothing waits on a pipe or reads without end.
TEST(IniFile, OnlyARegularFileUpToOneMebibyteCounts) {
  TempDir dir;
  const std::string entry = "[S]\r\nK=v\r\n";
  std::string huge = entry + std::string(kMaxSettingsBytes - entry.size() - 2, ';') + "\r\n";
  WriteAll("at-cap.ini", huge);
  WriteAll("over-cap.ini", huge + ";");
  ASSERT_EQ(mkfifo("fifo.ini", 0644), 0);
  ASSERT_EQ(symlink("/dev/zero", "zero.ini"), 0);
  EXPECT_EQ(ReadProfileString("at-cap.ini", "S", "K", "def"), "v");
  EXPECT_TRUE(WriteProfileString("at-cap.ini", "S", "K", "w"));  // the same size
  EXPECT_FALSE(WriteProfileString("at-cap.ini", "S", "K", "longer"));
  EXPECT_EQ(ReadProfileString("at-cap.ini", "S", "K", "def"), "w");
  for (const char* file : {"over-cap.ini", "fifo.ini", "zero.ini"}) {
    EXPECT_EQ(ReadProfileString(file, "S", "K", "def"), "def") << file;
    EXPECT_EQ(ReadProfileInt(file, "S", "K", 7), 7) << file;
    EXPECT_FALSE(WriteProfileString(file, "S", "K", "x")) << file;
  }
  EXPECT_EQ(std::filesystem::file_size("over-cap.ini"), kMaxSettingsBytes + 1);
  EXPECT_TRUE(std::filesystem::is_fifo("fifo.ini"));
  EXPECT_EQ(std::filesystem::read_symlink("zero.ini"), "/dev/zero");
}

TEST(IniFile, SettingsThroughAPipeKeepTheDefaults) {
  TempDir dir;
  ASSERT_EQ(mkfifo("Zenquil.ini", 0644), 0);
  Settings s;
  LoadSettings(s);
  EXPECT_EQ(s.ProgramDir, DefaultSettings().ProgramDir);
  SaveSettings(s);
  EXPECT_TRUE(std::filesystem::is_fifo("Zenquil.ini"));
}

TEST(IniFile, TextInMemory) {
  EXPECT_EQ(FindProfileValue("[a]\nk = \"x y\" \r\n", "A", "K"), "x y");
  EXPECT_EQ(FindProfileValue("k=1\n[b]\nk=2", "a", "k"), std::nullopt);
  EXPECT_EQ(SetProfileValue("", "S", "K", "1"), "[S]\r\nK=1\r\n");
  EXPECT_EQ(SetProfileValue("[S]\nK=0\n\n[T]\n", "s", "k", "1"), "[S]\r\nk=1\r\n\r\n[T]\r\n");
  EXPECT_EQ(SetProfileValue("[S]\nA=0\n\n[T]", "S", "K", "1"), "[S]\r\nA=0\r\nK=1\r\n\r\n[T]\r\n");
}

TEST(Settings, DefaultsThenRoundTrip) {
  TempDir dir;
  Settings s;
  LoadSettings(s);
  const Settings d = DefaultSettings();
  EXPECT_EQ(s.ProgramDir, d.ProgramDir);
  EXPECT_EQ(s.MaterialsDir, d.ProgramDir + "materiales/");
  EXPECT_EQ(s.SeriesDir.back(), '/');
  EXPECT_TRUE(s.ToolbarVisible);
  EXPECT_EQ(s.WebProduct, "");

  WriteAll("Zenquil.ini", "[Barras de herramientas]\r\nEst\xE1ndar=5\r\n");
  LoadSettings(s);
  EXPECT_TRUE(s.ToolbarVisible);
  s.ProgramDir = "/opt/z";  // no trailing slash: kept as typed
  SaveSettings(s);
  EXPECT_NE(ReadAll("Zenquil.ini").find("Est\xE1ndar=1\r\n"), std::string::npos);
  Settings again;
  LoadSettings(again);
  EXPECT_EQ(again.ProgramDir, "/opt/z");
  EXPECT_EQ(again.SeriesDir, s.SeriesDir);
}

TEST(AppInfo, NameAndVersion) {
  EXPECT_STREQ(AppInfo().ProgramName, "Zenquil");
  EXPECT_STREQ(AppInfo().Version, "3.01");
  EXPECT_STREQ(AppInfo().VersionSuffix, "");
}

}  // namespace
}  // namespace zq
