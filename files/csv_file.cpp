// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/csv_file.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "files/csv_fields.h"
#include "files/csv_units.h"
#include "files/decimal_text.h"
#include "files/file_io.h"
#include "model/section_properties.h"
#include "model/shown_fields.h"
#include "model/shown_number.h"
#include "platform/ascii_text.h"
#include "platform/cp1252.h"
#include "platform/file_names.h"
#include "platform/messages.h"
#include "resources/string_table.h"

namespace zq {
namespace {

constexpr std::string_view kEol = "\r\n";

std::string HeaderText(std::string_view name, std::string_view unit) {
  return std::string(name) + " (" + std::string(unit) + ")";
}

// The type as written: its name, or its code where it has none.
std::string TypeText(int32_t tipo) {
  const std::string name = ShapeTypeName(tipo);
  return name.empty() ? std::to_string(tipo) : Cp1252ToUtf8(name);
}

void AppendReadBack(std::string& out, double stored, const ShownUnit& unit) {
  out += ShownText(stored, unit);
}

void AppendField(std::string& out, std::string_view text) { AppendCsvField(out, text, ','); }

// What a column of the table holds.
enum ColumnRole : int {
  kIgnored = -1,
  kNameColumn = -2,
  kTypeColumn = -3,
  // 0..17: the shown fields in their order; then the centroid.
  kYGColumn = kShownFieldCount,
  kZGColumn = kShownFieldCount + 1,
  kRoleCount = kShownFieldCount + 2,
};

struct Column {
  int role = kIgnored;
  ShownUnit unit{"", 1, 1};
};

// The columns a header names. Nothing when it lacks "Nombre" or "Tipo";
// refused (set) when it names a column twice or a known number in a unit
// that is not known.
struct Header {
  std::vector<Column> columns;
  std::array<size_t, kRoleCount> at{};  // the column of each number role, or SIZE_MAX
  size_t nameAt = SIZE_MAX, typeAt = SIZE_MAX;
  bool refused = false;
};

Header ReadHeader(const std::vector<std::string>& cells, size_t count) {
  Header h;
  h.at.fill(SIZE_MAX);
  h.columns.resize(count);
  for (size_t i = 0; i < count; ++i) {
    std::string_view text = TrimBlanks(cells[i]);
    std::string_view name = text, unit;
    bool hasUnit = false;
    const size_t open = text.rfind('(');
    if (!text.empty() && text.back() == ')' && open != std::string_view::npos) {
      name = TrimBlanks(text.substr(0, open));
      unit = TrimBlanks(text.substr(open + 1, text.size() - open - 2));
      hasUnit = true;
    }
    Column& column = h.columns[i];
    size_t* slot = nullptr;
    if (!hasUnit && EqualsIgnoringCase(name, "Nombre")) {
      column.role = kNameColumn;
      slot = &h.nameAt;
    } else if (!hasUnit && EqualsIgnoringCase(name, "Tipo")) {
      column.role = kTypeColumn;
      slot = &h.typeAt;
    } else {
      std::optional<Quantity> quantity;
      for (int k = 0; k < kShownFieldCount; ++k) {
        if (name == kShownFields[k].name) {
          column.role = k;
          quantity = kShownFields[k].quantity;
        }
      }
      if (name == "yG" || name == "zG") {
        column.role = name == "yG" ? kYGColumn : kZGColumn;
        quantity = Quantity::kLength;
      }
      if (!quantity) continue;
      const auto known = KnownUnit(*quantity, unit);
      if (!hasUnit || !known) {
        h.refused = true;
        continue;
      }
      column.unit = *known;
      slot = &h.at[column.role];
    }
    if (*slot != SIZE_MAX) h.refused = true;
    *slot = i;
  }
  return h;
}

// A cell's text in Windows-1252: converted from UTF-8, or taken as it is
// where it is no UTF-8 (a table saved by a spreadsheet in the code page).
// Decided cell by cell, so that one stray byte changes no other cell.
std::string Cp1252Cell(std::string_view cell) {
  return IsUtf8(cell) ? Utf8ToCp1252(cell) : std::string(cell);
}

// How the rows of one file are read.
class RowReader {
 public:
  RowReader(const Header& header, bool decimalComma, double pe)
      : header_(header), decimalComma_(decimalComma), pe_(pe) {
    for (int t = 0; t < kShapeTypeCount; ++t) typeNames_[t] = LowerAscii(ShapeTypeName(t));
  }

