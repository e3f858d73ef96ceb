// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reads exchange text as a stream of white-space separated items, the way the
// C library's formatted input reads a stream, but over bytes in memory, in
// the C locale, and never past the end.
namespace zq {

// What one read met: the item, the end of the text before the item was
// complete (a cut file), or text that is not the item asked for.
enum class ScanResult { kOk, kEnd, kBad };

// Cursor over the bytes of a text file.
class TextScanner {
 public:
  explicit TextScanner(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  // Where the next read starts.
  size_t Offset() const { return pos_; }
  // Whether the text from offset on is cut: anything but white space there
  // (part of a record), or, after a record, no line feed (every writer ends
  // its lines, so a record followed by nothing may have lost its last digits).
  bool CutAfter(size_t offset, bool afterRecord) const;

  // The next run of characters up to white space, after skipping white
  // space; empty at the end of the text.
  std::string_view Word();

  // Skips white space and takes one character (a separator).
  ScanResult Char(char& c);

  // Characters up to the next ",", white space dropped and "_" read as a
  // space (and double quotes dropped when asked); the "," is consumed. At most
  // max characters are kept, the rest is read and dropped.
  ScanResult Name(std::string& out, size_t max, bool dropQuotes = false);

  // A decimal number as strtod reads it in the C locale (sign, digits, point,
  // exponent, "inf", "nan"), after skipping white space. A number that
  // overflows reads as an infinity, one that underflows as 0.
  ScanResult Number(double& value);

  // A decimal integer (optional sign and digits) that fits 64 bits.
  ScanResult Integer(int64_t& value);

 private:
  void SkipSpace();

  std::string_view text_;
  size_t pos_ = 0;
};

// Reads one record after another with readOne (which returns kEnd where the
// text ends, kBad at a fault) into read, up to the end or the first fault.
// True when the text is damaged: a fault, or a cut after the last record.
template <typename Record, typename ReadOne>
bool ReadRecords(TextScanner& in, std::vector<Record>& read, ReadOne readOne) {
  Record record;
  size_t lastEnd = in.Offset();
  for (;;) {
    const ScanResult r = readOne(record);
    if (r == ScanResult::kEnd) return in.CutAfter(lastEnd, !read.empty());
    if (r == ScanResult::kBad) return true;
    read.push_back(record);
    lastEnd = in.Offset();
  }
}

// The C locale's white space: space, tab, line feed, vertical tab, form feed,
// carriage return.
inline bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace zq
