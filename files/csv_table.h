// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/csv_fields.h"
#include "model/seccion.h"
#include "model/shown_fields.h"
#include "model/unit_system.h"

// The header and the rows of a spreadsheet table, read into sections.
namespace zq {

// What a known column of the table holds.
enum CsvRole : int {
  kCsvNameColumn = -2,
  kCsvTypeColumn = -3,
  // 0..17: the shown fields in their order; then the centroid.
  kCsvYGColumn = kShownFieldCount,
  kCsvZGColumn = kShownFieldCount + 1,
  kCsvRoleCount = kShownFieldCount + 2,
};

struct CsvColumn {
  size_t column = 0;  // its place in the row, from 0
  int role = kCsvNameColumn;
  ShownUnit unit{"", 1, 1};
  std::string label;  // "b (cm)" as the header wrote it, UTF-8, for messages
};

// The columns a header names. Only the known columns are kept, the others
// counted: a header of a million unknown cells holds no more than one.
class CsvHeader : public CsvCellSink {
 public:
  CsvHeader() { slot_.fill(SIZE_MAX); }

  std::string* Slot(size_t) override { return &cell_; }
  void Filled(size_t column) override;

  // Whether it names "Nombre" and "Tipo".
  bool HasNameAndType() const { return nameSlot_ != SIZE_MAX && typeSlot_ != SIZE_MAX; }
  // Set when it names a column twice, or a known number without a unit or in
  // a unit that is not known.
  bool Refused() const { return refused_; }
  // How many cells it has, and its known columns in their order.
  size_t Count() const { return count_; }
  const std::vector<CsvColumn>& Known() const { return known_; }
  // The index into Known() of a role, or SIZE_MAX.
  size_t SlotOf(int role) const;

 private:
  std::string cell_;
  size_t count_ = 0;
  std::vector<CsvColumn> known_;
  std::array<size_t, kCsvRoleCount> slot_{};
  size_t nameSlot_ = SIZE_MAX, typeSlot_ = SIZE_MAX;
  bool refused_ = false;
};

// The known cells of one row, in the order of CsvHeader::Known().
class CsvRowCells : public CsvCellSink {
 public:
  explicit CsvRowCells(const CsvHeader& header) : header_(header), cells_(header.Known().size()) {}
  std::string* Slot(size_t column) override;

  const std::string& operator[](size_t slot) const { return cells_[slot]; }

 private:
  const CsvHeader& header_;
  std::vector<std::string> cells_;
  size_t next_ = 0;
};

// How the rows of one file are read.
class CsvRowReader {
 public:
  CsvRowReader(const CsvHeader& header, bool decimalComma, double pe);

  // The section of a row's cells (cellCount of them); nothing when the row
  // cannot be read, with why in reason (UTF-8).
  std::optional<TSeccion> Read(const CsvRowCells& cells, size_t cellCount, std::string& reason) const;

 private:
  std::string_view At(const CsvRowCells& cells, size_t slot, size_t cellCount) const;
  std::optional<int32_t> Type(std::string_view cell) const;
  // The stored value of a number role: nothing for a cell that is no
  // number; an empty optional inside for a missing column or an empty cell.
  std::optional<std::optional<double>> Cell(const CsvRowCells& cells, size_t cellCount, int role) const;

  const CsvHeader& header_;
  bool decimalComma_;
  double pe_;
  std::array<std::string, kShapeTypeCount> typeNames_;
};

// A cell's text in Windows-1252: converted from UTF-8, or taken as it is
// where it is no UTF-8 (a table saved by a spreadsheet in the code page).
// Decided cell by cell, so that one stray byte changes no other cell.
std::string Cp1252Cell(std::string_view cell);

}  // namespace zq