  // The section of a row's cells; nothing when the row cannot be read.
  std::optional<TSeccion> Read(const std::vector<std::string>& cells, size_t cellCount) {
    cellCount_ = cellCount;
    TSeccion s;
    const std::string_view name = At(cells, header_.nameAt);
    s.SetNombre(Cp1252Cell(name));
    const auto tipo = Type(At(cells, header_.typeAt));
    if (!tipo) return std::nullopt;
    s.Tipo = *tipo;
    const int used = s.Tipo == kGenerica ? 0 : UsedDimensions(s.Tipo);
    std::array<bool, kShownFieldCount> missing{};
    for (int k = 0; k < kShownFieldCount; ++k) {
      const auto value = Cell(cells, k);
      if (!value) return std::nullopt;
      if (*value) {
        s.*kShownFields[k].field = **value;
      } else {
        missing[k] = true;
        if (k < used) return std::nullopt;  // a dimension the shape needs
      }
    }
    const auto yG = Cell(cells, kYGColumn), zG = Cell(cells, kZGColumn);
    if (!yG || !zG) return std::nullopt;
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

 private:
  // A cell of the row; empty past the end of a short row.
  std::string_view At(const std::vector<std::string>& cells, size_t at) const {
    return at < cellCount_ ? std::string_view(cells[at]) : std::string_view();
  }

  std::optional<int32_t> Type(std::string_view cell) const {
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

  // The stored value of a number role: nothing for a cell that is no
  // number; an empty optional inside for a missing column or an empty cell.
  std::optional<std::optional<double>> Cell(const std::vector<std::string>& cells, int role) const {
    const size_t at = header_.at[role];
    if (at == SIZE_MAX) return std::optional<double>();
    std::string text(TrimBlanks(At(cells, at)));
    if (text.empty()) return std::optional<double>();
    if (decimalComma_) {
      const size_t comma = text.find(',');
      if (text.find('.') != std::string::npos ||
          (comma != std::string::npos && text.find(',', comma + 1) != std::string::npos))
        return std::nullopt;
      if (comma != std::string::npos) text[comma] = '.';
    }
    const auto value = ReadShownText(text, header_.columns[at].unit);
    if (!value) return std::nullopt;
    return std::optional<double>(*value);
  }

 private:
  const Header& header_;
  size_t cellCount_ = 0;  // cells of the row being read
  bool decimalComma_;
  double pe_;
  std::array<std::string, kShapeTypeCount> typeNames_;
};

constexpr size_t kMaxNamedLines = 20;  // line numbers listed in the message

// The file name and the skipped lines as the message names them.
std::string SkippedRowsText(const std::string& fileName, const std::vector<size_t>& lines) {
  std::string list;
  for (size_t i = 0; i < lines.size() && i < kMaxNamedLines; ++i)
    list += (i ? ", " : "") + std::to_string(lines[i]);
  if (lines.size() > kMaxNamedLines) list += "...";
  std::string text = Cp1252ToUtf8(StringById(15370));
  const size_t first = text.find("%s");
  if (first != std::string::npos) text.replace(first, 2, fileName);
  const size_t second = text.find("%s", first == std::string::npos ? 0 : first + fileName.size());
  if (second != std::string::npos) text.replace(second, 2, list);
  return text;
}

}  // namespace

std::string FormatCsvFile(const TSerie& serie, UnitSystem units) {
  const auto& properties = PropertyFields();
  std::array<PropertyUnitText, kPropertyCount> propertyUnits;
  for (int i = 0; i < kPropertyCount; ++i) propertyUnits[i] = UnitOfProperty(properties[i].unit, units);

  std::string out;
  out.reserve(1024 + serie.Secciones.Count() * 400);
  out += Cp1252ToUtf8(StringById(15060));  // "Nombre"
  out += ',';
  out += Cp1252ToUtf8(StringById(15083));  // "Tipo"
  for (const ShownField& f : kShownFields) {
    out += ',';
    out += HeaderText(f.name, UnitFor(f.quantity, units).name);
  }
  for (int i = 0; i < kPropertyCount; ++i) {
    out += ',';
    out += HeaderText(properties[i].key, propertyUnits[i].unit);
  }
  out += kEol;

  const ShownUnit length = UnitFor(Quantity::kLength, units);
  for (const TSeccion& s : serie.Secciones) {
    AppendField(out, Cp1252ToUtf8(s.NombreText()));
    out += ',';
    AppendField(out, TypeText(s.Tipo));
    for (const ShownField& f : kShownFields) {
      out += ',';
      AppendReadBack(out, s.*f.field, UnitFor(f.quantity, units));
    }
    // The stored centroid, which a reader takes back; the rest is computed.
    out += ',';
    AppendReadBack(out, s.yG, length);
    out += ',';
    AppendReadBack(out, s.zG, length);
    const auto computed = ComputeSectionProperties(s);
    for (int i = 2; i < kPropertyCount; ++i) {
      out += ',';
      const auto value = computed ? PropertyValue(*computed, i) : std::nullopt;
      if (value) out += ShortestText(*value * propertyUnits[i].shownPerStored);
    }
    out += kEol;
  }
  return out;
}

ReadOutcome ParseCsvFile(std::string_view bytes, SeriesDocument& doc, ReadPurpose purpose,
                         const std::string& fileName) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);  // a byte-order mark

