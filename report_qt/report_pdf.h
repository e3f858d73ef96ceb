// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <functional>
#include <string>

#include "model/series_document.h"
#include "report/report_printout.h"

// The series report written as a PDF file: A4, 25 mm margins, the same
// pages as the printer gets. Needs a running QGuiApplication (the fonts).
namespace zq {

// Lays out sections job.RangeFirst..job.RangeLast of the document and writes
// them to path; the file is replaced only once the PDF is complete. A file
// that cannot be written is reported (11031) and gives false. The values
// and headers are in units.
bool WriteReportPdf(const SeriesDocument& doc, ReportJob job, const std::string& path, UnitSystem units,
                    ReportClock clock = UtcToday);

// The same for a process without a QGuiApplication (the command-line tool):
// one is created on Qt's offscreen platform, so no display is needed.
// Runs work in a process without a QGuiApplication (the command-line tool):
// one is created on Qt's offscreen platform, so no display is needed, and
// Qt's own notes are kept off standard error. Where an application runs
// already, work just runs.
bool WithoutDisplay(const std::function<bool()>& work);

// Writes a PDF made in memory through the safe writer: the old file stays
// whole unless the new one is complete. Nothing made, or a failed write,
// shows 11031 and gives false.
bool WritePdfFile(const std::string& path, const QByteArray& bytes);

bool WriteReportPdfWithoutDisplay(const SeriesDocument& doc, const ReportJob& job, const std::string& path,
                                  UnitSystem units);

}  // namespace zq
