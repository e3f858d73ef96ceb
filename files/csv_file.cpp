// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/csv_file.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "files/csv_fields.h"
#include "files/csv_table.h"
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
#include "platform/spreadsheet_text.h"
#include "resources/string_table.h"

namespace zq {
namespace {

constexpr std::string_view kEol = "\r\n";
// Numbers plain where spreadsheets would keep only three digits of them.
constexpr NumberForm kForm = NumberForm::kForSpreadsheets;

std::string HeaderText(std::string_view name, std::string_view unit) {
  return std::string(name) + " (" + std::string(unit) + ")";
}

// The type as written: its name, or its code where it has none.
std::string TypeText(int32_t tipo) {
  const std::string name = ShapeTypeName(tipo);
  return name.empty() ? std::to_string(tipo) : Cp1252ToUtf8(name);
}

constexpr size_t kMaxNamedLines = 20;  // line numbers listed in the message

// The chosen columns a table adds: the classes and resistances. Every
// property is among the file's own columns already (and yG, zG there are the
// stored centroid, which a second column of the same name would contradict).
ExtraColumnChoice DerivedColumns(const ExtraColumnChoice* extra) {
  ExtraColumnChoice derived;
  if (!extra) return derived;
  derived.check = extra->check;
  for (int column : extra->columns)
    if (column >= 0 && column < kExtraColumnCount &&
        ExtraColumns()[static_cast<size_t>(column)].kind != ExtraColumnKind::kProperty)
      derived.columns.push_back(column);
  return derived;
}

// One skipped line and why.
struct SkippedRow {
  size_t line;
  std::string reason;  // UTF-8
};

// The file name and the skipped lines with their reasons as the message
// names them: "/d/t.csv (línea 3: «a (cm)» no es un número; línea 5: ...)".
std::string SkippedRowsText(const std::string& fileName, const std::vector<SkippedRow>& rows) {
  std::string list;
  for (size_t i = 0; i < rows.size() && i < kMaxNamedLines; ++i) {
    std::string line = Cp1252ToUtf8(StringById(StringId::kCsvLineReason));
    const size_t first = line.find("%s");
    if (first != std::string::npos) line.replace(first, 2, std::to_string(rows[i].line));
    const size_t second = line.find("%s");
    if (second != std::string::npos) line.replace(second, 2, rows[i].reason);
    list += (i ? "; " : "") + line;
  }
  if (rows.size() > kMaxNamedLines) list += "...";
  return fileName + " (" + list + ")";
}

// Finds the separator: the first of "," and ";" with which the header names
// "Nombre" and "Tipo". A header of quoted cells split at the wrong one is
// malformed, and the other is tried.
std::optional<char> FindSeparator(std::string_view bytes, CsvHeader& header) {
  for (char candidate : {',', ';'}) {
    CsvSplitter splitter(bytes, candidate);
    CsvRecord record;
    CsvHeader read;
    if (!splitter.Next(record, read) || record.malformed) continue;
    if (read.HasNameAndType()) {
      header = std::move(read);
      return candidate;
    }
  }
  return std::nullopt;
}

// Whether a number cell of the file holds a ",": the file then writes a
// decimal comma. Decided for the whole file, so that "1.500" is never read
// once as 1.5 and once as 1500.
bool UsesDecimalComma(std::string_view bytes, char separator, const CsvHeader& header) {
  CsvSplitter splitter(bytes, separator);
  CsvRecord record;
  CsvRowCells cells(header);
  splitter.Next(record, cells);  // the header
  while (splitter.Next(record, cells)) {
    for (size_t slot = 0; slot < header.Known().size(); ++slot) {
      if (header.Known()[slot].role >= 0 && header.Known()[slot].column < record.cells &&
          cells[slot].find(',') != std::string::npos)
        return true;
    }
  }
  return false;
}

}  // namespace

CsvDialect CsvDialectOfLocale(std::string_view localeName) {
  // Languages whose numbers take a decimal comma; the Spanish of the
  // Americas that writes a point is told apart by its country.
  static constexpr std::string_view kCommaLanguages[] = {
      "bg", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fr", "gl", "hr", "hu", "id", "it", "lt",
      "lv", "nb", "nl", "nn", "no", "pl", "pt", "ro", "ru", "sk", "sl", "sr", "sv", "tr", "uk", "vi"};
  static constexpr std::string_view kPointCountries[] = {"es_MX", "es_US", "es_PR", "es_DO", "es_GT",
                                                         "es_HN", "es_NI", "es_PA", "es_SV"};
  const std::string_view language = localeName.substr(0, localeName.find_first_of("_.@"));
  for (std::string_view country : kPointCountries)
    if (localeName.substr(0, country.size()) == country) return CsvDialect::kComma;
  for (std::string_view comma : kCommaLanguages)
    if (language == comma) return CsvDialect::kSemicolon;
  return CsvDialect::kComma;
}

std::optional<size_t> FirstSectionCsvCannotHold(const TSerie& serie) {
  for (size_t i = 0; i < serie.Secciones.Count(); ++i) {
    const int32_t tipo = serie.Secciones[i].Tipo;
    if (tipo < 0 || tipo >= kShapeTypeCount) return i;
  }
  return std::nullopt;
}

std::string FormatCsvFile(const TSerie& serie, UnitSystem units, CsvDialect dialect,
                          const ExtraColumnChoice* extra) {
  const bool semicolon = dialect == CsvDialect::kSemicolon;
  const char separator = semicolon ? ';' : ',';
  const char point = semicolon ? ',' : '.';
  const auto& properties = PropertyFields();
  std::array<ShownUnit, kPropertyCount> propertyUnits;
  std::array<std::string, kPropertyCount> propertyUnitNames;
  for (int i = 0; i < kPropertyCount; ++i) {
    const PropertyUnitText unit = UnitOfProperty(properties[i].quantity, units);
    propertyUnitNames[i] = unit.unit;
    propertyUnits[i] = ShownUnit{"", unit.shownPerStored, 1 / unit.shownPerStored};
  }

  std::string out;
  out.reserve(1024 + serie.Secciones.Count() * 400);
  if (semicolon) out += "\xEF\xBB\xBF";
  out += Cp1252ToUtf8(StringById(StringId::kColumnName));  // "Nombre"
  out += separator;
  out += Cp1252ToUtf8(StringById(StringId::kColumnType));  // "Tipo"
  for (const ShownField& f : kShownFields) {
    out += separator;
    out += HeaderText(f.name, UnitFor(f.quantity, units).name);
  }
  for (int i = 0; i < kPropertyCount; ++i) {
    out += separator;
    AppendCsvField(out, HeaderText(properties[i].key, propertyUnitNames[i]), separator);
  }
  const ExtraColumnChoice derived = DerivedColumns(extra);
  for (int column : derived.columns) {
    out += separator;
    const Quantity q = ExtraColumns()[static_cast<size_t>(column)].quantity;
    const std::string name = Cp1252ToUtf8(ExtraColumnName(column));
    AppendCsvField(out, q == Quantity::kPlain ? name : HeaderText(name, UnitFor(q, units).name), separator);
  }
  out += kEol;

  const ShownUnit length = UnitFor(Quantity::kLength, units);
  for (const TSeccion& s : serie.Secciones) {
    AppendCsvField(out, SpreadsheetSafeText(Cp1252ToUtf8(s.NombreText())), separator);
    out += separator;
    AppendCsvField(out, TypeText(s.Tipo), separator);
    for (const ShownField& f : kShownFields) {
      out += separator;
      out += ShownText(s.*f.field, UnitFor(f.quantity, units), point, kForm);
    }
    // The stored centroid, which a reader takes back; the rest is computed.
    out += separator;
    out += ShownText(s.yG, length, point, kForm);
    out += separator;
    out += ShownText(s.zG, length, point, kForm);
    const auto computed = ComputeSectionProperties(s);
    for (int i = 2; i < kPropertyCount; ++i) {
      out += separator;
      const auto value = computed ? PropertyValue(*computed, i) : std::nullopt;
      if (value) out += ShownText(*value, propertyUnits[i], point, kForm);
    }
    if (!derived.columns.empty()) {
      const std::vector<ExtraValue> values = ExtraValues(s, serie.Material, derived);
      for (size_t i = 0; i < values.size(); ++i) {
        out += separator;
        const Quantity q = ExtraColumns()[static_cast<size_t>(derived.columns[i])].quantity;
        if (values[i].value) out += ShownText(*values[i].value, UnitFor(q, units), point);
      }
    }
    out += kEol;
  }
  return out;
}

ReadOutcome ParseCsvFile(std::string_view bytes, SeriesDocument& doc, ReadPurpose purpose,
                         const std::string& fileName, FileReport& report) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);  // a byte-order mark

  CsvHeader header;
  const auto separator = FindSeparator(bytes, header);
  if (!separator || header.Refused()) return report.Fail(MessageId::kUnknownFormat);

  CsvRowReader rows(header, UsesDecimalComma(bytes, *separator, header), doc.Serie.Material.Pe);
  CsvSplitter splitter(bytes, *separator);
  CsvRecord record;
  CsvRowCells cells(header);
  splitter.Next(record, cells);  // the header
  std::vector<TSeccion> read;
  std::vector<SkippedRow> skipped;
  std::string reason;
  while (splitter.Next(record, cells)) {
    if (record.blank && !record.malformed) continue;
    std::optional<TSeccion> s;
    if (record.malformed)
      reason = Cp1252ToUtf8(StringById(StringId::kCsvOpenQuote));
    else if (!record.terminated)
      reason = Cp1252ToUtf8(StringById(StringId::kCsvEndsInRow));
    else if (record.cells > header.Count())
      reason = Cp1252ToUtf8(StringById(StringId::kCsvTooManyCells));
    else
      s = rows.Read(cells, record.cells, reason);
    if (s)
      read.push_back(*s);
    else if (skipped.size() <= kMaxNamedLines)
      skipped.push_back({record.line, reason});
  }

  if (!skipped.empty()) {
    report.Note(MessageId::kTableRowsSkipped, SkippedRowsText(fileName, skipped));
    for (const SkippedRow& row : skipped) report.skippedLines.push_back(row.line);
    // An import takes all of a file or nothing of it.
    if (purpose == ReadPurpose::kImport) return report.outcome = ReadOutcome::kDamaged;
  }
  TSerie& serie = doc.Serie;
  if (serie.Secciones.Empty() && !read.empty()) serie.Tipo = read.front().Tipo;
  serie.Secciones.Reserve(serie.Secciones.Count() + read.size());
  for (const TSeccion& s : read) serie.Secciones.Append(s);
  return report.outcome = skipped.empty() ? ReadOutcome::kOk : ReadOutcome::kDamaged;
}

