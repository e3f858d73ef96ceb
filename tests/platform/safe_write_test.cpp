#include "platform/safe_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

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

}  // namespace
}  // namespace zq
