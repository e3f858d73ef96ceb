// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Name order: the user's locale collation (LC_COLLATE), case-sensitive, over
// Windows-1252 names; and the natural order built on it, in which runs of
// digits compare by their value ("IPE 80" before "IPE 100").
namespace zq {

// -1, 0 or +1 by the collation of the whole names.
int CompareNames(std::string_view a, std::string_view b);

// A key whose byte order (strcmp) is the collation order of the name, so that
// a long list is sorted with one transformation per name.
std::string CollationKey(std::string_view name);
// The same key appended to out, for building the keys of a long list in one
// buffer.
void AppendCollationKey(std::string_view name, std::string& out);

// Natural order: a name is a sequence of runs of ASCII digits and runs of
// anything else. Runs are compared in turn: two digit runs by value (leading
// zeros do not count; any length), two other runs by the collation, a digit
// run before any other run, and a name whose runs are all matched comes
// first. Names equal in every run ("A 7", "A 007") are ordered by the
// collation of the whole names.
int CompareNamesNaturally(std::string_view a, std::string_view b);

// Keys of a whole list, whose byte order (a shorter key first where one
// begins the other) is the natural order run by run. Names equal in every run
// get equal keys; the caller orders those by CompareNames. Each distinct
// non-digit run is collated once for the whole list, so a list of names that
// share their words costs little more than reading them.
class NaturalKeys {
 public:
  explicit NaturalKeys(std::span<const std::string_view> names);
  std::string_view Key(size_t i) const {
    return std::string_view(bytes_).substr(offsets_[i], offsets_[i + 1] - offsets_[i]);
  }
  size_t Count() const { return offsets_.size() - 1; }

 private:
  std::string bytes_;
  std::vector<size_t> offsets_;
};

}  // namespace zq
