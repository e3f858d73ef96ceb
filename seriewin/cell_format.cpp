#include "seriewin/cell_format.h"

#include "platform/c_numbers.h"

namespace zq {
namespace {

struct Column {
  int width;
  double TSeccion::*field;
  double factor;
  int decimals;
};

// The terms are grouped by axis, not in their record order.
constexpr Column kColumns[kListColumns] = {
    {163, nullptr, 1, 0},
    {60, &TSeccion::a, kFactorLength, 2},   {60, &TSeccion::b, kFactorLength, 2},
    {60, &TSeccion::c, kFactorLength, 2},   {60, &TSeccion::d, kFactorLength, 2},
    {60, &TSeccion::e, kFactorLength, 2},   {60, &TSeccion::f, kFactorLength, 2},
    {60, &TSeccion::g, kFactorLength, 2},   {60, &TSeccion::h, kFactorLength, 2},
    {75, &TSeccion::A, kFactorArea, 3},     {75, &TSeccion::Avy, kFactorArea, 3},
    {75, &TSeccion::Iy, kFactorInertia, 3}, {75, &TSeccion::Wy, kFactorModulus, 3},
    {75, &TSeccion::Avz, kFactorArea, 3},   {75, &TSeccion::Iz, kFactorInertia, 3},
    {75, &TSeccion::Wz, kFactorModulus, 3}, {75, &TSeccion::It, kFactorInertia, 3},
    {75, &TSeccion::Wt, kFactorModulus, 3}, {75, &TSeccion::p, kFactorWeight, 3},
};

}  // namespace

int ColumnHeaderId(int column) { return 15060 + column; }

int ColumnWidth(int column) {
  return column >= 0 && column < kListColumns ? kColumns[column].width : 0;
}

std::string RowLabel(const TSeccion& s) {
  std::string label(s.SerieText());
  label += ' ';
  label += s.NombreText();
  return label;
}

std::string FormatCell(const TSeccion& s, int column) {
  if (column == 0) return RowLabel(s);
  if (column < 0 || column >= kListColumns) return {};
  const Column& c = kColumns[column];
  std::string text = FormatFixed(s.*c.field / c.factor, c.decimals);
  // A cell holds at most 255 characters (a huge value in "%f" is longer).
  if (text.size() > 255) text.resize(255);
  return text;
}

}  // namespace zq
