// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/report_command.h"

#include <cstdio>
#include <string>

#include "cli/arguments.h"
#include "cli/document_io.h"
#include "files/series_files.h"
#include "platform/messages.h"
#include "report/rango_rule.h"
#include "report/report_printout.h"
#include "report/report_text.h"
#include "report/section_sheet_report.h"
#ifdef ZENQUIL_CLI_PDF
#include "report_qt/report_pdf.h"
#endif

namespace zq::cli {
namespace {

constexpr std::string_view kUsage =
    "zenquil-cli report IN [-o OUT.pdf] [--from N] [--to M] [--ficha] [--units clasicas|eurocodigo]";

// A section number of --from or --to, counted from 1.
std::optional<int32_t> SectionNumber(const Arguments& parsed, std::string_view option, int32_t fallback,
                                     std::string* error) {
  const auto text = parsed.Value(option);
  if (!text) return fallback;
  const auto value = IntegerArgument(*text);
  if (!value) *error = "malformed " + std::string(option) + " \"" + *text + "\"";
  return value;
}

int RunReport(std::span<const std::string> args) {
  std::string error;
  const auto parsed = Arguments::Parse(args, {"-o", "--from", "--to", "--units"}, {"--ficha"}, &error);
  if (!parsed) return UsageError(kUsage, error);
  const auto units = UnitsArgument(*parsed, &error);
  if (!units) return UsageError(kUsage, error);
  if (parsed->Positional().size() != 1)
    return UsageError(kUsage, parsed->Positional().empty() ? "IN is missing" : "more than one input file");
#ifndef ZENQUIL_CLI_PDF
  if (parsed->Has("-o")) return UsageError(kUsage, "this build writes no PDF");
#endif

  // Opened as the Open command does: the series name stamped into every section.
  const std::string& in = parsed->Positional().front();
  if (const auto out = parsed->Value("-o"); out && WritesOverInput(in, *out)) return kExitFailed;
  SeriesDocument doc;
  const ReadOutcome opened = OpenSeries(doc, in, CliQuestions());
  if (opened == ReadOutcome::kFailed) return kExitFailed;
  // A damaged file is still reported with what could be read, exiting 1.
  const int done = opened == ReadOutcome::kOk ? kExitOk : kExitFailed;

  const auto count = static_cast<int32_t>(doc.Serie.Secciones.Count());
  const auto from = SectionNumber(*parsed, "--from", 1, &error);
  const auto to = SectionNumber(*parsed, "--to", count, &error);
  if (!from || !to) return UsageError(kUsage, error);
  // The range dialog's rule. An empty series with no range asked for prints
  // the heading alone.
  const bool wholeEmptySeries = count == 0 && !parsed->Has("--from") && !parsed->Has("--to");
  if (!wholeEmptySeries && !SectionRangeIsPossible(*from, *to, count)) {
    MessageById(MessageId::kImpossibleRange, {}, kFlagsStop);
    return kExitUsage;
  }

  ReportJob job;
  // --ficha: the section sheets, one page per section.
  job.ReportKind = parsed->Has("--ficha") ? kReportFichas : kReportSecciones;
  job.RangeFirst = *from - 1;
  job.RangeLast = *to - 1;
  job.ReportCursor = job.RangeFirst;

#ifdef ZENQUIL_CLI_PDF
  if (const auto out = parsed->Value("-o"))
    return WriteReportPdfWithoutDisplay(doc, job, *out, *units) ? done : kExitFailed;
#endif
  const ReportContent content{&doc.Serie.Secciones, ReportFileTitle(doc), PageMargins{},
                              std::string(doc.Serie.Material.NombreText()), *units};
  const std::string text = ReportText(LayoutReport(A4PageArea(), content, job));
  std::fwrite(text.data(), 1, text.size(), stdout);
  return done;
}

}  // namespace

const CliCommand kReportCommand{"report", kUsage, RunReport};

}  // namespace zq::cli
