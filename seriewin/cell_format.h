#pragma once
#include <string>

#include "model/seccion.h"

// The series list's columns: header string, width and the text of a cell,
// formatted from the section in the units of the user interface.
namespace zq {

inline constexpr int kListColumns = 19;

// Header string id (15060 + column) and width in pixels of a column.
int ColumnHeaderId(int column);
int ColumnWidth(int column);

// The row's label: Serie, one space, Nombre (Windows-1252).
std::string RowLabel(const TSeccion& s);
// A cell's text: column 0 the label, 1..8 the dimensions in cm with two
// decimals, 9..18 the terms with three, always with a decimal point.
std::string FormatCell(const TSeccion& s, int column);

}  // namespace zq
