// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/profile_catalogue_file.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "platform/c_numbers.h"
#include "platform/regular_file.h"

namespace zq {
namespace {

// The cells of one line: comma-separated, surrounding blanks dropped; a cell
// may be quoted ("..." with "" for a quote). Nothing for an unterminated
// quote or text after a closing one.
std::optional<std::vector<std::string>> SplitCells(std::string_view line) {
  std::vector<std::string> cells;
  size_t at = 0;
  while (true) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    std::string cell;
    if (at < line.size() && line[at] == '"') {
      ++at;
      while (true) {
        if (at >= line.size()) return std::nullopt;
        if (line[at] == '"') {
          if (at + 1 < line.size() && line[at + 1] == '"') {
            cell += '"';
            at += 2;
            continue;
          }
          ++at;
          break;
        }
        cell += line[at++];
      }
      while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
      if (at < line.size() && line[at] != ',') return std::nullopt;
    } else {
      const size_t comma = std::min(line.find(',', at), line.size());
      cell.assign(line.substr(at, comma - at));
      while (!cell.empty() && (cell.back() == ' ' || cell.back() == '\t')) cell.pop_back();
      at = comma;
    }
    cells.push_back(std::move(cell));
    if (at >= line.size()) return cells;
    ++at;  // the comma
  }
}

// A catalogue number: digits, sign, "." and exponent only (no "nan", "inf" or
// hexadecimal), finite and not negative.
std::optional<double> CatalogueNumber(std::string_view text) {
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return std::nullopt;
  const auto value = ParseNumber(text);
  if (!value || !std::isfinite(*value) || *value < 0) return std::nullopt;
  return value;
}

// No control characters (a tab or an escape would break a table or drive a
// terminal where the name is shown).
bool PrintableText(std::string_view text) {
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

constexpr std::string_view kRequired[] = {"family", "name", "h_mm", "b_mm", "tw_mm", "tf_mm"};
constexpr size_t kMaxNameLength = 20;  // what a section's name holds
constexpr size_t kMaxNamedLines = 20;  // line numbers listed in the message

}  // namespace

std::string ProfileCatalogueFileName(const std::string& programDir) { return programDir + "profiles.csv"; }

bool ParseProfileCatalogue(std::string_view bytes, std::vector<CatalogueProfile>& profiles,
                           std::vector<size_t>& skippedLines) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);  // a byte-order mark
  size_t lineNumber = 0;
  auto nextLine = [&](std::string_view& line) {
    if (bytes.empty()) return false;
    const size_t end = std::min(bytes.find('\n'), bytes.size());
    line = bytes.substr(0, end);
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNumber;
    return true;
  };

  // The header: where each known column is.
  std::string_view line;
  if (!nextLine(line)) return false;
  const auto header = SplitCells(line);
  if (!header) return false;
  const size_t columnCount = header->size();
  const auto numbers = ProfileNumberColumns();
  constexpr size_t kNone = SIZE_MAX;
  size_t familyAt = kNone, nameAt = kNone;
  std::vector<size_t> numberAt(numbers.size(), kNone);
  std::set<std::string> seen;
  for (size_t i = 0; i < columnCount; ++i) {
    const std::string& name = (*header)[i];
    if (!seen.insert(name).second) return false;
    if (name == "family") familyAt = i;
    if (name == "name") nameAt = i;
    for (size_t k = 0; k < numbers.size(); ++k)
      if (name == numbers[k].name) numberAt[k] = i;
  }
  for (std::string_view required : kRequired)
    if (!seen.count(std::string(required))) return false;

  std::vector<CatalogueProfile> read;
  std::set<std::string> names;
  std::vector<size_t> skipped;
  while (nextLine(line)) {
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    const auto cells = SplitCells(line);
    bool good = cells && cells->size() == columnCount;
    CatalogueProfile p;
    if (good) {
      p.Family = (*cells)[familyAt];
      p.Name = (*cells)[nameAt];
      good = !p.Family.empty() && !p.Name.empty() && p.Name.size() <= kMaxNameLength &&
             PrintableText(p.Family) && PrintableText(p.Name) && !names.count(p.Name);
    }
    for (size_t k = 0; good && k < numbers.size(); ++k) {
      if (numberAt[k] == kNone || (*cells)[numberAt[k]].empty()) continue;
      const auto value = CatalogueNumber((*cells)[numberAt[k]]);
      if (!value)
        good = false;
      else
        p.*numbers[k].field = *value;
    }
    // A known family must give the dimensions of its shape.
    if (good && FamilyShapeType(p.Family) && !SeccionOfProfile(p)) good = false;
    if (!good) {
      skipped.push_back(lineNumber);
      continue;
    }
    names.insert(p.Name);
    read.push_back(std::move(p));
  }
  profiles = std::move(read);
  skippedLines = std::move(skipped);
  return true;
}

bool ReadProfileCatalogue(const std::string& fileName, std::vector<CatalogueProfile>& profiles,
                          FileReport& report) {
  std::string bytes;
  // Only a regular file of bounded size is read: a device or a pipe could
  // block or never end.
  switch (ReadRegularFile(fileName, kMaxCatalogueBytes, bytes)) {
    case RegularFileRead::kRead: break;
    case RegularFileRead::kTooLarge: report.Fail(MessageId::kCatalogueTooLarge, fileName); return false;
    default: report.Fail(MessageId::kCatalogueCannotOpen, fileName); return false;
  }
  std::vector<size_t>& skipped = report.skippedLines;
  if (!ParseProfileCatalogue(bytes, profiles, skipped)) {
    report.Fail(MessageId::kNotACatalogue, fileName);
    return false;
  }
  if (!skipped.empty()) {
    std::string lines;
    for (size_t i = 0; i < skipped.size() && i < kMaxNamedLines; ++i)
      lines += (i ? ", " : "") + std::to_string(skipped[i]);
    if (skipped.size() > kMaxNamedLines) lines += "...";
    report.Note(MessageId::kCatalogueRowsSkipped, lines);
  }
  return true;
}

}  // namespace zq
