// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/collation.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "platform/cp1252.h"

namespace zq {

int CompareNames(std::string_view a, std::string_view b) {
  const int r = std::strcoll(Cp1252ToUtf8(a).c_str(), Cp1252ToUtf8(b).c_str());
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

std::string CollationKey(std::string_view name) {
  std::string key;
  AppendCollationKey(name, key);
  return key;
}

void AppendCollationKey(std::string_view name, std::string& out) {
  // Most names are plain ASCII, the same bytes in UTF-8: no conversion.
  thread_local std::string utf8;
  bool ascii = true;
  for (unsigned char c : name) ascii = ascii && c < 0x80;
  if (ascii)
    utf8.assign(name);
  else
    utf8 = Cp1252ToUtf8(name);
  // Keys run to several bytes per character; one call is usually enough.
  const size_t start = out.size();
  size_t room = utf8.size() * 8 + 32;
  out.resize(start + room);
  size_t n = std::strxfrm(out.data() + start, utf8.c_str(), room);
  if (n >= room) {
    room = n + 1;
    out.resize(start + room);
    n = std::strxfrm(out.data() + start, utf8.c_str(), room);
  }
  out.resize(start + n);
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The run starting at from: digits, or everything up to the next digit.
std::string_view RunAt(std::string_view name, size_t from) {
  const bool digits = IsDigit(name[from]);
  size_t end = from + 1;
  while (end < name.size() && IsDigit(name[end]) == digits) ++end;
  return name.substr(from, end - from);
}

// Token tags: a digit run sorts before another run at the same place, and a
// name that has no more runs before both (its key simply ends).
constexpr char kDigitTag = 1;
constexpr char kTextTag = 2;

// A digit run's value: its digit count without leading zeros, as a prefix
// that orders by size for any length (255 for each whole 255, then the rest),
// then the digits themselves.
void AppendDigitRun(std::string_view digits, std::string& out) {
  const size_t first = digits.find_first_not_of('0');
  digits = first == std::string_view::npos ? std::string_view() : digits.substr(first);
  out += kDigitTag;
  size_t length = digits.size();
  for (; length >= 255; length -= 255) out += static_cast<char>(255);
  out += static_cast<char>(length);
  out.append(digits);
}

// A text run by its rank among the list's distinct text runs, in four bytes
// most significant first.
void AppendTextRun(uint32_t rank, std::string& out) {
  out += kTextTag;
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((rank >> shift) & 0xFF);
}

}  // namespace

NaturalKeys::NaturalKeys(std::span<const std::string_view> names) {
  // First pass: number the distinct text runs in the order met.
  std::unordered_map<std::string_view, uint32_t> ids;
  std::vector<std::string_view> texts;
  std::vector<uint32_t> runIds;  // the id of every text run, name after name
  for (std::string_view name : names) {
    for (size_t at = 0; at < name.size();) {
      const std::string_view run = RunAt(name, at);
      if (!IsDigit(run.front())) {
        const auto [it, added] = ids.try_emplace(run, static_cast<uint32_t>(texts.size()));
        if (added) texts.push_back(run);
        runIds.push_back(it->second);
      }
      at += run.size();
    }
  }

  // Rank the distinct text runs by collation; runs the collation cannot tell
  // apart share a rank.
  std::string textKeys;
  std::vector<size_t> textOffsets(texts.size() + 1);
  for (size_t i = 0; i < texts.size(); ++i) {
    textOffsets[i] = textKeys.size();
    AppendCollationKey(texts[i], textKeys);
  }
  textOffsets[texts.size()] = textKeys.size();
  auto textKey = [&](uint32_t i) {
    return std::string_view(textKeys).substr(textOffsets[i], textOffsets[i + 1] - textOffsets[i]);
  };
  std::vector<uint32_t> byKey(texts.size());
  for (uint32_t i = 0; i < byKey.size(); ++i) byKey[i] = i;
  std::sort(byKey.begin(), byKey.end(), [&](uint32_t x, uint32_t y) { return textKey(x) < textKey(y); });
  std::vector<uint32_t> rank(texts.size());
  uint32_t current = 0;
  for (size_t i = 0; i < byKey.size(); ++i) {
    if (i > 0 && textKey(byKey[i]) != textKey(byKey[i - 1])) ++current;
    rank[byKey[i]] = current;
  }

  // Second pass: the keys.
  offsets_.resize(names.size() + 1);
  size_t nextText = 0;
  for (size_t n = 0; n < names.size(); ++n) {
    offsets_[n] = bytes_.size();
    const std::string_view name = names[n];
    for (size_t at = 0; at < name.size();) {
      const std::string_view run = RunAt(name, at);
      if (IsDigit(run.front()))
        AppendDigitRun(run, bytes_);
      else
        AppendTextRun(rank[runIds[nextText++]], bytes_);
      at += run.size();
    }
  }
  offsets_[names.size()] = bytes_.size();
}

int CompareNamesNaturally(std::string_view a, std::string_view b) {
  const std::string_view names[] = {a, b};
  const NaturalKeys keys(names);
  const int c = keys.Key(0).compare(keys.Key(1));
  if (c != 0) return c < 0 ? -1 : 1;
  return CompareNames(a, b);
}

}  // namespace zq
