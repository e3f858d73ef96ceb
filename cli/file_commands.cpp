#include "cli/file_commands.h"

#include <cstdio>
#include <string>

#include "cli/arguments.h"
#include "cli/json_writer.h"
#include "cli/record_json.h"
#include "files/materials_library.h"
#include "files/series_files.h"
#include "model/cell_format.h"
#include "model/series_document.h"
#include "platform/c_numbers.h"
#include "platform/cp1252.h"
#include "resources/string_table.h"

namespace zq::cli {
namespace {

constexpr std::string_view kShowUsage = "zenquil-cli show FILE [--json]";
constexpr std::string_view kConvertUsage = "zenquil-cli convert IN OUT";
constexpr std::string_view kImportUsage = "zenquil-cli import BASE FROM... -o OUT";
constexpr std::string_view kRecalcUsage = "zenquil-cli recalc IN -o OUT";
constexpr std::string_view kMaterialsUsage = "zenquil-cli materials LIB.mvx [--json]";

// As the program's Open: a new document titled with the name, the file read
// by its extension, the series name stamped into the sections. No review of
// a legacy file's properties is offered.
bool OpenSeries(SeriesDocument& doc, const std::string& fileName) {
  doc.SetFileName(fileName);
  if (!ReadSeriesFile(doc, fileName)) return false;
  doc.Serie.EstamparSerie(doc.SeriesName());
  return true;
}

// As Save As: the new name becomes the title and is stamped into every
// section before the file is written in the format of its extension.
bool SaveSeriesAs(SeriesDocument& doc, const std::string& fileName) {
  doc.SetFileName(fileName);
  doc.Serie.EstamparSerie(doc.SeriesName());
  return WriteSeriesFile(doc, fileName);
}

std::string Utf8(std::string_view cp1252) { return Cp1252ToUtf8(cp1252); }

void WriteMaterial(JsonWriter& json, const TMaterial& m) {
  json.BeginObject();
  json.Key("Nombre");
  json.Cp1252String(m.NombreText());
  json.Key("Tipo");
  json.Integer(m.Tipo);
  const std::pair<const char*, double> numbers[] = {
      {"E", m.E},   {"G", m.G},   {"Poisson", m.Poisson}, {"Pe", m.Pe}, {"at", m.at},
      {"fk", m.fk}, {"ft", m.ft}, {"ff", m.ff},           {"fv", m.fv}};
  for (const auto& [key, value] : numbers) {
    json.Key(key);
    json.Number(value);
  }
  json.EndObject();
}

void PrintSeriesJson(const SeriesDocument& doc) {
  JsonWriter json;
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
  for (const TSeccion& s : doc.Serie.Secciones) WriteSeccion(json, s);
  json.EndArray();
  json.EndObject();
  std::fputs(json.Text().c_str(), stdout);
}

// A name as a field of the plain table: every control character (TAB, line
// ends, escapes; also the C1 controls the code page's undefined bytes
// become) is shown as "?", so a name can neither split the table nor drive
// the terminal.
std::string PlainName(std::string_view cp1252) {
  std::string name(cp1252);
  for (char& c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
        byte == 0x90 || byte == 0x9D)
      c = '?';
  }
  return Utf8(name);
}

// The series header, then the list's columns: headers and cell texts of the
// series window, tab-separated.
void PrintSeriesTable(const SeriesDocument& doc) {
  const TSerie& serie = doc.Serie;
  std::printf("Serie: %s\n", PlainName(doc.SeriesName()).c_str());
  std::printf("Tipo: %d %s\n", serie.Tipo, Utf8(ShapeTypeName(serie.Tipo)).c_str());
  std::printf("CalculoAutomatico: %d\n", serie.CalculoAutomatico ? 1 : 0);
  std::printf("Material: %s\n", PlainName(serie.Material.NombreText()).c_str());
  std::string row;
  for (int column = 0; column < kListColumns; ++column) {
    if (column > 0) row += '\t';
    row += Utf8(StringById(ColumnHeaderId(column)));
  }
  std::printf("%s\n", row.c_str());
  for (const TSeccion& s : serie.Secciones) {
    row.clear();
    for (int column = 0; column < kListColumns; ++column) {
      if (column > 0) row += '\t';
      // Numbers in full: the list's 255-character cut is the list's own.
      const std::string text = CellText(s, column);
      row += kListColumnTable[column].kind == ListColumnKind::kValue ? text : PlainName(text);
    }
    std::printf("%s\n", row.c_str());
  }
}

int RunShow(std::span<const std::string> args) {
  std::string error;
  const auto parsed = Arguments::Parse(args, {}, {"--json"}, &error);
  if (!parsed) return UsageError(kShowUsage, error);
  if (parsed->Positional().size() != 1) return UsageError(kShowUsage, "one FILE is needed");
  SeriesDocument doc;
  if (!OpenSeries(doc, parsed->Positional()[0])) return kExitFailed;
  if (parsed->Has("--json"))
    PrintSeriesJson(doc);
  else
    PrintSeriesTable(doc);
  return kExitOk;
}

int RunConvert(std::span<const std::string> args) {
  std::string error;
  const auto parsed = Arguments::Parse(args, {}, {}, &error);
  if (!parsed) return UsageError(kConvertUsage, error);
  if (parsed->Positional().size() != 2) return UsageError(kConvertUsage, "IN and OUT are needed");
  SeriesDocument doc;
  if (!OpenSeries(doc, parsed->Positional()[0])) return kExitFailed;
  return SaveSeriesAs(doc, parsed->Positional()[1]) ? kExitOk : kExitFailed;
}

int RunImport(std::span<const std::string> args) {
  std::string error;
  const auto parsed = Arguments::Parse(args, {"-o"}, {}, &error);
  if (!parsed) return UsageError(kImportUsage, error);
  const auto out = parsed->Value("-o");
  if (!out) return UsageError(kImportUsage, "-o OUT is missing");
  const auto& files = parsed->Positional();
  if (files.size() < 2) return UsageError(kImportUsage, "BASE and at least one FROM are needed");
  SeriesDocument doc;
  if (!OpenSeries(doc, files[0])) return kExitFailed;
  // A file that cannot be merged stops the run before anything is written.
  for (size_t i = 1; i < files.size(); ++i) {
    if (!ImportSeriesFile(doc, files[i])) return kExitFailed;
    doc.Serie.EstamparSerie(doc.SeriesName());
  }
  return SaveSeriesAs(doc, *out) ? kExitOk : kExitFailed;
}

int RunRecalc(std::span<const std::string> args) {
  std::string error;
  const auto parsed = Arguments::Parse(args, {"-o"}, {}, &error);
  if (!parsed) return UsageError(kRecalcUsage, error);
  const auto out = parsed->Value("-o");
  if (!out) return UsageError(kRecalcUsage, "-o OUT is missing");
  if (parsed->Positional().size() != 1) return UsageError(kRecalcUsage, "one IN is needed");
  SeriesDocument doc;
  if (!OpenSeries(doc, parsed->Positional()[0])) return kExitFailed;
  doc.Serie.Recalculate();  // no question asked
  return SaveSeriesAs(doc, *out) ? kExitOk : kExitFailed;
}

int RunMaterials(std::span<const std::string> args) {
  std::string error;
  const auto parsed = Arguments::Parse(args, {}, {"--json"}, &error);
  if (!parsed) return UsageError(kMaterialsUsage, error);
  if (parsed->Positional().size() != 1) return UsageError(kMaterialsUsage, "one LIB.mvx is needed");
  RecordList<TMaterial> library;
  if (!ReadMaterialsLibrary(parsed->Positional()[0], library)) return kExitFailed;
  if (parsed->Has("--json")) {
    JsonWriter json;
    json.BeginArray();
    for (const TMaterial& m : library) WriteMaterial(json, m);
    json.EndArray();
    std::fputs(json.Text().c_str(), stdout);
    return kExitOk;
  }
  // Shown units, as the material page shows them.
  std::printf("Nombre\tTipo\tE (kp/cm\u00B2)\tG (kp/cm\u00B2)\tPoisson\tPe (kp/m\u00B3)\t"
              "at (1/\u00B0C)\tfk (kp/cm\u00B2)\tft (kp/cm\u00B2)\tff (kp/cm\u00B2)\tfv (kp/cm\u00B2)\n");
  for (const TMaterial& m : library) {
    std::string row = Utf8(m.NombreText()) + "\t" + std::to_string(m.Tipo) + " " +
                      Utf8(MaterialTypeName(m.Tipo));
    for (double v : {m.E * kShowStress, m.G * kShowStress, m.Poisson, m.Pe * kShowWeight, m.at,
                     m.fk * kShowStress, m.ft * kShowStress, m.ff * kShowStress, m.fv * kShowStress})
      row += "\t" + FormatG(v);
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
