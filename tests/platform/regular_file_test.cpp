// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace zq {
namespace {

using test::TempDir;
using test::WriteAll;

constexpr size_t kCap = 100;

TEST(RegularFile, ReadsOnlyARegularFileUpToTheCap) {
  TempDir dir;
  WriteAll("at-cap", std::string(kCap, 'x'));
  WriteAll("over-cap", std::string(kCap + 1, 'x'));
  WriteAll("empty", "");
  ASSERT_EQ(mkfifo("fifo", 0644), 0);
  ASSERT_EQ(symlink("at-cap", "link"), 0);
  const struct {
    const char* path;
    RegularFileRead outcome;
    size_t size;
  } cases[] = {
      {"at-cap", RegularFileRead::kRead, kCap},
      {"link", RegularFileRead::kRead, kCap},
      {"empty", RegularFileRead::kRead, 0},
      {"over-cap", RegularFileRead::kTooLarge, 0},
      {"missing", RegularFileRead::kMissing, 0},
      {"at-cap/below", RegularFileRead::kFailed, 0},
      {".", RegularFileRead::kNotRegular, 0},
      {"fifo", RegularFileRead::kNotRegular, 0},  // no writer: must not wait for one
      {"/dev/zero", RegularFileRead::kNotRegular, 0},
  };
  for (const auto& c : cases) {
    if (!std::filesystem::exists(c.path) && c.outcome == RegularFileRead::kNotRegular) continue;
    std::string bytes = "before";
    EXPECT_EQ(ReadRegularFile(c.path, kCap, bytes), c.outcome) << c.path;
    EXPECT_EQ(bytes.size(), c.outcome == RegularFileRead::kRead ? c.size : 6u) << c.path;
  }
}

}  // namespace
}  // namespace zq
