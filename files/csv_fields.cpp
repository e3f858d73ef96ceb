// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/csv_fields.h"

namespace zq {

void AppendCsvField(std::string& out, std::string_view text, char separator) {
  const bool blankEdge = !text.empty() && (text.front() == ' ' || text.front() == '\t' ||
                                           text.back() == ' ' || text.back() == '\t');
  const char special[] = {separator, '"', '\r', '\n'};
  if (!blankEdge && text.find_first_of(std::string_view(special, 4)) == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

bool CsvSplitter::Next(CsvRecord& record, CsvCellSink& sink) {
  const size_t n = bytes_.size();
  if (pos_ >= n) return false;
  record = CsvRecord();
  record.line = line_;
  size_t column = 0;
  bool anyText = false;
  size_t p = pos_;
  for (;;) {
    std::string* out = sink.Slot(column);
    if (out) out->clear();
    while (p < n && IsBlank(bytes_[p])) ++p;
    if (p < n && bytes_[p] == '"') {
      anyText = true;
      ++p;
      bool closed = false;
      while (p < n) {
        const char c = bytes_[p];
        if (c == '"') {
          if (p + 1 < n && bytes_[p + 1] == '"') {
            if (out) *out += '"';
            p += 2;
            continue;
          }
          ++p;
          closed = true;
          break;
        }
        if (c == '\n' || (c == '\r' && !(p + 1 < n && bytes_[p + 1] == '\n'))) ++line_;
        if (out) *out += c;
        ++p;
      }
      if (!closed) record.malformed = true;
      while (p < n && IsBlank(bytes_[p])) ++p;
      if (p < n && !IsFieldEnd(bytes_[p])) {
        record.malformed = true;
        while (p < n && bytes_[p] != '\r' && bytes_[p] != '\n') ++p;
      }
    } else {
      const size_t start = p;
      while (p < n && !IsFieldEnd(bytes_[p])) ++p;
      size_t end = p;
      while (end > start && IsBlank(bytes_[end - 1])) --end;
      if (end > start) anyText = true;
      if (out) out->assign(bytes_.substr(start, end - start));
    }
    if (out) sink.Filled(column);
    ++column;
    if (p >= n) break;
    if (bytes_[p] == separator_) {
      ++p;
      continue;
    }
    p += bytes_[p] == '\r' && p + 1 < n && bytes_[p + 1] == '\n' ? 2 : 1;
    ++line_;
    record.terminated = true;
    break;
  }
  pos_ = p;
  record.cells = column;
  record.blank = !anyText;
  return true;
}

}  // namespace zq
