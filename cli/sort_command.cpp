// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sort_command.h"

#include <string>

#include "cli/arguments.h"
#include "cli/document_io.h"

namespace zq::cli {
namespace {

constexpr std::string_view kUsage =
    "zenquil-cli sort IN -o OUT [--units clasicas|eurocodigo] [--csv-dialect coma|punto-y-coma]";

// As the Sort command of a series window: the sections by name in natural
// order, then saved as OUT (a CSV OUT in --units and --csv-dialect).
int RunSort(std::span<const std::string> args) {
  std::string error;
  const auto parsed = Arguments::Parse(args, {"-o", "--units", "--csv-dialect"}, {}, &error);
  if (!parsed) return UsageError(kUsage, error);
  const auto out = parsed->Value("-o");
  if (!out) return UsageError(kUsage, "-o OUT is missing");
  if (parsed->Positional().size() != 1) return UsageError(kUsage, "one IN is needed");
  const auto units = UnitsArgument(*parsed, &error);
  if (!units) return UsageError(kUsage, error);
  const auto dialect = CsvDialectArgument(*parsed, &error);
  if (!dialect) return UsageError(kUsage, error);
  SeriesDocument doc;
  if (!OpenDocument(doc, parsed->Positional()[0], *out)) return kExitFailed;
  doc.Serie.Sort();
  return SaveDocumentAs(doc, *out, *units, *dialect) ? kExitOk : kExitFailed;
}

}  // namespace

const CliCommand kSortCommand{"sort", kUsage, RunSort};

}  // namespace zq::cli
