// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_printout.h"

#include <ctime>

#include "report/section_sheet_report.h"

namespace zq {

ReportDate UtcToday() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  if (!gmtime_r(&now, &utc)) return {};
  return {utc.tm_mday, utc.tm_mon + 1, utc.tm_year + 1900};
}

std::string ReportFileTitle(const SeriesDocument& doc) {
  return SeriesNameOf(doc.Caption.empty() ? doc.FileName : doc.Caption);
}

ReportPrintout::ReportPrintout(const ReportPageArea& area, const ReportContent& content, ReportJob& job,
                           ReportClock clock)
    : area_(area), content_(content), job_(job), clock_(std::move(clock)) {}

void ReportPrintout::BeginPrinting() {
  pages_ = {};
  pages_.FirstPage = 1;
  pages_.LastPage = 1;
}

bool ReportPrintout::HasPage(int n) const { return pages_.FirstPage <= n && n <= pages_.LastPage; }

ReportFrame ReportPrintout::PrintPage(int n, ReportSurface& surface) {
  const ReportPageRange saved = pages_;
  pages_.FromPage = n;
  pages_.ToPage = n;
  const ReportDate date = clock_ ? clock_() : UtcToday();
  const ReportFrame frame = job_.ReportKind == kReportFichas
                                ? PaintSectionSheets(surface, area_, content_, date, job_, pages_)
                                : PaintReport(surface, area_, content_, date, job_, pages_);
  pages_.FromPage = saved.FromPage;
  pages_.ToPage = saved.ToPage;
  return frame;
}

ReportLayout LayoutReport(const ReportPageArea& area, const ReportContent& content, ReportJob& job,
                          const FontMetrics& metrics, ReportClock clock) {
  ReportPrintout printout(area, content, job, std::move(clock));
  RecordingSurface surface(metrics);
  ReportLayout layout;
  printout.BeginPrinting();
  for (int n = 1; printout.HasPage(n); ++n) {
    surface.StartPage(n);
    layout.Frame = printout.PrintPage(n, surface);
  }
  layout.Pages = surface.TakePages();
  return layout;
}

}  // namespace zq
