// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The fields of a comma- or semicolon-separated table (RFC 4180, also with
// LF or CR line ends and blanks around the cells), written and split.
namespace zq {

// Appends a field as RFC 4180 writes it: quoted, with quotes doubled, when it
// holds the separator, a quote or a line end; also when it starts or ends
// with a blank, which a reader would otherwise drop.
void AppendCsvField(std::string& out, std::string_view text, char separator);

// One record of the table as the splitter met it.
struct CsvRecord {
  size_t line = 0;          // the line it starts on, from 1
  size_t cells = 0;         // how many cells it has
  bool terminated = false;  // ended by a line end, not by the end of the bytes
  bool malformed = false;   // a quote left open, or text after a closing quote
  bool blank = false;       // nothing but empty cells
};

// Where the cells of a record go. Slot(column) gives the string that
// receives the cell (the splitter clears it first), or nullptr to pass the
// cell by; Filled(column) follows each cell that was given a slot.
class CsvCellSink {
 public:
  virtual std::string* Slot(size_t column) = 0;
  virtual void Filled(size_t /*column*/) {}

 protected:
  ~CsvCellSink() = default;
};

// Splits the bytes into records of cells. Only the cells a sink asks for are
// kept, so that a row of a million unknown columns costs no memory.
class CsvSplitter {
 public:
  CsvSplitter(std::string_view bytes, char separator) : bytes_(bytes), separator_(separator) {}

  // The next record into record, its cells into the sink. False at the end.
  bool Next(CsvRecord& record, CsvCellSink& sink);

 private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t'; }
  bool IsFieldEnd(char c) const { return c == separator_ || c == '\r' || c == '\n'; }

  std::string_view bytes_;
  char separator_;
  size_t pos_ = 0;
  size_t line_ = 1;
};

}  // namespace zq
