// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/csv_file.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "files/file_io.h"
#include "model/filleted_sections.h"
#include "model/section_properties.h"
#include "model/shown_fields.h"
#include "model/shown_number.h"
#include "platform/c_numbers.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "resources/string_table.h"

namespace zq {
namespace {

constexpr std::string_view kEol = "\r\n";

// A field as RFC 4180 writes it: quoted, with quotes doubled, when it holds
// a separator, a quote or a line end; also when it starts or ends with a
// blank, which a reader would otherwise drop.
void AppendField(std::string& out, std::string_view text) {
  const bool blankEdge = !text.empty() && (text.front() == ' ' || text.front() == '\t' ||
                                           text.back() == ' ' || text.back() == '\t');
  if (!blankEdge && text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// The unit a property is written in and the factor to it.
struct PropertyUnitText {
  std::string unit;
  double shownPerStored;
};

PropertyUnitText UnitOfProperty(PropertyUnit unit, UnitSystem units) {
  const auto of = [units](Quantity q) {
    const ShownUnit u = UnitFor(q, units);
    return PropertyUnitText{std::string(u.name), u.shownPerStored};
  };
  switch (unit) {
    case PropertyUnit::kLength: return of(Quantity::kLength);
    case PropertyUnit::kModulus: return of(Quantity::kModulus);
    case PropertyUnit::kInertia: return of(Quantity::kInertia);
    case PropertyUnit::kWarping: return {"cm6", ShownPropertyValue(1, PropertyUnit::kWarping)};
    case PropertyUnit::kAngle: return {"\u00B0", ShownPropertyValue(1, PropertyUnit::kAngle)};
  }
  return {"", 1};
}

std::string HeaderText(std::string_view name, std::string_view unit) {
  return std::string(name) + " (" + std::string(unit) + ")";
}

// The type as written: its name, or its code where it has none.
std::string TypeText(int32_t tipo) {
  const std::string name = ShapeTypeName(tipo);
  return name.empty() ? std::to_string(tipo) : Cp1252ToUtf8(name);
}

// A number with this many significant digits is read as the exact decimal it
// writes; a shorter one as typed into the section page (shown x factor).
constexpr int kExactDigits = 17;

// The power of ten a unit's factor is (100 for cm: 2); nothing for a factor
// that is none. Every unit of a section's numbers is one.
std::optional<int> PowerOfTen(double shownPerStored) {
  double power = 1;
  for (int k = 0; k <= 15; ++k, power *= 10)
    if (power == shownPerStored) return k;
  return std::nullopt;
}

// The significant digits of a number's text: those of the mantissa from the
// first one that is not zero, trailing zeros included.
int SignificantDigits(std::string_view text) {
  int count = 0;
  for (char c : text) {
    if (c == 'e' || c == 'E') break;
    if (c >= '1' && c <= '9')
      ++count;
    else if (c == '0' && count > 0)
      ++count;
  }
  return count;
}

// The digits a number's text needs: its significant digits less the zeros
// that end them ("100" and "1.50" need 1 and 2).
int NeededDigits(std::string_view text) {
  int count = 0, zeros = 0;
  for (char c : text) {
    if (c == 'e' || c == 'E') break;
    if (c >= '1' && c <= '9') {
      count += zeros + 1;
      zeros = 0;
    } else if (c == '0' && count > 0) {
      ++zeros;
    }
  }
  return count;
}

// The stored value of a number's text in a unit; nothing when the text is
// not wholly one number.
std::optional<double> ReadShown(std::string_view text, const ShownUnit& unit) {
  double value = 0;
  if (text.empty() || ReadDecimal(text, value, /*specials=*/true) != text.size()) return std::nullopt;
  const auto power = PowerOfTen(unit.shownPerStored);
  if (!std::isfinite(value) || !power || SignificantDigits(text) < kExactDigits)
    return value * unit.storedPerShown;
  // The decimal itself moved by the power of ten, rounded once.
  std::string_view mantissa = text;
  long long exponent = 0;
  const size_t e = text.find_first_of("eE");
  if (e != std::string_view::npos) {
    mantissa = text.substr(0, e);
    std::string_view digits = text.substr(e + 1);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    if (r.ec != std::errc()) return value * unit.storedPerShown;
  }
  if (!mantissa.empty() && mantissa.front() == '+') mantissa.remove_prefix(1);
  const std::string shifted = std::string(mantissa) + "e" + std::to_string(exponent - *power);
  double stored = 0;
  if (ReadDecimal(shifted, stored) != shifted.size()) return value * unit.storedPerShown;
  return stored;
}

// The stored value's own shortest decimal moved by a power of ten and written
// with kExactDigits significant digits (zeros added), which ReadShown takes
// back exactly: plain where the point falls among or just before the
// digits, with an exponent otherwise. meaningful receives the digits before
// the zeros that were added.
std::string ExactText(double stored, int power, int& meaningful) {
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, stored, std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<size_t>(r.ptr - buffer));
  const size_t e = text.find('e');
  const bool negative = text.front() == '-';
  std::string digits;
  for (char c : text.substr(0, e))
    if (c >= '0' && c <= '9') digits += c;
  meaningful = static_cast<int>(digits.size());
  digits.append(static_cast<size_t>(kExactDigits) - digits.size(), '0');
  int exponent = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
  exponent += power;  // the value is d.ddd x 10^exponent
  std::string out = negative ? "-" : "";
  if (exponent >= 0 && exponent < kExactDigits - 1) {
    out += digits.substr(0, static_cast<size_t>(exponent) + 1) + "." +
           digits.substr(static_cast<size_t>(exponent) + 1);
  } else if (exponent < 0 && exponent >= -4) {
    out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else {
    out += digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exponent);
  }
  return out;
}

// The text of a stored value in a unit that ReadShown takes back to the same
// bits, whichever of the two ways needs fewer digits of its own: the
// shortest text that does so as typed, or ExactText. A value typed into the
// section page comes out as typed.
std::string ShownText(double stored, const ShownUnit& unit) {
  const std::string typed = ShortestText(ShownForReadBack(stored, unit.shownPerStored, unit.storedPerShown));
  const auto power = PowerOfTen(unit.shownPerStored);
  if (!std::isfinite(stored) || !power) return typed;
  int exactDigits = 0;
  std::string exact = ExactText(stored, *power, exactDigits);
  if (SignificantDigits(typed) < kExactDigits && NeededDigits(typed) <= exactDigits) {
    const auto back = ReadShown(typed, unit);
    if (back && std::bit_cast<uint64_t>(*back) == std::bit_cast<uint64_t>(stored)) return typed;
  }
  return exact;
}

void AppendReadBack(std::string& out, double stored, const ShownUnit& unit) {
  out += ShownText(stored, unit);
}

// One record of the table as the splitter met it.
struct CsvRecord {
  size_t line = 0;          // the line it starts on, from 1
  size_t cells = 0;         // how many cells it has
  bool terminated = false;  // ended by a line end, not by the end of the bytes
  bool malformed = false;   // a quote left open, or text after a closing quote
  bool blank = false;       // nothing but empty cells
};

// Splits the bytes into records of cells (RFC 4180, also with LF or CR line
// ends and blanks around the cells). Only the cells asked for are kept, so
// that a row of a million unknown columns costs no memory.
class CsvSplitter {
 public:
  CsvSplitter(std::string_view bytes, char separator) : bytes_(bytes), separator_(separator) {}

  // The next record into record; cells[i] receives cell i where keep[i] is
  // true (every cell, the vector growing, when keep is null). False at the end.
  bool Next(CsvRecord& record, std::vector<std::string>& cells, const std::vector<char>* keep) {
    const size_t n = bytes_.size();
    if (pos_ >= n) return false;
    record = CsvRecord();
    record.line = line_;
    size_t column = 0;
    bool anyText = false;
    size_t p = pos_;
    for (;;) {
      std::string* out = nullptr;
      if (!keep) {
        if (column >= cells.size()) cells.emplace_back();
        out = &cells[column];
      } else if (column < keep->size() && (*keep)[column]) {
        out = &cells[column];
      }
      if (out) out->clear();
      while (p < n && IsBlank(bytes_[p])) ++p;
      if (p < n && bytes_[p] == '"') {
        anyText = true;
        ++p;
        bool closed = false;
        while (p < n) {
          const char c = bytes_[p];
          if (c == '"') {
            if (p + 1 < n && bytes_[p + 1] == '"') {
              if (out) *out += '"';
              p += 2;
              continue;
            }
            ++p;
            closed = true;
            break;
          }
          if (c == '\n' || (c == '\r' && !(p + 1 < n && bytes_[p + 1] == '\n'))) ++line_;
          if (out) *out += c;
          ++p;
        }
        if (!closed) record.malformed = true;
        while (p < n && IsBlank(bytes_[p])) ++p;
        if (p < n && !IsFieldEnd(bytes_[p])) {
          record.malformed = true;
          while (p < n && bytes_[p] != '\r' && bytes_[p] != '\n') ++p;
        }
      } else {
        const size_t start = p;
        while (p < n && !IsFieldEnd(bytes_[p])) ++p;
        size_t end = p;
        while (end > start && IsBlank(bytes_[end - 1])) --end;
        if (end > start) anyText = true;
        if (out) out->assign(bytes_.substr(start, end - start));
      }
      ++column;
      if (p >= n) break;
      if (bytes_[p] == separator_) {
        ++p;
        continue;
      }
      p += bytes_[p] == '\r' && p + 1 < n && bytes_[p + 1] == '\n' ? 2 : 1;
      ++line_;
      record.terminated = true;
      break;
    }
    pos_ = p;
    record.cells = column;
    record.blank = !anyText;
    return true;
  }

 private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t'; }
  bool IsFieldEnd(char c) const { return c == separator_ || c == '\r' || c == '\n'; }

  std::string_view bytes_;
  char separator_;
  size_t pos_ = 0;
  size_t line_ = 1;
};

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

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view x, std::string_view y) {
  if (x.size() != y.size()) return false;
  for (size_t i = 0; i < x.size(); ++i)
    if (LowerAscii(x[i]) != LowerAscii(y[i])) return false;
  return true;
}

// A unit as headers write it, with the superscript digits of the list
// ("cm²" in UTF-8 or Windows-1252) read as plain digits.
std::string PlainUnit(std::string_view unit) {
  std::string plain;
  for (size_t i = 0; i < unit.size(); ++i) {
    const auto byte = static_cast<unsigned char>(unit[i]);
    if (byte == 0xC2 && i + 1 < unit.size() && (unit[i + 1] == '\xB2' || unit[i + 1] == '\xB3')) {
      continue;  // the lead byte of UTF-8 "²" or "³"; the next byte reads below
    }
    if (byte == 0xB2)
      plain += '2';
    else if (byte == 0xB3)
      plain += '3';
    else if (unit.substr(i, 3) == "\xE2\x81\xB4") {  // "⁴"
      plain += '4';
      i += 2;
    } else {
      plain += unit[i];
    }
  }
  return plain;
}

// A unit of a quantity named in a header, known in either system.
std::optional<ShownUnit> KnownUnit(Quantity quantity, std::string_view unit) {
  const std::string plain = PlainUnit(unit);
  for (UnitSystem system : {UnitSystem::kClassic, UnitSystem::kEurocode}) {
    const ShownUnit u = UnitFor(quantity, system);
    if (EqualsIgnoringCase(plain, u.name)) return u;
  }
  return std::nullopt;
}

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
    std::string_view text = Trim(cells[i]);
    std::string_view name = text, unit;
    bool hasUnit = false;
    const size_t open = text.rfind('(');
    if (!text.empty() && text.back() == ')' && open != std::string_view::npos) {
      name = Trim(text.substr(0, open));
      unit = Trim(text.substr(open + 1, text.size() - open - 2));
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

// Whether the bytes are UTF-8 (a lead byte followed by its continuation
// bytes; ASCII alone is UTF-8 too). Text saved as Windows-1252 with accents
// practically never is.
bool ValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    size_t extra = 0;
    if (c >= 0xC2 && c <= 0xDF)
      extra = 1;
    else if (c >= 0xE0 && c <= 0xEF)
      extra = 2;
    else if (c >= 0xF0 && c <= 0xF4)
      extra = 3;
    else if (c >= 0x80)
      return false;
    if (text.size() - i - 1 < extra) return false;
    for (size_t k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += 1 + extra;
  }
  return true;
}

// A cell's text in Windows-1252: converted from UTF-8, or taken as it is
// where it is no UTF-8 (a table saved by a spreadsheet in the code page).
// Decided cell by cell, so that one stray byte changes no other cell.
std::string Cp1252Cell(std::string_view cell) {
  return ValidUtf8(cell) ? Utf8ToCp1252(cell) : std::string(cell);
}

// How the rows of one file are read.
class RowReader {
 public:
  RowReader(const Header& header, bool decimalComma, double pe)
      : header_(header), decimalComma_(decimalComma), pe_(pe) {
    for (int t = 0; t < kShapeTypeCount; ++t) typeNames_[t] = Lower(ShapeTypeName(t));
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
        // A dimension the shape needs; a radius left out is 0, a sharp corner
        // (tables written before the radii have no column for it).
        if (k < used && RadiusNameId(s.Tipo, k) == 0) return std::nullopt;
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

  static std::string Lower(std::string text) {
    for (char& c : text) c = LowerAscii(c);
    return text;
  }

  std::optional<int32_t> Type(std::string_view cell) const {
    const std::string_view text = Trim(cell);
    if (text.empty()) return std::nullopt;
    if (text.size() <= 2 && text.find_first_not_of("0123456789") == std::string_view::npos) {
      const int code = std::stoi(std::string(text));
      if (code < kShapeTypeCount) return code;
      return std::nullopt;
    }
    const std::string name = Lower(Cp1252Cell(text));
    for (int t = 0; t < kShapeTypeCount; ++t)
      if (name == typeNames_[t]) return t;
    return std::nullopt;
  }

  // The stored value of a number role: nothing for a cell that is no
  // number; an empty optional inside for a missing column or an empty cell.
  std::optional<std::optional<double>> Cell(const std::vector<std::string>& cells, int role) const {
    const size_t at = header_.at[role];
    if (at == SIZE_MAX) return std::optional<double>();
    std::string text(Trim(At(cells, at)));
    if (text.empty()) return std::optional<double>();
    if (decimalComma_) {
      const size_t comma = text.find(',');
      if (text.find('.') != std::string::npos ||
          (comma != std::string::npos && text.find(',', comma + 1) != std::string::npos))
        return std::nullopt;
      if (comma != std::string::npos) text[comma] = '.';
    }
    const auto value = ReadShown(text, header_.columns[at].unit);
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
