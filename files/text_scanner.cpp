#include "files/text_scanner.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace zq {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a decimal number that from_chars found out of range: an
// infinity when its decimal exponent is positive, otherwise 0 (like strtod).
double OutOfRange(std::string_view number) {
  int64_t exponent = 0;  // position of the first significant digit
  bool seenPoint = false, seenDigit = false;
  int64_t leadingZerosAfterPoint = 0, integerDigits = 0;
  size_t i = 0;
  for (; i < number.size(); ++i) {
    const char c = number[i];
    if (c == '.') {
      seenPoint = true;
    } else if (IsDigit(c)) {
      if (!seenDigit && c == '0') {
        if (seenPoint) ++leadingZerosAfterPoint;
        continue;
      }
      seenDigit = true;
      if (!seenPoint) ++integerDigits;
    } else {
      break;
    }
  }
  exponent = integerDigits > 0 ? integerDigits : -leadingZerosAfterPoint;
  if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) negative = number[i++] == '-';
    int64_t e = 0;
    for (; i < number.size() && IsDigit(number[i]); ++i) {
      if (e < 1000000000) e = e * 10 + (number[i] - '0');
    }
    exponent += negative ? -e : e;
  }
  return exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

}  // namespace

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
  const auto r = std::from_chars(p, end, v, std::chars_format::general);
  if (r.ec == std::errc::invalid_argument) return ScanResult::kBad;
  if (r.ec == std::errc::result_out_of_range) v = OutOfRange(std::string_view(p, static_cast<size_t>(r.ptr - p)));
  pos_ = static_cast<size_t>(r.ptr - text_.data());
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