  // The separator is the one with which the header names its columns.
  std::vector<std::string> cells;
  CsvRecord record;
  Header header;
  char separator = 0;
  for (char candidate : {',', ';'}) {
    CsvSplitter splitter(bytes, candidate);
    cells.clear();
    if (!splitter.Next(record, cells, nullptr) || record.malformed) break;
    header = ReadHeader(cells, record.cells);
    if (header.nameAt != SIZE_MAX && header.typeAt != SIZE_MAX) {
      separator = candidate;
      break;
    }
  }
  if (!separator || header.refused) {
    MessageById(MessageId::kUnknownFormat, {}, kFlagsFileError);
    return ReadOutcome::kFailed;
  }

  std::vector<char> keep(header.columns.size());
  for (size_t i = 0; i < keep.size(); ++i) keep[i] = header.columns[i].role != kIgnored;
  cells.assign(header.columns.size(), std::string());

  // With ";" between the cells a "," can only be a decimal comma; whether the
  // file uses one is decided for the whole file, so that "1.500" is never
  // read once as 1.5 and once as 1500.
  bool decimalComma = false;
  if (separator == ';') {
    CsvSplitter splitter(bytes, separator);
    splitter.Next(record, cells, &keep);
    while (!decimalComma && splitter.Next(record, cells, &keep)) {
      for (size_t i = 0; i < keep.size() && i < record.cells; ++i)
        if (header.columns[i].role >= 0 && cells[i].find(',') != std::string::npos) decimalComma = true;
    }
  }

  RowReader rows(header, decimalComma, doc.Serie.Material.Pe);
  CsvSplitter splitter(bytes, separator);
  splitter.Next(record, cells, &keep);  // the header
  std::vector<TSeccion> read;
  std::vector<size_t> skipped;
  while (splitter.Next(record, cells, &keep)) {
    if (record.blank && !record.malformed) continue;
    std::optional<TSeccion> s;
    if (!record.malformed && record.terminated && record.cells <= header.columns.size()) {
      s = rows.Read(cells, record.cells);
    }
    if (s)
      read.push_back(*s);
    else
      skipped.push_back(record.line);
  }

  if (!skipped.empty()) {
    MessageById(MessageId::kTableRowsSkipped, SkippedRowsText(fileName, skipped), kFlagsFileError);
    // An import takes all of a file or nothing of it.
    if (purpose == ReadPurpose::kImport) return ReadOutcome::kDamaged;
  }
  TSerie& serie = doc.Serie;
  if (serie.Secciones.Empty() && !read.empty()) serie.Tipo = read.front().Tipo;
  serie.Secciones.Reserve(serie.Secciones.Count() + read.size());
  for (const TSeccion& s : read) serie.Secciones.Append(s);
  return skipped.empty() ? ReadOutcome::kOk : ReadOutcome::kDamaged;
}

ReadOutcome ReadCsvFile(SeriesDocument& doc, const std::string& fileName, ReadPurpose purpose) {
  return ReadFromFile(fileName, [&](ByteSource& source) {
    std::string bytes;
    if (source.Bound() <= kMaxCsvBytes) source.ReadRest(bytes);
    if (source.Bound() > kMaxCsvBytes || bytes.size() > kMaxCsvBytes) {
      MessageById(MessageId::kOutOfMemory, fileName, kFlagsFileError);
      return ReadOutcome::kFailed;
    }
    return ParseCsvFile(bytes, doc, purpose, fileName);
  });
}

bool WriteCsvFile(const SeriesDocument& doc, const std::string& fileName, UnitSystem units) {
  return WriteToFile(fileName, [&](std::FILE* f) {
    const std::string bytes = FormatCsvFile(doc.Serie, units);
    return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  });
}

}  // namespace zq
