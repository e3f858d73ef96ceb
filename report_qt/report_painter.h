// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <vector>

#include "report/paint_report.h"
#include "report/recording_surface.h"

// Paints the report's text primitives with QPainter on a printer, a PDF or
// a print preview. The device is used full page: the report itself keeps
// the page set-up margins.
namespace zq {

// The Qt font of a report font. "Courier New" falls back to Liberation Mono,
// its metric-compatible stand-in, where the face itself is missing.
QFont QtReportFont(const ReportFont& font);

// The report font's metrics as Qt measures them, in logical units (screen
// pixels at 96 per inch).
FontMetrics MeasureReportFont();

// The whole sheet of a page layout in logical units and millimetres.
ReportPageArea PageAreaOf(const QPageLayout& layout);

// The margins of a page layout in hundredths of a millimetre.
PageMargins MarginsOf(const QPageLayout& layout);

// Paints the pages one per device page: the logical page is mapped onto the
// whole sheet. The painter must be active on the device.
void PaintReportPages(QPainter& painter, QPagedPaintDevice& device, const std::vector<ReportPage>& pages,
                      const ReportPageArea& area);

}  // namespace zq
