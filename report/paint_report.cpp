// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/paint_report.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/shown_fields.h"
#include "model/term_origin.h"
#include "platform/settings.h"
#include "report/c_printf.h"
#include "resources/string_table.h"

namespace zq {

namespace {

constexpr int kHeadingLines = 7;
constexpr int kColumns = 82;  // the heading is centred over 82 columns

// trunc toward zero, kept inside int for sizes no page has.
int TruncToInt(double v) {
  if (!(v == v)) return 0;  // NaN
  v = std::clamp(v, -1e9, 1e9);
  return static_cast<int>(std::trunc(v));
}

int Centred(int left, const std::string& text, double cw) {
  return left + TruncToInt((kColumns - static_cast<double>(text.size())) * cw * 0.5);
}

// The shown values of one report line, by their column.
std::array<double, 4> ReportValues(const TSeccion& s, ReportLine line, UnitSystem units) {
  std::array<double, 4> values{};
  for (const ShownField& f : kShownFields)
    if (f.reportLine == line) values[static_cast<size_t>(f.reportColumn)] = ToShown(f, s.*f.field, units);
  return values;
}

}  // namespace

ReportPageArea A4PageArea() {
  // 210 x 297 mm at 96 per inch, rounded to whole logical units.
  return {static_cast<int>(std::lround(210 / 25.4 * 96)), static_cast<int>(std::lround(297 / 25.4 * 96)), 210,
          297};
}

std::string SectionLineX(const TSeccion& s, UnitSystem units, DecimalMark mark) {
  std::string name(s.SerieText());
  name += ' ';
  name += s.NombreText();
  const auto v = ReportValues(s, ReportLine::kX, units);
  return FormatInCLocale(mark, StringById(StringId::kReportLineX).c_str(), name.c_str(), v[0], v[1], v[2], v[3]);
}

std::string SectionLineY(const TSeccion& s, UnitSystem units, DecimalMark mark) {
  const auto v = ReportValues(s, ReportLine::kY, units);
  return FormatInCLocale(mark, StringById(StringId::kReportLineY).c_str(), v[0], v[1], v[2]);
}

std::string SectionLineZ(const TSeccion& s, UnitSystem units, DecimalMark mark) {
  const auto v = ReportValues(s, ReportLine::kZ, units);
  return FormatInCLocale(mark, StringById(StringId::kReportLineZ).c_str(), v[0], v[1], v[2]);
}

std::string ReportColumnsHeader(UnitSystem units) {
  return FormatInCLocale(StringById(StringId::kReportColumnsHeader).c_str(), UnitLabel(Quantity::kArea, units).c_str(),
                         UnitLabel(Quantity::kInertia, units).c_str(),
                         UnitLabel(Quantity::kModulus, units).c_str(),
                         UnitLabel(Quantity::kWeight, units).c_str());
}

bool RangeHasMarkedTerms(const ReportContent& content, const ReportJob& job) {
  if (content.Pe < 0 || !content.Secciones || content.Secciones->Count() == 0) return false;
  const auto first = static_cast<uint32_t>(job.RangeFirst);
  const uint64_t last = std::min<uint64_t>(static_cast<uint32_t>(job.RangeLast), content.Secciones->Count() - 1);
  for (uint64_t i = first; i <= last; ++i)
    if (TermsMarked(content.Secciones->At(static_cast<size_t>(i)), content.Pe)) return true;
  return false;
}

ReportFrame PaintReport(ReportSurface& surface, const ReportPageArea& area, const ReportContent& content,
                        const ReportDate& date, ReportJob& job, ReportPageRange& pages) {
  ReportFrame frame;
  const int H = area.Height;
  const int W = area.Width;
  const ReportFont normal = ReportNormalFont();
  const ReportFont bold = ReportBoldFont();
  const FontMetrics m = surface.Metrics(normal);
  frame.LineHeight = m.Height + m.ExternalLeading;
  frame.CharWidth = m.AverageWidth;
  const int lh = frame.LineHeight;
  const double cw = frame.CharWidth;

  // A sheet without size or a font without height leaves no line.
  const bool usable = H > 0 && W > 0 && area.HeightMm > 0 && area.WidthMm > 0 && lh > 0;
  if (usable) {
    const double vu = H / area.HeightMm;
    const double hu = W / area.WidthMm;
    frame.Left = TruncToInt((content.Margins.Left / 100) * hu);
    frame.Top = TruncToInt((content.Margins.Top / 100) * vu);
    const int bottom = TruncToInt((content.Margins.Bottom / 100) * vu);
    frame.Lines = static_cast<int>(std::lround((static_cast<double>(H) - frame.Top - bottom) / lh));
  }
  const int L = frame.Lines;
  const int left = frame.Left;
  const int top = frame.Top;

  if (L > 0) {
    const std::string dateText = FormatInCLocale(StringById(StringId::kReportDate).c_str(), date.Day, date.Month, date.Year);
    const AppInfoRecord& info = AppInfo();
    const std::string title = FormatInCLocale("%s %s %s", info.ProgramName, info.Version, info.VersionSuffix);
    const bool secciones = job.ReportKind == kReportSecciones;
    const std::string heading = secciones ? StringById(StringId::kSeriesSectionsHeading) : std::string();
    const std::string columns = secciones ? ReportColumnsHeader(content.Units) : std::string();
    const int linesPerItem = secciones ? 3 : 1;

    // Fewer lines than the heading and one item: a page with the heading
    // alone, and the job ends with it.
    const int noteLines = secciones && content.NoteLine ? 1 : 0;
    frame.Body = std::max(0, (L - kHeadingLines - noteLines) / linesPerItem * linesPerItem);
    const int64_t count = static_cast<int64_t>(job.RangeLast) - static_cast<int64_t>(job.RangeFirst) + 1;
    int64_t total = 1;
    if (frame.Body > 0 && count > 0) total = (linesPerItem * count + frame.Body - 1) / frame.Body;
    pages.FirstPage = 1;
    pages.LastPage = static_cast<int>(std::clamp<int64_t>(total, 1, 1000000000));

    const int from = pages.FromPage == -1 ? 1 : pages.FromPage;
    const int to = pages.ToPage == -1 ? 1 : pages.ToPage;
    const uint32_t sectionCount = content.Secciones ? static_cast<uint32_t>(content.Secciones->Count()) : 0;
    for (int n = from; n <= to; ++n) {
      uint32_t i = static_cast<uint32_t>(job.ReportCursor);
      auto lineY = [&](int k) { return top + k * lh; };

      surface.DrawText(left, lineY(0), normal, dateText);
      surface.DrawText(Centred(left, title, cw), lineY(0), bold, title);
      const std::string pageText = FormatInCLocale(StringById(StringId::kReportPageNumber).c_str(), n);
      surface.DrawText(left + TruncToInt((kColumns - static_cast<double>(pageText.size())) * cw), lineY(0),
                       normal, pageText);
      if (!heading.empty()) surface.DrawText(Centred(left, heading, cw), lineY(2), bold, heading);
      surface.DrawText(Centred(left, content.FileTitle, cw), lineY(3), normal, content.FileTitle);
      if (!columns.empty()) {
        surface.DrawText(left, lineY(5), bold, columns);
        surface.DrawText(left, lineY(6), bold, StringById(StringId::kReportRule));
      }

      if (frame.Body == 0) {
        pages.LastPage = n;
        break;
      }
      bool pageMarked = false;
      for (int k = kHeadingLines; k - kHeadingLines < frame.Body; ++k) {
        // The list bound keeps a range reaching past the sections from
        // reading beyond them.
        if (secciones && i < sectionCount && i <= static_cast<uint32_t>(job.RangeLast)) {
          const TSeccion& s = content.Secciones->At(i);
          std::string lineX = SectionLineX(s, content.Units, content.Mark);
          // Terms that are not what the dimensions give: a mark in the
          // blank first column, to the footnote.
          if (content.Pe >= 0 && !lineX.empty() && TermsMarked(s, content.Pe)) {
            lineX[0] = '*';
            pageMarked = true;
          }
          surface.DrawText(left, lineY(k), normal, lineX);
          surface.DrawText(left, lineY(k + 1), normal, SectionLineY(s, content.Units, content.Mark));
          surface.DrawText(left, lineY(k + 2), normal, SectionLineZ(s, content.Units, content.Mark));
          k += 2;
        }
        ++i;
        job.ReportCursor = static_cast<int32_t>(static_cast<uint32_t>(job.ReportCursor) + 1);
      }
      if (pageMarked && kHeadingLines + frame.Body < L)
        surface.DrawText(left, lineY(kHeadingLines + frame.Body), normal, StringById(kStaleTermsFootnoteId));
    }
  }

  if (static_cast<uint32_t>(job.ReportCursor) > static_cast<uint32_t>(job.RangeLast))
    pages.LastPage = pages.FromPage == -1 ? 1 : pages.FromPage;
  return frame;
}

}  // namespace zq
