// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/cell_format.h"

#include <cmath>
#include <cstring>

#include "platform/c_numbers.h"
#include "resources/string_table.h"

namespace zq {

int ColumnHeaderId(int column) {
  return column >= 0 && column < kListColumns ? kListColumnTable[column].headerId : 0;
}

std::string ColumnHeaderText(int column, UnitSystem system) {
  const int id = ColumnHeaderId(column);
  if (!id) return {};
  const ShownField* value = kListColumnTable[column].value;
  return value ? FieldLabel(*value, system) : StringById(id);
}

int ColumnWidth(int column) {
  return column >= 0 && column < kListColumns ? kListColumnTable[column].width : 0;
}

std::string RowLabel(const TSeccion& s) {
  std::string label(s.SerieText());
  label += ' ';
  label += s.NombreText();
  return label;
}

std::string ListValueText(const ShownField& f, double stored, UnitSystem system, DecimalMark mark) {
  // The list divides by the stored-per-shown factor where the other views
  // multiply: the two can differ in the last bit, and cells keep their text.
  return FormatFixed(stored / UnitFor(f.quantity, system).storedPerShown, ListDecimals(f, system), mark);
}

std::string CellText(const TSeccion& s, int column, UnitSystem system, DecimalMark mark) {
  if (column < 0 || column >= kListColumns) return {};
  const ListColumn& c = kListColumnTable[column];
  switch (c.kind) {
    case ListColumnKind::kLabel: return RowLabel(s);
    case ListColumnKind::kValue: return ListValueText(*c.value, s.*c.value->field, system, mark);
    case ListColumnKind::kType: return ShapeTypeName(s.Tipo);
  }
  return {};
}

std::string FormatCell(const TSeccion& s, int column, UnitSystem system, DecimalMark mark) {
  std::string text = CellText(s, column, system, mark);
  // A cell holds at most 255 characters (a huge value in "%f" is longer).
  if (text.size() > 255) text.resize(255);
  return text;
}

ColumnCandidates WidestCells(const TSeccion* sections, size_t first, size_t last) {
  ColumnCandidates candidates;
  if (first >= last) return candidates;
  // One pass over the records: per value column the positions of the largest
  // and the smallest finite value, the longest label, and the first section
  // of each type code met.
  struct Extremes {
    size_t high = SIZE_MAX, low = SIZE_MAX;
  };
  std::array<Extremes, kShownFieldCount> extremes;
  size_t longest = first, longestSize = 0;
  std::vector<std::pair<int32_t, size_t>> types;
  for (size_t i = first; i < last; ++i) {
    const TSeccion& s = sections[i];
    const size_t labelSize = strnlen(s.Serie, sizeof s.Serie) + strnlen(s.Nombre, sizeof s.Nombre);
    if (labelSize > longestSize) {
      longestSize = labelSize;
      longest = i;
    }
    for (int k = 0; k < kShownFieldCount; ++k) {
      const double v = s.*kShownFields[k].field;
      if (!std::isfinite(v)) continue;
      Extremes& e = extremes[k];
      if (e.high == SIZE_MAX || v > sections[e.high].*kShownFields[k].field) e.high = i;
      if (e.low == SIZE_MAX || v < sections[e.low].*kShownFields[k].field) e.low = i;
    }
    // Codes without a name all show the same empty text: one entry for them.
    const int32_t tipo = s.Tipo >= 0 && s.Tipo < kShapeTypeCount ? s.Tipo : -1;
    bool seen = false;
    for (const auto& t : types) seen = seen || t.first == tipo;
    if (!seen) types.emplace_back(tipo, i);
  }
  for (int column = 0; column < kListColumns; ++column) {
    const ListColumn& c = kListColumnTable[column];
    std::vector<size_t>& rows = candidates[column];
    switch (c.kind) {
      case ListColumnKind::kLabel: rows.push_back(longest); break;
      case ListColumnKind::kType:
        for (const auto& t : types) rows.push_back(t.second);
        break;
      case ListColumnKind::kValue: {
        const Extremes& e = extremes[static_cast<size_t>(c.value - kShownFields.data())];
        if (e.high != SIZE_MAX) rows.push_back(e.high);
        if (e.low != SIZE_MAX && e.low != e.high) rows.push_back(e.low);
        if (rows.empty()) rows.push_back(first);  // no finite value: any cell
        break;
      }
    }
  }
  return candidates;
}

}  // namespace zq
