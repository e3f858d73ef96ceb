// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/safe_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/ordinary_user.h"
#include "tests/support/temp_dir.h"

namespace zq {
namespace {

using test::ReadAll;
using test::TempDir;
using test::WriteAll;

size_t FilesIn(const std::string& dir) {
  size_t n = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}

TEST(SafeWrite, ReplacesKeepingPermissionsAndLinks) {
  TempDir dir;
  WriteAll(dir.File("real.zql"), "old");
  chmod(dir.File("real.zql").c_str(), 0640);
  ASSERT_EQ(symlink("real.zql", dir.File("link.zql").c_str()), 0);
  ASSERT_TRUE(WriteFileSafely(dir.File("link.zql"), std::string_view("new")));
  EXPECT_EQ(ReadAll(dir.File("real.zql")), "new");
  struct stat st;
  ASSERT_EQ(lstat(dir.File("link.zql").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(stat(dir.File("real.zql").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(FilesIn(dir.Path()), 2u);
}

TEST(SafeWrite, AFailedWriteLeavesTheOldFileAndNoLeftovers) {
  TempDir dir;
  WriteAll(dir.File("a.zql"), "old bytes");
  EXPECT_FALSE(WriteFileSafely(dir.File("a.zql"), [](std::FILE* f) {
    std::fputs("partial", f);
    return false;
  }));
  EXPECT_EQ(ReadAll(dir.File("a.zql")), "old bytes");
  EXPECT_EQ(FilesIn(dir.Path()), 1u);
}

TEST(SafeWrite, FailsWhereNothingCanBeCreated) {
  TempDir dir;
  EXPECT_FALSE(WriteFileSafely(dir.File("missing/a.zql"), std::string_view("x")));
  EXPECT_FALSE(WriteFileSafely(dir.Path(), std::string_view("x")));  // a directory
  EXPECT_FALSE(WriteFileSafely("", std::string_view("x")));
  if (std::filesystem::exists("/dev/full")) {
    // A full disk: the write fails, nothing stays behind in /dev.
    EXPECT_FALSE(WriteFileSafely("/dev/full", std::string_view("x")));
  }
}

TEST(SafeWrite, NamesUpToTheLongestTheFileSystemTakes) {
  TempDir dir;
  // 255 bytes each, the longest name; the second in two-byte characters.
  std::string accented;
  for (int i = 0; i < 125; ++i) accented += "\xC3\xB1";
  for (const std::string& name : {std::string(251, 'n') + ".zql", accented + "a.zql"}) {
    ASSERT_EQ(name.size(), 255u);
    ASSERT_TRUE(WriteFileSafely(dir.File(name), std::string_view("old")));
    ASSERT_TRUE(WriteFileSafely(dir.File(name), std::string_view("new")));
    EXPECT_EQ(ReadAll(dir.File(name)), "new");
  }
  EXPECT_EQ(FilesIn(dir.Path()), 2u);
}

TEST(SafeWrite, TheReplacementKeepsOwnerGroupAndMode) {
  TempDir dir;
  const std::string path = dir.File("owned.zql");
  WriteAll(path, "old");
  // Under root the file belongs to someone else, as a colleague's file would.
  ASSERT_EQ(chown(path.c_str(), test::OrdinaryUserId(), test::OrdinaryGroupId()), 0);
  ASSERT_EQ(chmod(path.c_str(), 02640), 0);
  ASSERT_TRUE(WriteFileSafely(path, std::string_view("new")));
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, test::OrdinaryUserId());
  EXPECT_EQ(st.st_gid, test::OrdinaryGroupId());
  EXPECT_EQ(st.st_mode & 07777, 02640u);
  EXPECT_EQ(ReadAll(path), "new");
}

TEST(SafeWrite, AFileOrDirectoryTheUserMayNotWriteIsLeftAlone) {
  TempDir dir;
  // The ordinary user must reach the two directories below.
  ASSERT_EQ(chmod(dir.Path().c_str(), 0711), 0);
  const std::string writable = dir.File("writable"), readOnly = dir.File("read-only");
  for (const std::string& sub : {writable, readOnly}) {
    ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
    ASSERT_EQ(chown(sub.c_str(), test::OrdinaryUserId(), test::OrdinaryGroupId()), 0);
  }
  const std::string readOnlyFile = writable + "/ro.zql", fileInReadOnlyDir = readOnly + "/rw.zql";
  for (const std::string& file : {readOnlyFile, fileInReadOnlyDir}) {
    WriteAll(file, "old");
    ASSERT_EQ(chown(file.c_str(), test::OrdinaryUserId(), test::OrdinaryGroupId()), 0);
  }
  ASSERT_EQ(chmod(readOnlyFile.c_str(), 0444), 0);
  ASSERT_EQ(chmod(fileInReadOnlyDir.c_str(), 0644), 0);
  ASSERT_EQ(chmod(readOnly.c_str(), 0555), 0);

  std::string why;
  const auto refused = test::RunAsOrdinaryUser(
      [&] {
        return !WriteFileSafely(readOnlyFile, std::string_view("new")) &&
               !WriteFileSafely(fileInReadOnlyDir, std::string_view("new")) &&
               WriteFileSafely(writable + "/new.zql", std::string_view("new"));
      },
      &why);
  chmod(readOnly.c_str(), 0755);
  if (!refused) GTEST_SKIP() << why;
  EXPECT_TRUE(*refused) << why;
  EXPECT_EQ(ReadAll(readOnlyFile), "old");
  EXPECT_EQ(ReadAll(fileInReadOnlyDir), "old");
  EXPECT_EQ(FilesIn(writable), 2u);  // ro.zql and new.zql, no temporary left
  EXPECT_EQ(FilesIn(readOnly), 1u);
}

}  // namespace
}  // namespace zq
