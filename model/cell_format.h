#pragma once
#include <array>
#include <string>

#include "model/seccion.h"
#include "model/shown_fields.h"

// The series list's columns: header string, width and the text of a cell,
// formatted from the section in the units of the user interface. The
// desktop list and zenquil-cli show both read them.
namespace zq {

inline constexpr int kListColumns = 19;

// What a column shows.
enum class ListColumnKind {
  kLabel,  // Serie, one space, Nombre
  kValue,  // one shown number of the section
};

struct ListColumn {
  ListColumnKind kind;
  int headerId;               // string id of the header text
  int width;                  // default width in pixels
  const ShownField* value;    // the number a kValue column shows
};

// The label, then the eighteen numbers in the order of the shown fields:
// dimensions 60 pixels wide, terms 75.
inline constexpr std::array<ListColumn, kListColumns> kListColumnTable = [] {
  std::array<ListColumn, kListColumns> columns{};
  columns[0] = {ListColumnKind::kLabel, 15060, 163, nullptr};
  for (int i = 0; i < kShownFieldCount; ++i) {
    const ShownField& f = kShownFields[i];
    columns[i + 1] = {ListColumnKind::kValue, f.headerId, f.quantity == Quantity::kLength ? 60 : 75, &f};
  }
  return columns;
}();

// Header string id and width in pixels of a column; 0 outside the columns.
int ColumnHeaderId(int column);
int ColumnWidth(int column);

// The row's label: Serie, one space, Nombre (Windows-1252).
std::string RowLabel(const TSeccion& s);
// A value as a list cell shows it: stored / storedPerShown with the field's
// fixed decimals and a decimal point, whatever its length.
std::string ListValueText(const ShownField& f, double stored);
// A cell's whole text: column 0 the label, 1..8 the dimensions in cm with two
// decimals, 9..18 the terms with three.
std::string CellText(const TSeccion& s, int column);
// A cell's text as the list holds it: CellText cut to 255 characters.
std::string FormatCell(const TSeccion& s, int column);

}  // namespace zq
