// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/recent_files.h"

#include "platform/ini_file.h"

namespace zq {
namespace {

constexpr const char* kSection = "MRU";

std::string KeyOf(int index) { return "MRU" + std::to_string(index); }

// The value as written: quoted when the reader would otherwise trim or
// unquote it, so the name reads back unchanged.
std::string Quoted(const std::string& name) {
  const bool edgeSpace = !name.empty() && (name.front() == ' ' || name.front() == '\t' ||
                                           name.back() == ' ' || name.back() == '\t');
  const bool quotes = name.size() >= 2 && name.front() == '"' && name.back() == '"';
  return edgeSpace || quotes ? "\"" + name + "\"" : name;
}

// Decodes one UTF-8 character (a malformed byte stands for itself) and folds
// ASCII and Latin-1 capitals to lower case.
char32_t NextFolded(const std::string& s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  char32_t c = byte(i);
  if (c >= 0xC2 && c <= 0xDF && i + 1 < s.size() && (byte(i + 1) & 0xC0) == 0x80) {
    c = ((c & 0x1F) << 6) | (byte(i + 1) & 0x3F);
    i += 2;
  } else {
    i += 1;
  }
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}

}  // namespace

RecentFiles::RecentFiles(std::string settingsFile) : file_(std::move(settingsFile)) {}

void RecentFiles::WriteCount() const {
  WriteProfileString(file_, kSection, "Count", std::to_string(kMaxEntries));
}

std::vector<std::string> RecentFiles::Entries() const {
  std::vector<std::string> entries;
  for (int i = 0; i < kMaxEntries; ++i) {
    std::string value = ReadProfileString(file_, kSection, KeyOf(i), "", kMaxChars + 1);
    // A longer value was not written by the list; cut, it would name
    // another file.
    if (value.size() > kMaxChars) value.clear();
    entries.push_back(std::move(value));
  }
  return entries;
}

bool RecentFiles::SameName(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size())
    if (NextFolded(a, i) != NextFolded(b, j)) return false;
  return i == a.size() && j == b.size();
}

bool RecentFiles::Add(const std::string& fileName) const {
  if (fileName.empty() || fileName.size() > kMaxChars || fileName.find_first_of("\r\n") != std::string::npos)
    return false;
  std::vector<std::string> entries = Entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].empty() && SameName(entries[i], fileName)) {
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
      entries.push_back("");
      break;
    }
  }
  entries.insert(entries.begin(), fileName);
  entries.resize(kMaxEntries);
  bool written = true;
  for (int i = 0; i < kMaxEntries; ++i)
    written = WriteProfileString(file_, kSection, KeyOf(i), Quoted(entries[i])) && written;
  return written;
}

std::optional<std::string> RecentFiles::EntryForCommand(int id) const {
  const int index = id - kFirstCommand;
  if (index < 0 || index >= kMaxEntries) return std::nullopt;
  std::string entry = Entries()[index];
  if (entry.empty()) return std::nullopt;
  return entry;
}

}  // namespace zq
