// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/text_scanner.h"

#include <charconv>

#include "platform/c_numbers.h"

namespace zq {

void TextScanner::SkipSpace() {
  while (pos_ < text_.size() && IsCSpace(text_[pos_])) ++pos_;
}

bool TextScanner::CutAfter(size_t offset, bool afterRecord) const {
  bool lineFeed = false;
  for (size_t i = offset; i < text_.size(); ++i) {
    if (!IsCSpace(text_[i])) return true;
    lineFeed = lineFeed || text_[i] == '\n';
  }
  return afterRecord && !lineFeed;
}

std::string_view TextScanner::Word() {
  SkipSpace();
  const size_t start = pos_;
  while (pos_ < text_.size() && !IsCSpace(text_[pos_])) ++pos_;
  return text_.substr(start, pos_ - start);
}

ScanResult TextScanner::Char(char& c) {
  SkipSpace();
  if (AtEnd()) return ScanResult::kEnd;
  c = text_[pos_++];
  return ScanResult::kOk;
}

ScanResult TextScanner::Name(std::string& out, size_t max, bool dropQuotes) {
  out.clear();
  for (; pos_ < text_.size(); ++pos_) {
    char c = text_[pos_];
    if (c == ',') {
      ++pos_;
      return ScanResult::kOk;
    }
    if (IsCSpace(c) || (dropQuotes && c == '"')) continue;
    if (c == '_') c = ' ';
    if (out.size() < max) out += c;
  }
  return ScanResult::kEnd;
}

ScanResult TextScanner::Number(double& value) {
  SkipSpace();
  if (AtEnd()) return ScanResult::kEnd;
  const char* const end = text_.data() + text_.size();
  const char* p = text_.data() + pos_;
  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = *p == '-';
    ++p;
    if (p == end) return ScanResult::kEnd;
    if (*p == '+' || *p == '-') return ScanResult::kBad;
  }
  double v = 0;
  const size_t length = ReadDecimal(std::string_view(p, static_cast<size_t>(end - p)), v, true);
  if (length == 0) return ScanResult::kBad;
  pos_ = static_cast<size_t>(p + length - text_.data());
  value = negative ? -v : v;
  return ScanResult::kOk;
}

ScanResult TextScanner::Integer(int64_t& value) {
  SkipSpace();
  if (AtEnd()) return ScanResult::kEnd;
  const char* const end = text_.data() + text_.size();
  const char* p = text_.data() + pos_;
  if (*p == '+') {
    ++p;
    if (p == end) return ScanResult::kEnd;
    if (*p == '-' || *p == '+') return ScanResult::kBad;
  } else if (*p == '-' && p + 1 == end) {
    return ScanResult::kEnd;
  }
  int64_t v = 0;
  const auto r = std::from_chars(p, end, v, 10);
  if (r.ec != std::errc()) return ScanResult::kBad;
  pos_ = static_cast<size_t>(r.ptr - text_.data());
  value = v;
  return ScanResult::kOk;
}

}  // namespace zq
