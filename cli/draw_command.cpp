// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/draw_command.h"

#include <string>

#include "cli/arguments.h"
#include "cli/document_io.h"
#include "files/series_files.h"
#include "report_qt/report_pdf.h"
#include "report_qt/section_picture.h"

namespace zq::cli {
namespace {

constexpr std::string_view kUsage = "zenquil-cli draw IN --section N -o OUT.svg|.png";

int RunDraw(std::span<const std::string> args) {
  std::string error;
  const auto parsed = Arguments::Parse(args, {"--section", "-o"}, {}, &error);
  if (!parsed) return UsageError(kUsage, error);
  if (parsed->Positional().size() != 1)
    return UsageError(kUsage, parsed->Positional().empty() ? "IN is missing" : "more than one input file");
  const auto sectionText = parsed->Value("--section");
  const auto out = parsed->Value("-o");
  if (!sectionText) return UsageError(kUsage, "--section is missing");
  if (!out) return UsageError(kUsage, "-o is missing");
  const auto number = IntegerArgument(*sectionText);
  if (!number) return UsageError(kUsage, "malformed --section \"" + *sectionText + "\"");
  if (DrawingFormatOf(*out) == DrawingFileFormat::kUnknown)
    return UsageError(kUsage, "OUT must end in .svg or .png");

  // Opened as the Open command does: the series name stamped into every section.
  const std::string& in = parsed->Positional().front();
  if (WritesOverInput(in, *out)) return kExitFailed;
  SeriesDocument doc;
  const ReadOutcome read = OpenSeries(doc, in, CliQuestions());
  if (read == ReadOutcome::kFailed) return kExitFailed;

  const auto count = static_cast<int64_t>(doc.Serie.Secciones.Count());
  if (*number < 1 || *number > count)
    return UsageError(kUsage, "--section " + *sectionText + " is not between 1 and " + std::to_string(count));
  const TSeccion& s = doc.Serie.Secciones[static_cast<size_t>(*number - 1)];
  // The drawing needs Qt's fonts, on the offscreen platform.
  // A damaged file still gives the drawing of what was read, but a script
  // must not take it for a clean result.
  const bool written = WithoutDisplay([&] { return WriteSectionDrawing(s, *out, UnitSystem::kClassic); });
  return written && read == ReadOutcome::kOk ? kExitOk : kExitFailed;
}

}  // namespace

const CliCommand kDrawCommand{"draw", kUsage, RunDraw};

}  // namespace zq::cli
