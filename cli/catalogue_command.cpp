// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/catalogue_command.h"

#include <cstdio>
#include <set>
#include <string>

#include "cli/arguments.h"
#include "cli/json_writer.h"
#include "files/profile_catalogue_file.h"
#include "platform/cp1252.h"
#include "platform/settings.h"

namespace zq::cli {
namespace {

constexpr std::string_view kUsage = "zenquil-cli catalogue [FAMILY] [--search TEXT] [--json]";

// The catalogue's own columns, as its header names them.
void PrintJson(const std::vector<const CatalogueProfile*>& found) {
  JsonWriter json;
  json.BeginArray();
  for (const CatalogueProfile* p : found) {
    json.BeginObject();
    json.Key("family");
    json.Cp1252String(p->Family);
    json.Key("name");
    json.Cp1252String(p->Name);
    for (const ProfileColumn& column : ProfileNumberColumns()) {
      json.Key(column.name);
      const auto& value = p->*column.field;
      if (value)
        json.Number(*value);
      else
        json.Null();
    }
    json.EndObject();
  }
  json.EndArray();
  std::fputs(json.Text().c_str(), stdout);
}

// Tab-separated, the header first; numbers as the catalogue gives them, an
// absent one as an empty cell.
void PrintTable(const std::vector<const CatalogueProfile*>& found) {
  std::string line = "family\tname";
  for (const ProfileColumn& column : ProfileNumberColumns()) line += "\t" + std::string(column.name);
  std::printf("%s\n", line.c_str());
  for (const CatalogueProfile* p : found) {
    line = Cp1252ToUtf8(p->Family) + "\t" + Cp1252ToUtf8(p->Name);
    for (const ProfileColumn& column : ProfileNumberColumns()) {
      const auto& value = p->*column.field;
      line += "\t" + (value ? JsonNumber(*value) : std::string());
    }
    std::printf("%s\n", line.c_str());
  }
}

int RunCatalogue(std::span<const std::string> args) {
  std::string error;
  const auto parsed = Arguments::Parse(args, {"--search"}, {"--json"}, &error);
  if (!parsed) return UsageError(kUsage, error);
  if (parsed->Positional().size() > 1)
    return UsageError(kUsage, "unexpected argument " + parsed->Positional()[1]);
  std::vector<CatalogueProfile> profiles;
  if (!ReadProgramCatalogue(profiles)) return kExitFailed;

  const std::string family = parsed->Positional().empty() ? "" : Utf8ToCp1252(parsed->Positional()[0]);
  if (!family.empty() && FilterProfiles(profiles, family, "").empty()) {
    std::string known;
    std::set<std::string> seen;
    for (const CatalogueProfile& p : profiles)
      if (seen.insert(p.Family).second) known += (known.empty() ? "" : ", ") + Cp1252ToUtf8(p.Family);
    return UsageError(kUsage, "no family " + parsed->Positional()[0] + " in the catalogue (" + known + ")");
  }
  const auto found = FilterProfiles(profiles, family, Utf8ToCp1252(parsed->Value("--search").value_or("")));
  if (parsed->Has("--json"))
    PrintJson(found);
  else
    PrintTable(found);
  return kExitOk;
}

}  // namespace

bool ReadProgramCatalogue(std::vector<CatalogueProfile>& profiles) {
  Settings settings = DefaultSettings();
  LoadSettings(settings);
  FileReport report;
  const bool read = ReadProfileCatalogue(ProfileCatalogueFileName(settings.ProgramDir), profiles, report);
  PresentFileReport(report);
  return read;
}

const CliCommand kCatalogueCommand{"catalogue", kUsage, RunCatalogue};

}  // namespace zq::cli
