// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/table_text.h"

#include <charconv>
#include <vector>

#include "model/cell_format.h"
#include "model/shown_number.h"
#include "platform/cp1252.h"
#include "platform/spreadsheet_text.h"
#include "resources/string_table.h"

namespace zq {
namespace {

// A spreadsheet keeps 15 significant digits: more would only show the
// binary neighbours of a typed value (0.41000000000000003).
std::string NumberText(double stored, const ShownUnit& unit, std::string_view decimalPoint) {
  const double shown = ShownForReadBack(stored, unit.shownPerStored, unit.storedPerShown);
  char buffer[40];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, shown, std::chars_format::general, 15);
  std::string text(buffer, r.ptr);
  const size_t point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, decimalPoint);
  return text;
}

void AppendHtml(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
}

void AppendRow(CopiedTable& table, const std::vector<std::string>& cells, const char* tag) {
  table.html += "<tr>";
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) table.text += '\t';
    table.text += cells[i];
    table.html += std::string("<") + tag + ">";
    AppendHtml(table.html, cells[i]);
    table.html += std::string("</") + tag + ">";
  }
  table.text += '\n';
  table.html += "</tr>\n";
}

}  // namespace

std::string TableHeaderText(int column, UnitSystem units) {
  return Cp1252ToUtf8(ColumnHeaderText(column, units));
}

CopiedTable FormatCopiedTable(const TSerie& serie, UnitSystem units, std::string_view decimalPoint,
                              const ExtraColumnChoice* extra) {
  CopiedTable table;
  table.html = "<html><head><meta charset=\"utf-8\"></head><body><table>\n";
  const std::vector<int> none;
  const std::vector<int>& chosen = extra ? extra->columns : none;
  std::vector<std::string> cells(kListColumns + chosen.size());
  for (int column = 0; column < kListColumns; ++column) cells[column] = TableHeaderText(column, units);
  for (size_t i = 0; i < chosen.size(); ++i)
    cells[kListColumns + i] = Cp1252ToUtf8(ExtraColumnHeader(chosen[i], units));
  AppendRow(table, cells, "th");
  for (const TSeccion& s : serie.Secciones) {
    for (int column = 0; column < kListColumns; ++column) {
      const ListColumn& c = kListColumnTable[column];
      switch (c.kind) {
        case ListColumnKind::kLabel:
          cells[column] = Cp1252ToUtf8(SpreadsheetSafeText(MaskControls(s.NombreText())));
          break;
        case ListColumnKind::kType: cells[column] = Cp1252ToUtf8(CellText(s, column)); break;
        case ListColumnKind::kValue:
          cells[column] = NumberText(s.*c.value->field, UnitFor(c.value->quantity, units), decimalPoint);
          break;
      }
    }
    if (!chosen.empty()) {
      const std::vector<ExtraValue> values = ExtraValues(s, serie.Material, *extra);
      for (size_t i = 0; i < chosen.size(); ++i) {
        const auto& v = values[i].value;
        const Quantity q = ExtraColumns()[static_cast<size_t>(chosen[i])].quantity;
        cells[kListColumns + i] = v ? NumberText(*v, UnitFor(q, units), decimalPoint) : std::string();
      }
    }
    AppendRow(table, cells, "td");
  }
  table.html += "</table></body></html>\n";
  return table;
}

}  // namespace zq
