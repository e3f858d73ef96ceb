// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/recent_files.h"

#include <gtest/gtest.h>

#include "platform/ini_file.h"
#include "tests/support/temp_dir.h"

namespace zq {
namespace {

using Entries = std::vector<std::string>;

TEST(RecentFiles, KeepsTheFourMostRecentAndMovesAReopenedNameUpWhateverItsCase) {
  test::TempDir temp;
  RecentFiles mru("Zenquil.ini");
  mru.WriteCount();
  for (const char* name : {"/s/a.zql", "/s/b.zql", "/s/c.zql", "/s/d.zql", "/s/e.zql"})
    EXPECT_TRUE(mru.Add(name));
  EXPECT_EQ(mru.Entries(), (Entries{"/s/e.zql", "/s/d.zql", "/s/c.zql", "/s/b.zql"}));
  mru.Add("/S/C.ZQL");
  EXPECT_EQ(mru.Entries(), (Entries{"/S/C.ZQL", "/s/e.zql", "/s/d.zql", "/s/b.zql"}));
  mru.Add("/s/Ñandú.zql");
  mru.Add("/s/ñANDÚ.zql");
  EXPECT_EQ(mru.Entries(), (Entries{"/s/ñANDÚ.zql", "/S/C.ZQL", "/s/e.zql", "/s/d.zql"}));
  EXPECT_EQ(test::ReadAll("Zenquil.ini"),
            "[MRU]\r\nCount=4\r\nMRU0=/s/\xC3\xB1"
            "AND\xC3\x9A.zql\r\nMRU1=/S/C.ZQL\r\n"
            "MRU2=/s/e.zql\r\nMRU3=/s/d.zql\r\n");
  EXPECT_EQ(mru.EntryForCommand(31991), "/S/C.ZQL");
  EXPECT_EQ(mru.EntryForCommand(31994), std::nullopt);
  EXPECT_EQ(mru.EntryForCommand(31989), std::nullopt);
}

TEST(RecentFiles, NamesItCannotKeepWholeAreLeftOutAndOddOnesReadBackUnchanged) {
  test::TempDir temp;
  RecentFiles mru("Zenquil.ini");
  EXPECT_FALSE(mru.Add(std::string(255, 'x')));
  EXPECT_FALSE(mru.Add("a.zql\r\n[Archivos]\r\nPrograma=/tmp/"));
  EXPECT_FALSE(mru.Add(""));
  EXPECT_TRUE(mru.Add(std::string(254, 'y')));
  EXPECT_TRUE(mru.Add(" espacio inicial.zql "));
  EXPECT_TRUE(mru.Add("\"comillas\""));
  EXPECT_EQ(mru.Entries(), (Entries{"\"comillas\"", " espacio inicial.zql ", std::string(254, 'y'), ""}));
  EXPECT_EQ(ReadProfileString("Zenquil.ini", "Archivos", "Programa", "def"), "def");
}

TEST(RecentFiles, ATamperedEntryTooLongToBeWholeIsNotOffered) {
  test::TempDir temp;
  test::WriteAll("Zenquil.ini", "junk\r\n[mru]\r\nmru0=" + std::string(300, 'z') + "\r\nMRU1=b.zql\r\n");
  RecentFiles mru("Zenquil.ini");
  EXPECT_EQ(mru.Entries(), (Entries{"", "b.zql", "", ""}));
  EXPECT_EQ(mru.EntryForCommand(31990), std::nullopt);
  EXPECT_EQ(mru.EntryForCommand(31991), "b.zql");
}

}  // namespace
}  // namespace zq
