// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPainter>

#include "report/report_surface.h"

// A report surface that paints at once with a QPainter, in the painter's
// own coordinates: the drawing on the screen and in SVG and PNG files.
namespace zq {

// Paints one shape: ink lines, solid shapes in a light ink tone, holes in
// the paper colour.
void PaintReportShape(QPainter& painter, const ReportShape& shape);

class PainterSurface : public ReportSurface {
 public:
  explicit PainterSurface(QPainter& painter) : painter_(painter) {}

  FontMetrics Metrics(const ReportFont& font) override;
  void DrawText(int x, int y, const ReportFont& font, std::string_view text) override;
  void DrawShape(const ReportShape& shape) override { PaintReportShape(painter_, shape); }

 private:
  QPainter& painter_;
};

}  // namespace zq
