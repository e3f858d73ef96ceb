// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/csv_table.h"

#include "files/csv_units.h"
#include "files/decimal_text.h"
#include "model/filleted_sections.h"
#include "model/section_properties.h"
#include "platform/ascii_text.h"
#include "platform/cp1252.h"
#include "platform/file_names.h"
#include "platform/spreadsheet_text.h"
#include "resources/string_table.h"

namespace zq {
namespace {

// A text of the string table (Windows-1252) in UTF-8 with each "%s" given
// the next argument.
std::string Filled(int id, std::initializer_list<std::string_view> arguments) {
  const std::string text = Cp1252ToUtf8(StringById(id));
  std::string out;
  size_t from = 0;
  for (std::string_view argument : arguments) {
    const size_t at = text.find("%s", from);
    if (at == std::string::npos) break;
    out.append(text, from, at - from);
    out += argument;
    from = at + 2;
  }
  return out + text.substr(from);
}

// A cell quoted in a message: Windows-1252 masked and cut short.
std::string Quoted(std::string_view cell) {
  return CutUtf8(Cp1252ToUtf8(MaskControls(Cp1252Cell(cell))), 40);
}

}  // namespace

std::string Cp1252Cell(std::string_view cell) {
  return IsUtf8(cell) ? Utf8ToCp1252(cell) : std::string(cell);
}

void CsvHeader::Filled(size_t column) {
  count_ = column + 1;
  const std::string_view text = TrimBlanks(cell_);
  std::string_view name = text, unit;
  bool hasUnit = false;
  const size_t open = text.rfind('(');
  if (!text.empty() && text.back() == ')' && open != std::string_view::npos) {
    name = TrimBlanks(text.substr(0, open));
    unit = TrimBlanks(text.substr(open + 1, text.size() - open - 2));
    hasUnit = true;
  }
  CsvColumn found;
  found.column = column;
  size_t* slot = nullptr;
  if (!hasUnit && EqualsIgnoringCase(name, "Nombre")) {
    found.role = kCsvNameColumn;
    slot = &nameSlot_;
  } else if (!hasUnit && EqualsIgnoringCase(name, "Tipo")) {
    found.role = kCsvTypeColumn;
    slot = &typeSlot_;
  } else {
    std::optional<Quantity> quantity;
    for (int k = 0; k < kShownFieldCount; ++k) {
      if (name == kShownFields[k].name) {
        found.role = k;
        quantity = kShownFields[k].quantity;
      }
    }
    if (name == "yG" || name == "zG") {
      found.role = name == "yG" ? kCsvYGColumn : kCsvZGColumn;
      quantity = Quantity::kLength;
    }
    if (!quantity) return;  // a column of no interest: counted only
    const auto known = KnownUnit(*quantity, unit);
    if (!hasUnit || !known) {
      refused_ = true;
      return;
    }
    found.unit = *known;
    slot = &slot_[static_cast<size_t>(found.role)];
  }
  if (*slot != SIZE_MAX) {
    refused_ = true;
    return;
  }
  *slot = known_.size();
  found.label = Cp1252ToUtf8(Cp1252Cell(text));
  known_.push_back(std::move(found));
}

size_t CsvHeader::SlotOf(int role) const {
  if (role == kCsvNameColumn) return nameSlot_;
  if (role == kCsvTypeColumn) return typeSlot_;
  return slot_[static_cast<size_t>(role)];
}

std::string* CsvRowCells::Slot(size_t column) {
  const auto& known = header_.Known();
  if (column == 0) next_ = 0;
  while (next_ < known.size() && known[next_].column < column) ++next_;
  return next_ < known.size() && known[next_].column == column ? &cells_[next_] : nullptr;
}

CsvRowReader::CsvRowReader(const CsvHeader& header, bool decimalComma, double pe)
    : header_(header), decimalComma_(decimalComma), pe_(pe) {
  for (int t = 0; t < kShapeTypeCount; ++t) typeNames_[t] = LowerAscii(ShapeTypeName(t));
}

std::optional<TSeccion> CsvRowReader::Read(const CsvRowCells& cells, size_t cellCount,
                                           std::string& reason) const {
  TSeccion s;
  s.SetNombre(Cp1252Cell(SpreadsheetPlainText(At(cells, header_.SlotOf(kCsvNameColumn), cellCount))));
  const std::string_view typeCell = At(cells, header_.SlotOf(kCsvTypeColumn), cellCount);
  const auto tipo = Type(typeCell);
  if (!tipo) {
    reason = Filled(Number(StringId::kCsvNotAType), {Quoted(TrimBlanks(typeCell))});
    return std::nullopt;
  }
  s.Tipo = *tipo;
  const auto label = [&](int role) {
    const size_t slot = header_.SlotOf(role);
    return slot == SIZE_MAX ? std::string(kShownFields[static_cast<size_t>(role)].name)
                            : header_.Known()[slot].label;
  };
  const int used = s.Tipo == kGenerica ? 0 : UsedDimensions(s.Tipo);
  std::array<bool, kShownFieldCount> missing{};
  for (int k = 0; k < kShownFieldCount; ++k) {
    const auto value = Cell(cells, cellCount, k);
    if (!value) {
      reason = Filled(Number(StringId::kCsvNotANumber), {label(k)});
      return std::nullopt;
    }
    if (*value) {
      s.*kShownFields[k].field = **value;
    } else {
      missing[k] = true;
      // A dimension the shape needs; a radius left out is 0, a sharp corner
      // (tables written before the radii have no column for it).
      if (k < used && RadiusNameId(s.Tipo, k) == 0) {
        reason = Filled(Number(StringId::kCsvMissingDimension), {label(k)});
        return std::nullopt;
      }
    }
  }
  const auto yG = Cell(cells, cellCount, kCsvYGColumn), zG = Cell(cells, cellCount, kCsvZGColumn);
  if (!yG || !zG) {
    reason = Filled(Number(StringId::kCsvNotANumber), {header_.Known()[header_.SlotOf(yG ? kCsvZGColumn : kCsvYGColumn)].label});
    return std::nullopt;
  }
  if (*yG && *zG) {
    s.yG = **yG;
    s.zG = **zG;
  } else {
    CalcularCentro(s);
  }
  bool anyMissing = false;
  for (int k = 8; k < kShownFieldCount; ++k) anyMissing = anyMissing || missing[k];
  if (anyMissing) {
    TSeccion computed = s;
    CalcularTerminos(computed, pe_);
    for (int k = 8; k < kShownFieldCount; ++k)
      if (missing[k]) s.*kShownFields[k].field = computed.*kShownFields[k].field;
  }
  return s;
}

// A cell of the row; empty past the end of a short row.
std::string_view CsvRowReader::At(const CsvRowCells& cells, size_t slot, size_t cellCount) const {
  if (slot == SIZE_MAX || header_.Known()[slot].column >= cellCount) return {};
  return cells[slot];
}

std::optional<int32_t> CsvRowReader::Type(std::string_view cell) const {
  const std::string_view text = TrimBlanks(cell);
  if (text.empty()) return std::nullopt;
  if (text.size() <= 2 && text.find_first_not_of("0123456789") == std::string_view::npos) {
    const int code = std::stoi(std::string(text));
    if (code < kShapeTypeCount) return code;
    return std::nullopt;
  }
  const std::string name = LowerAscii(Cp1252Cell(text));
  for (int t = 0; t < kShapeTypeCount; ++t)
    if (name == typeNames_[t]) return t;
  return std::nullopt;
}

std::optional<std::optional<double>> CsvRowReader::Cell(const CsvRowCells& cells, size_t cellCount,
                                                        int role) const {
  const size_t slot = header_.SlotOf(role);
  if (slot == SIZE_MAX) return std::optional<double>();
  std::string text(TrimBlanks(At(cells, slot, cellCount)));
  if (text.empty()) return std::optional<double>();
  if (decimalComma_) {
    const size_t comma = text.find(',');
    if (text.find('.') != std::string::npos ||
        (comma != std::string::npos && text.find(',', comma + 1) != std::string::npos))
      return std::nullopt;
    if (comma != std::string::npos) text[comma] = '.';
  }
  const auto value = ReadShownText(text, header_.Known()[slot].unit);
  if (!value) return std::nullopt;
  return std::optional<double>(*value);
}

}  // namespace zq
