// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/check_command.h"

#include <cstdio>
#include <string>

#include "cli/arguments.h"
#include "cli/check_json.h"
#include "cli/json_writer.h"
#include "design/cross_section_check.h"
#include "files/series_files.h"
#include "model/series_document.h"
#include "platform/cp1252.h"

namespace zq::cli {
namespace {

constexpr std::string_view kUsage =
    "zenquil-cli check IN [--section N] [--gamma-m0 X] [--eta X] [--cte]\n"
    "      [--units clasicas|eurocodigo] [--json]\n"
    "      EN 1993-1-1 class and resistances with the series' material; N counts from 1";

int RunCheck(std::span<const std::string> args) {
  std::string error;
  const auto parsed =
      Arguments::Parse(args, {"--section", "--gamma-m0", "--eta", "--units"}, {"--json", "--cte"}, &error);
  if (!parsed) return UsageError(kUsage, error);
  if (parsed->Positional().size() != 1) return UsageError(kUsage, "one IN file is needed");
  const auto units = UnitsArgument(*parsed, &error);
  if (!units) return UsageError(kUsage, error);
  const auto options = CheckOptionsArgument(*parsed, &error);
  if (!options) return UsageError(kUsage, error);
  std::optional<int32_t> only;
  if (const auto text = parsed->Value("--section")) {
    only = IntegerArgument(*text);
    if (!only || *only < 1) return UsageError(kUsage, "--section must be a position from 1, not \"" + *text + "\"");
  }

  SeriesDocument doc;
  const ReadOutcome opened = OpenSeries(doc, parsed->Positional()[0]);
  if (opened == ReadOutcome::kFailed) return kExitFailed;
  const auto& sections = doc.Serie.Secciones;
  if (only && static_cast<size_t>(*only) > sections.Count()) {
    std::fprintf(stderr, "zenquil-cli: the series has %zu sections, there is no section %d\n", sections.Count(),
                 *only);
    return kExitFailed;
  }
  const TMaterial& material = doc.Serie.Material;
  const size_t first = only ? static_cast<size_t>(*only - 1) : 0;
  const size_t last = only ? first + 1 : sections.Count();
  if (parsed->Has("--json")) {
    JsonWriter json(stdout);
    json.BeginObject();
    json.Key("Material");
    json.Cp1252String(material.NombreText());
    json.Key("Secciones");
    json.BeginArray();
    for (size_t i = first; i < last; ++i) {
      const TSeccion& s = sections[i];
      json.BeginObject();
      json.Key("Nombre");
      json.Cp1252String(s.NombreText());
      json.Key("Tipo");
      json.Integer(s.Tipo);
      WriteComprobacion(json, design::CheckCrossSection(s, material, *options));
      json.EndObject();
    }
    json.EndArray();
    json.EndObject();
  } else {
    std::printf("Material: %s\n", Cp1252ToUtf8(MaskControls(material.NombreText())).c_str());
    for (size_t i = first; i < last; ++i) {
      const TSeccion& s = sections[i];
      std::printf("\n%zu %s (%s)\n", i + 1, Cp1252ToUtf8(MaskControls(s.NombreText())).c_str(),
                  Cp1252ToUtf8(ShapeTypeName(s.Tipo)).c_str());
      PrintComprobacion(design::CheckCrossSection(s, material, *options), *units);
    }
  }
  return opened == ReadOutcome::kOk ? kExitOk : kExitFailed;
}

}  // namespace

const CliCommand kCheckCommand{"check", kUsage, RunCheck};

}  // namespace zq::cli
