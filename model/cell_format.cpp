#include "model/cell_format.h"

#include "platform/c_numbers.h"

namespace zq {

int ColumnHeaderId(int column) {
  return column >= 0 && column < kListColumns ? kListColumnTable[column].headerId : 0;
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

std::string ListValueText(const ShownField& f, double stored) {
  // The list divides by the stored-per-shown factor where the other views
  // multiply: the two can differ in the last bit, and cells keep their text.
  return FormatFixed(stored / f.storedPerShown, f.listDecimals);
}

std::string CellText(const TSeccion& s, int column) {
  if (column < 0 || column >= kListColumns) return {};
  const ListColumn& c = kListColumnTable[column];
  switch (c.kind) {
    case ListColumnKind::kLabel: return RowLabel(s);
    case ListColumnKind::kValue: return ListValueText(*c.value, s.*c.value->field);
  }
  return {};
}

std::string FormatCell(const TSeccion& s, int column) {
  std::string text = CellText(s, column);
  // A cell holds at most 255 characters (a huge value in "%f" is longer).
  if (text.size() > 255) text.resize(255);
  return text;
}

}  // namespace zq
