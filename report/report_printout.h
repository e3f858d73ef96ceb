// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "model/series_document.h"
#include "report/paint_report.h"
#include "report/recording_surface.h"

// The print loop of the series report: asks for pages 1, 2, 3 ... as long
// as the page test says yes, each page drawn once and in order because the
// job's cursor carries the position from one page to the next.
namespace zq {

// The date printed on a page, asked for when the page is drawn.
using ReportClock = std::function<ReportDate()>;

// Today's date in Coordinated Universal Time.
ReportDate UtcToday();

// The file title a report shows: the series window's title (the caption)
// without directory and extension, in Windows-1252.
std::string ReportFileTitle(const SeriesDocument& doc);

// Drives PaintReport page by page for one print job.
class ReportPrintout {
 public:
  ReportPrintout(const ReportPageArea& area, const ReportContent& content, ReportJob& job,
               ReportClock clock = UtcToday);

  // The document starts as page 1 of 1, so that page 1 is always asked for.
  void BeginPrinting();
  // Whether page n exists: first page <= n <= last page of the document.
  bool HasPage(int n) const;
  // Draws page n on the surface.
  ReportFrame PrintPage(int n, ReportSurface& surface);

  const ReportPageRange& PageRange() const { return pages_; }

 private:
  ReportPageArea area_;
  ReportContent content_;
  ReportJob& job_;
  ReportClock clock_;
  ReportPageRange pages_;
};

// Every page of a job as lists of text primitives, measured with the given
// font metrics. The job's cursor must be at the first section to print.
struct ReportLayout {
  std::vector<ReportPage> Pages;
  ReportFrame Frame;  // of the last page drawn
};
ReportLayout LayoutReport(const ReportPageArea& area, const ReportContent& content, ReportJob& job,
                          const FontMetrics& metrics = kReportFontMetrics, ReportClock clock = UtcToday);

}  // namespace zq
