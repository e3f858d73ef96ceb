// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_qt/painter_surface.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <algorithm>

#include "platform/cp1252.h"
#include "report_qt/report_painter.h"

namespace zq {

void PaintReportShape(QPainter& painter, const ReportShape& shape) {
  if (shape.Points.empty()) return;
  QPainterPath path(QPointF(shape.Points.front().X, shape.Points.front().Y));
  for (size_t i = 1; i < shape.Points.size(); ++i) path.lineTo(shape.Points[i].X, shape.Points[i].Y);
  if (shape.Closed) path.closeSubpath();

  painter.save();
  QPen pen(Qt::black);
  pen.setCosmetic(false);
  switch (shape.Pen) {
    case ShapePen::kOutline: pen.setWidthF(1.2); break;
    case ShapePen::kThin: pen.setWidthF(0.7); break;
    case ShapePen::kDashed:
      pen.setWidthF(0.7);
      pen.setDashPattern({8, 3, 2, 3});  // dash-dot, the draughtsman's axis line
      break;
  }
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  switch (shape.Fill) {
    case ShapeFill::kNone: painter.setBrush(Qt::NoBrush); break;
    case ShapeFill::kSolid: painter.setBrush(QColor(190, 190, 190)); break;
    case ShapeFill::kPaper: painter.setBrush(Qt::white); break;
    case ShapeFill::kInk: painter.setBrush(Qt::black); break;
  }
  painter.drawPath(path);
  painter.restore();
}

FontMetrics PainterSurface::Metrics(const ReportFont& font) {
  const QFont f = QtReportFont(font);
  const QFontMetrics m(f);
  return {m.height(), std::max(0, m.leading()), QFontMetricsF(f).horizontalAdvance(QLatin1Char('0'))};
}

void PainterSurface::DrawText(int x, int y, const ReportFont& font, std::string_view text) {
  const QFont f = QtReportFont(font);
  painter_.save();
  painter_.setFont(f);
  painter_.setPen(Qt::black);
  // Placed by the top-left corner; Qt draws on the baseline.
  painter_.drawText(QPoint(x, y + QFontMetrics(f).ascent()),
                    QString::fromStdString(Cp1252ToUtf8(std::string(text))));
  painter_.restore();
}

}  // namespace zq
