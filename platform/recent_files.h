// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <vector>

// The recent-files list: section "MRU" of the settings file, entries "MRU0"
// (most recent) to "MRU3", compared without regard to case. Every change is
// written at once, so the list follows the settings file of the current
// directory.
namespace zq {

class RecentFiles {
 public:
  static constexpr int kMaxEntries = 4;
  static constexpr size_t kMaxChars = 254;
  static constexpr int kFirstCommand = 31990;

  explicit RecentFiles(std::string settingsFile);

  // Writes "Count" = 4, as the list does when the program starts.
  void WriteCount() const;
  // The entries 0..3 as stored; an absent entry, or one too long to be a
  // name the list wrote, reads as empty.
  std::vector<std::string> Entries() const;
  // Moves the name to entry 0 (removing an equal entry first). A name the
  // list cannot hold whole (longer than 254, or with a line break) is not
  // added. Returns whether the list was written.
  bool Add(const std::string& fileName) const;
  // The name for the command id of a menu item (31990 + index), if any.
  std::optional<std::string> EntryForCommand(int id) const;

  // Whether two names are equal without regard to case (ASCII and Latin-1
  // letters of UTF-8 names).
  static bool SameName(const std::string& a, const std::string& b);

 private:
  std::string file_;
};

}  // namespace zq