ReadOutcome ReadCsvFile(SeriesDocument& doc, const std::string& fileName, ReadPurpose purpose,
                        FileReport& report) {
  return ReadFromFile(fileName, report, [&](ByteSource& source) {
    std::string bytes;
    if (source.Bound() <= kMaxCsvBytes) source.ReadRest(bytes);
    if (source.Bound() > kMaxCsvBytes || bytes.size() > kMaxCsvBytes)
      return report.Fail(MessageId::kOutOfMemory, fileName);
    return ParseCsvFile(bytes, doc, purpose, fileName, report);
  });
}

bool WriteCsvFile(const SeriesDocument& doc, const std::string& fileName, FileReport& report, UnitSystem units,
                  CsvDialect dialect, const ExtraColumnChoice* extra) {
  if (const auto at = FirstSectionCsvCannotHold(doc.Serie)) {
    const TSeccion& s = doc.Serie.Secciones[*at];
    std::string text = Cp1252ToUtf8(StringById(StringId::kCsvTypeNotKept));
    for (const std::string& argument :
         {fileName, Cp1252ToUtf8(MaskControls(s.NombreText())), std::to_string(s.Tipo)}) {
      const size_t pos = text.find("%s");
      if (pos != std::string::npos) text.replace(pos, 2, argument);
    }
    report.Note(MessageId::kCannotWrite, text);
    return false;
  }
  return WriteToFile(fileName, report, [&](std::FILE* f) {
    const std::string bytes = FormatCsvFile(doc.Serie, units, dialect, extra);
    return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  });
}

}  // namespace zq
