// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "model/seccion.h"
#include "model/shown_fields.h"
#include "model/unit_system.h"
#include "platform/decimal_mark.h"
#include "platform/string_ids.h"

// The series list's columns: header string, width and the text of a cell,
// formatted from the section in the units of the user interface. The
// desktop list and zenquil-cli show both read them.
namespace zq {

inline constexpr int kListColumns = 20;

// What a column shows.
enum class ListColumnKind {
  kLabel,  // Serie, one space, Nombre
  kValue,  // one shown number of the section
  kType,   // the name of the section's own shape type
};

struct ListColumn {
  ListColumnKind kind;
  int headerId;             // string id of the header text
  int width;                // default width in pixels
  const ShownField* value;  // the number a kValue column shows
};

// The label, then the eighteen numbers in the order of the shown fields:
// dimensions 60 pixels wide, terms 75; last the section's type, which a
// series of mixed types needs to tell its sections apart.
inline constexpr std::array<ListColumn, kListColumns> kListColumnTable = [] {
  std::array<ListColumn, kListColumns> columns{};
  columns[0] = {ListColumnKind::kLabel, Number(StringId::kColumnName), 163, nullptr};
  for (int i = 0; i < kShownFieldCount; ++i) {
    const ShownField& f = kShownFields[i];
    columns[i + 1] = {ListColumnKind::kValue, f.headerId, f.quantity == Quantity::kLength ? 60 : 75, &f};
  }
  columns[kShownFieldCount + 1] = {ListColumnKind::kType, Number(StringId::kColumnType), 100, nullptr};
  return columns;
}();

// Header string id and width in pixels of a column; 0 outside the columns.
int ColumnHeaderId(int column);
int ColumnWidth(int column);
// A column's header text in a unit system (Windows-1252): "a (cm)" or
// "a (mm)"; empty outside the columns.
std::string ColumnHeaderText(int column, UnitSystem system);

// The row's label: Serie, one space, Nombre (Windows-1252).
std::string RowLabel(const TSeccion& s);
// A value as a list cell shows it: stored / storedPerShown of the system's
// unit with its fixed decimals and the decimal mark, whatever its length.
// zenquil-cli show keeps the point.
std::string ListValueText(const ShownField& f, double stored, UnitSystem system = UnitSystem::kClassic,
                          DecimalMark mark = DecimalMark::kPoint);
// A cell's whole text: column 0 the label, 1..8 the dimensions (cm with two
// decimals, mm with one), 9..18 the terms with three, 19 the type's name.
std::string CellText(const TSeccion& s, int column, UnitSystem system = UnitSystem::kClassic,
                     DecimalMark mark = DecimalMark::kPoint);
// A cell's text as the list holds it: CellText cut to 255 characters.
std::string FormatCell(const TSeccion& s, int column, UnitSystem system = UnitSystem::kClassic,
                       DecimalMark mark = DecimalMark::kPoint);

// For each column, the positions among sections [first, last) whose cells
// hold its longest texts, so that a view measures a few cells instead of
// all: the longest label; the largest and the most negative value (a fixed-
// decimal text grows with the magnitude, the sign adds one); one section of
// each type. Values that are not finite are left out (their texts are
// short). Each list is empty when the range is.
using ColumnCandidates = std::array<std::vector<size_t>, kListColumns>;
ColumnCandidates WidestCells(const TSeccion* sections, size_t first, size_t last);

}  // namespace zq
