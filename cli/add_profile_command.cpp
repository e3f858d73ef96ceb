// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/add_profile_command.h"

#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/catalogue_command.h"
#include "cli/document_io.h"
#include "platform/cp1252.h"

namespace zq::cli {
namespace {

constexpr std::string_view kUsage =
    "zenquil-cli add-profile BASE NAME... -o OUT [--units clasicas|eurocodigo] [--csv-dialect coma|punto-y-coma]";

// Appends catalogue profiles to a series, each with its own family's shape
// type, computed as the section page computes a new section with the series
// material. A name the catalogue does not hold is wrong usage: nothing is
// opened or written.
int RunAddProfile(std::span<const std::string> args) {
  std::string error;
  const auto parsed = Arguments::Parse(args, {"-o", "--units", "--csv-dialect"}, {}, &error);
  if (!parsed) return UsageError(kUsage, error);
  const auto out = parsed->Value("-o");
  if (!out) return UsageError(kUsage, "-o OUT is missing");
  const auto units = UnitsArgument(*parsed, &error);  // the units of a CSV OUT
  if (!units) return UsageError(kUsage, error);
  const auto dialect = CsvDialectArgument(*parsed, &error);  // the dialect of a CSV OUT
  if (!dialect) return UsageError(kUsage, error);
  const auto& positional = parsed->Positional();
  if (positional.size() < 2) return UsageError(kUsage, "BASE and at least one NAME are needed");

  std::vector<CatalogueProfile> catalogue;
  if (!ReadProgramCatalogue(catalogue)) return kExitFailed;
  std::vector<const CatalogueProfile*> chosen;
  for (size_t i = 1; i < positional.size(); ++i) {
    const CatalogueProfile* p = FindProfile(catalogue, Utf8ToCp1252(positional[i]));
    if (!p) return UsageError(kUsage, "no profile \"" + positional[i] + "\" in the catalogue");
    if (!SeccionOfProfile(*p))
      return UsageError(kUsage, "the family of \"" + positional[i] + "\" has no shape type");
    chosen.push_back(p);
  }

  SeriesDocument doc;
  if (!OpenDocument(doc, positional[0], *out)) return kExitFailed;
  // Named as the written file's series will be named.
  const std::string serieName = SeriesNameOf(*out);
  for (const CatalogueProfile* p : chosen) {
    TSeccion s = *ComputedSeccionOfProfile(*p, doc.Serie.Material.Pe);
    s.SetNombre(SectionNameInSeries(*p, serieName));
    doc.Serie.Append(s);
  }
  return SaveDocumentAs(doc, *out, *units, *dialect) ? kExitOk : kExitFailed;
}

}  // namespace

const CliCommand kAddProfileCommand{"add-profile", kUsage, RunAddProfile};

}  // namespace zq::cli
