#include "platform/ini_file.h"

#include <gtest/gtest.h>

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
