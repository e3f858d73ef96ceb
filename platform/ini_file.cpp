// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ini_file.h"

#include <climits>
#include <vector>

#include "platform/regular_file.h"
#include "platform/safe_write.h"

namespace zq {
namespace {

// Windows-1252 letters fold to lower case as ASCII and Latin-1 do.
unsigned char FoldCase(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 16);
  if (c == 0x9F) return 0xFF;
  return c;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldCase(static_cast<unsigned char>(a[i])) != FoldCase(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The lines of the text as getline reads them, each without its CR LF.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto lf = text.find('\n');
    std::string_view line = text.substr(0, lf);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (lf == std::string_view::npos) break;
    text.remove_prefix(lf + 1);
  }
  return lines;
}

// The text of the settings file; false when it must be neither read nor
// written (not a regular file, over the cap, unreadable). A missing file is
// empty.
bool ReadSettingsText(const std::string& file, std::string& text) {
  text.clear();
  switch (ReadRegularFile(file, kMaxSettingsBytes, text)) {
    case RegularFileRead::kRead: return true;
    case RegularFileRead::kMissing: text.clear(); return true;
    default: return false;
  }
}

// "[Name]" lines give the section name.
bool SectionName(std::string_view line, std::string_view& name) {
  line = Trim(line);
  if (line.size() < 2 || line.front() != '[') return false;
  const auto close = line.find(']');
  if (close == std::string_view::npos) return false;
  name = Trim(line.substr(1, close - 1));
  return true;
}

bool KeyLine(std::string_view line, std::string_view& key, std::string_view& value) {
  const auto eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = Trim(line.substr(0, eq));
  value = Trim(line.substr(eq + 1));
  return true;
}

bool FindValue(const std::string& file, std::string_view section, std::string_view key, std::string& value) {
  std::string text;
  if (!ReadSettingsText(file, text)) return false;
  auto found = FindProfileValue(text, section, key);
  if (!found) return false;
  value = std::move(*found);
  return true;
}

}  // namespace

std::string ReadProfileString(const std::string& file, std::string_view section, std::string_view key,
                              std::string_view fallback, size_t maxChars) {
  std::string value;
  if (!FindValue(file, section, key, value)) value.assign(fallback);
  if (value.size() > maxChars) value.resize(maxChars);
  return value;
}

int ReadProfileInt(const std::string& file, std::string_view section, std::string_view key, int fallback) {
  std::string value;
  if (!FindValue(file, section, key, value)) return fallback;
  size_t i = 0;
  bool negative = false;
  if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
  long long n = 0;
  for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
    n = n * 10 + (value[i] - '0');
    if (n > INT_MAX) {
      n = INT_MAX;
      break;
    }
  }
  return static_cast<int>(negative ? -n : n);
}

bool WriteProfileString(const std::string& file, std::string_view section, std::string_view key,
                        std::string_view value) {
  std::string text;
  if (!ReadSettingsText(file, text)) return false;
  text = SetProfileValue(text, section, key, value);
  // A file that would no longer be read is not written.
  if (text.size() > kMaxSettingsBytes) return false;
  return WriteFileSafely(file, text);
}

std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key) {
  bool inSection = false;
  for (const auto line : SplitLines(text)) {
    std::string_view name;
    if (SectionName(line, name)) {
      inSection = SameName(name, section);
      continue;
    }
    std::string_view k, v;
    if (inSection && KeyLine(line, k, v) && SameName(k, key)) {
      // A value written between quotes is read without them.
      if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
      return std::string(v);
    }
  }
  return std::nullopt;
}

std::string SetProfileValue(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value) {
  std::vector<std::string_view> lines = SplitLines(text);
  // Where the section starts and where its last line is.
  long sectionLine = -1, lastOfSection = -1, keyLine = -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view name;
    if (SectionName(lines[i], name)) {
      if (sectionLine >= 0 && keyLine < 0) break;  // past our section
      if (sectionLine < 0 && SameName(name, section)) {
        sectionLine = lastOfSection = static_cast<long>(i);
      }
      continue;
    }
    if (sectionLine < 0) continue;
    if (keyLine >= 0) break;
    std::string_view k, v;
    if (!Trim(lines[i]).empty()) lastOfSection = static_cast<long>(i);
    if (KeyLine(lines[i], k, v) && SameName(k, key)) keyLine = static_cast<long>(i);
  }
  const std::string newLine = std::string(key) + "=" + std::string(value);
  const std::string newSection = "[" + std::string(section) + "]";
  if (keyLine >= 0) {
    lines[keyLine] = newLine;
  } else if (sectionLine >= 0) {
    lines.insert(lines.begin() + lastOfSection + 1, newLine);
  } else {
    lines.push_back(newSection);
    lines.push_back(newLine);
  }
  std::string out;
  size_t size = 0;
  for (const auto l : lines) size += l.size() + 2;
  out.reserve(size);
  for (const auto l : lines) {
    out += l;
    out += "\r\n";
  }
  return out;
}

}  // namespace zq
