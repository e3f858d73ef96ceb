// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/file_commands.h"

#include <cstdio>
#include <optional>
#include <span>
#include <string>

#include "cli/arguments.h"
#include "cli/document_io.h"
#include "cli/json_writer.h"
#include "cli/record_json.h"
#include "files/materials_library.h"
#include "files/series_files.h"
#include "model/cell_format.h"
#include "model/series_document.h"
#include "model/term_origin.h"
#include "model/unit_system.h"
#include "platform/c_numbers.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/regular_file.h"
#include "resources/string_table.h"

namespace zq::cli {
namespace {

constexpr std::string_view kShowUsage = "zenquil-cli show FILE [--units clasicas|eurocodigo] [--json]";
constexpr std::string_view kConvertUsage =
    "zenquil-cli convert IN OUT [--units clasicas|eurocodigo] [--csv-dialect coma|punto-y-coma] [--force]";
constexpr std::string_view kImportUsage =
    "zenquil-cli import BASE FROM... -o OUT [--units clasicas|eurocodigo] [--csv-dialect coma|punto-y-coma] "
    "[--force]";
constexpr std::string_view kRecalcUsage =
    "zenquil-cli recalc IN -o OUT [--units clasicas|eurocodigo] [--csv-dialect coma|punto-y-coma] [--force]";
constexpr std::string_view kMaterialsUsage =
    "zenquil-cli materials LIB.mvx [--units clasicas|eurocodigo] [--json]";

// Exit status of a command that only reads: a damaged file was still shown,
// but a script must not take it for a clean one.
int ReadStatus(ReadOutcome outcome) { return outcome == ReadOutcome::kOk ? kExitOk : kExitFailed; }

// Save As OUT at the end of a command that read the inputs. After a damaged
// read nothing is written, unless forced, and never over one of the inputs:
// what could be read is less than what they hold.
int SaveAfterReads(SeriesDocument& doc, const std::string& out, std::span<const std::string> inputs,
                   bool damaged, bool force, UnitSystem units, CsvDialect dialect) {
  if (damaged && !force) {
    std::fprintf(stderr,
                 "zenquil-cli: %s not written: a damaged file was read (--force writes what could be read)\n",
                 out.c_str());
    return kExitFailed;
  }
  if (damaged) {
    for (const std::string& in : inputs) {
      if (!SameFile(in, out)) continue;
      MessageById(MessageId::kCannotWrite, out, kFlagsFileError);
      std::fprintf(stderr,
                   "zenquil-cli: %s is one of the files read; a damaged read is never written over it\n",
                   out.c_str());
      return kExitFailed;
    }
  }
  if (SaveWithoutAsking(doc, out, units, dialect) != WriteOutcome::kOk) return kExitFailed;
  return damaged ? kExitFailed : kExitOk;
}

std::string Utf8(std::string_view cp1252) { return Cp1252ToUtf8(cp1252); }

void WriteMaterial(JsonWriter& json, const TMaterial& m) {
  json.BeginObject();
  json.Key("Nombre");
  json.Cp1252String(m.NombreText());
  json.Key("Tipo");
  json.Integer(m.Tipo);
  const std::pair<const char*, double> numbers[] = {{"E", m.E},   {"G", m.G},   {"Poisson", m.Poisson},
                                                    {"Pe", m.Pe}, {"at", m.at}, {"fk", m.fk},
                                                    {"ft", m.ft}, {"ff", m.ff}, {"fv", m.fv}};
  for (const auto& [key, value] : numbers) {
    json.Key(key);
    json.Number(value);
  }
  json.EndObject();
}

void PrintSeriesJson(const SeriesDocument& doc) {
  JsonWriter json(stdout);
  json.BeginObject();
  json.Key("title");
  json.String(doc.Caption);
  json.Key("Tipo");
  json.Integer(doc.Serie.Tipo);
  json.Key("CalculoAutomatico");
  json.Integer(doc.Serie.CalculoAutomatico ? 1 : 0);
  json.Key("Material");
  WriteMaterial(json, doc.Serie.Material);
  json.Key("Secciones");
  json.BeginArray();
  for (const TSeccion& s : doc.Serie.Secciones)
    WriteSeccion(json, s, /*withProperties=*/true, TermOriginKey(TermOrigin(s, doc.Serie.Material.Pe)));
  json.EndArray();
  json.EndObject();
}

// A name as a field of the plain table: every control character (TAB, line
// ends, escapes; also the C1 controls the code page's undefined bytes
// become) is shown as "?", so a name can neither split the table nor drive
// the terminal.
std::string PlainName(std::string_view cp1252) { return Utf8(MaskControls(cp1252)); }

// The series header, then the list's columns: headers and cell texts of the
// series window, tab-separated.
void PrintSeriesTable(const SeriesDocument& doc, UnitSystem units) {
  const TSerie& serie = doc.Serie;
  std::printf("Serie: %s\n", PlainName(doc.SeriesName()).c_str());
  std::printf("Tipo: %d %s\n", serie.Tipo, Utf8(ShapeTypeName(serie.Tipo)).c_str());
  std::printf("CalculoAutomatico: %d\n", serie.CalculoAutomatico ? 1 : 0);
  std::printf("Material: %s\n", PlainName(serie.Material.NombreText()).c_str());
  std::string row;
  for (int column = 0; column < kListColumns; ++column) {
    if (column > 0) row += '\t';
    row += Utf8(ColumnHeaderText(column, units));
  }
  // Where the terms come from, after the list's columns.
  row += "\t" + Utf8(StringById(StringId::kSheetTerms));
  std::printf("%s\n", row.c_str());
  for (const TSeccion& s : serie.Secciones) {
    row.clear();
    for (int column = 0; column < kListColumns; ++column) {
      if (column > 0) row += '\t';
      // Numbers in full: the list's 255-character cut is the list's own.
      const std::string text = CellText(s, column, units);
      row += kListColumnTable[column].kind == ListColumnKind::kValue ? text : PlainName(text);
    }
    row += '\t';
    row += TermOriginKey(TermOrigin(s, serie.Material.Pe));
    std::printf("%s\n", row.c_str());
  }
}

int RunShow(std::span<const std::string> args) {
  std::string error;
  const auto parsed = Arguments::Parse(args, {"--units"}, {"--json"}, &error);
  if (!parsed) return UsageError(kShowUsage, error);
  if (parsed->Positional().size() != 1) return UsageError(kShowUsage, "one FILE is needed");
  const auto units = UnitsArgument(*parsed, &error);
  if (!units) return UsageError(kShowUsage, error);
  SeriesDocument doc;
  const ReadOutcome opened = OpenSeries(doc, parsed->Positional()[0], CliQuestions());
  if (opened == ReadOutcome::kFailed) return kExitFailed;
  if (parsed->Has("--json"))
    PrintSeriesJson(doc);
  else
    PrintSeriesTable(doc, *units);
  return ReadStatus(opened);
}

int RunConvert(std::span<const std::string> args) {
  std::string error;
  const auto parsed = Arguments::Parse(args, {"--units", "--csv-dialect"}, {"--force"}, &error);
  if (!parsed) return UsageError(kConvertUsage, error);
  const auto& files = parsed->Positional();
  if (files.size() != 2) return UsageError(kConvertUsage, "IN and OUT are needed");
  const auto units = UnitsArgument(*parsed, &error);  // the units of a CSV OUT
  if (!units) return UsageError(kConvertUsage, error);
  const auto dialect = CsvDialectArgument(*parsed, &error);  // the dialect of a CSV OUT
  if (!dialect) return UsageError(kConvertUsage, error);
  SeriesDocument doc;
  const ReadOutcome opened = OpenSeries(doc, files[0], CliQuestions());
  if (opened == ReadOutcome::kFailed) return kExitFailed;
  return SaveAfterReads(doc, files[1], std::span(files).first(1), opened == ReadOutcome::kDamaged,
                        parsed->Has("--force"), *units, *dialect);
}

int RunImport(std::span<const std::string> args) {
  std::string error;
  const auto parsed = Arguments::Parse(args, {"-o", "--units", "--csv-dialect"}, {"--force"}, &error);
  if (!parsed) return UsageError(kImportUsage, error);
  const auto out = parsed->Value("-o");
  if (!out) return UsageError(kImportUsage, "-o OUT is missing");
  const auto& files = parsed->Positional();
  if (files.size() < 2) return UsageError(kImportUsage, "BASE and at least one FROM are needed");
  const auto units = UnitsArgument(*parsed, &error);  // the units of a CSV OUT
  if (!units) return UsageError(kImportUsage, error);
  const auto dialect = CsvDialectArgument(*parsed, &error);  // the dialect of a CSV OUT
  if (!dialect) return UsageError(kImportUsage, error);
  const bool force = parsed->Has("--force");
  SeriesDocument doc;
  const ReadOutcome opened = OpenSeries(doc, files[0], CliQuestions());
  if (opened == ReadOutcome::kFailed) return kExitFailed;
  bool damaged = opened == ReadOutcome::kDamaged;
  // A file that cannot be read stops the run before anything is written; a
  // damaged one merges nothing and stops it too unless forced.
  for (size_t i = 1; i < files.size(); ++i) {
    const ReadOutcome merged = ImportSeries(doc, files[i]);
    if (merged == ReadOutcome::kFailed) return kExitFailed;
    damaged = damaged || merged == ReadOutcome::kDamaged;
    if (damaged && !force) break;
  }
  return SaveAfterReads(doc, *out, files, damaged, force, *units, *dialect);
}

int RunRecalc(std::span<const std::string> args) {
  std::string error;
  const auto parsed = Arguments::Parse(args, {"-o", "--units", "--csv-dialect"}, {"--force"}, &error);
  if (!parsed) return UsageError(kRecalcUsage, error);
  const auto out = parsed->Value("-o");
  if (!out) return UsageError(kRecalcUsage, "-o OUT is missing");
  const auto& files = parsed->Positional();
  if (files.size() != 1) return UsageError(kRecalcUsage, "one IN is needed");
  const auto units = UnitsArgument(*parsed, &error);  // the units of a CSV OUT
  if (!units) return UsageError(kRecalcUsage, error);
  const auto dialect = CsvDialectArgument(*parsed, &error);  // the dialect of a CSV OUT
  if (!dialect) return UsageError(kRecalcUsage, error);
  SeriesDocument doc;
  const ReadOutcome opened = OpenSeries(doc, files[0], CliQuestions());
  if (opened == ReadOutcome::kFailed) return kExitFailed;
  RecalculateSeries(doc);  // no question asked
  return SaveAfterReads(doc, *out, files, opened == ReadOutcome::kDamaged, parsed->Has("--force"), *units,
                        *dialect);
}

int RunMaterials(std::span<const std::string> args) {
  std::string error;
  const auto parsed = Arguments::Parse(args, {"--units"}, {"--json"}, &error);
  if (!parsed) return UsageError(kMaterialsUsage, error);
  if (parsed->Positional().size() != 1) return UsageError(kMaterialsUsage, "one LIB.mvx is needed");
  const auto units = UnitsArgument(*parsed, &error);
  if (!units) return UsageError(kMaterialsUsage, error);
  RecordList<TMaterial> library;
  FileReport report;
  const bool read = ReadMaterialsLibrary(parsed->Positional()[0], library, report);
  PresentFileReport(report);
  if (!read) return kExitFailed;
  if (parsed->Has("--json")) {
    JsonWriter json(stdout);
    json.BeginArray();
    for (const TMaterial& m : library) WriteMaterial(json, m);
    json.EndArray();
    return kExitOk;
  }
  // Shown units, as the material page shows them (the constants in record order).
  std::string header = "Nombre\tTipo";
  for (const ShownMaterialField& f : kShownMaterialFields) {
    // The expansion coefficient is a plain number with a unit of its own.
    header += "\t" + (f.field == &TMaterial::at ? std::string("at (1/\xB0"
                                                              "C)")
                                                : FieldLabel(f, *units));
  }
  std::printf("%s\n", Utf8(header).c_str());
  for (const TMaterial& m : library) {
    std::string row =
        Utf8(m.NombreText()) + "\t" + std::to_string(m.Tipo) + " " + Utf8(MaterialTypeName(m.Tipo));
    for (const ShownMaterialField& f : kShownMaterialFields)
      row += "\t" + FormatG(ToShown(f, m.*f.field, *units));
    std::printf("%s\n", row.c_str());
  }
  return kExitOk;
}

}  // namespace

const CliCommand kShowCommand{"show", kShowUsage, RunShow};
const CliCommand kConvertCommand{"convert", kConvertUsage, RunConvert};
const CliCommand kImportCommand{"import", kImportUsage, RunImport};
const CliCommand kRecalcCommand{"recalc", kRecalcUsage, RunRecalc};
const CliCommand kMaterialsCommand{"materials", kMaterialsUsage, RunMaterials};

}  // namespace zq::cli
