// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "report/paint_report.h"

// The section sheet report: one page per section with its name, type and
// material, its drawing to scale, its dimensions, its ten terms and the
// properties computed from its dimensions.
namespace zq {

// The report kind of the section sheets (their Print command's number).
inline constexpr int32_t kReportFichas = 1301;

// Draws the requested pages, one section each from job.ReportCursor on,
// advancing the cursor, and updates the document's page range as PaintReport
// does: one page per section of the range, at least one.
ReportFrame PaintSectionSheets(ReportSurface& surface, const ReportPageArea& area,
                               const ReportContent& content, const ReportDate& date, ReportJob& job,
                               ReportPageRange& pages);

}  // namespace zq
