// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_qt/report_painter.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <cmath>

#include "platform/cp1252.h"
#include "report_qt/painter_surface.h"

namespace zq {

QFont QtReportFont(const ReportFont& font) {
  static const bool substituted = [] {
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    return true;
  }();
  (void)substituted;
  QFont f(QString::fromStdString(font.Face));
  f.setStyleHint(QFont::TypeWriter);
  f.setPixelSize(font.Height);
  f.setWeight(static_cast<QFont::Weight>(std::clamp(font.Weight, 100, 900)));
  // The font's own advances on every device: a screen would round them to
  // whole pixels and measure otherwise than a printer draws.
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

FontMetrics MeasureReportFont() {
  const QFont font = QtReportFont(ReportNormalFont());
  const QFontMetrics m(font);
  // The advance the text is drawn with, not the average rounded to a pixel.
  return {m.height(), std::max(0, m.leading()), QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'))};
}

ReportPageArea PageAreaOf(const QPageLayout& layout) {
  const QRectF mm = layout.fullRect(QPageLayout::Millimeter);
  return {static_cast<int>(std::lround(mm.width() / 25.4 * 96)),
          static_cast<int>(std::lround(mm.height() / 25.4 * 96)), mm.width(), mm.height()};
}

PageMargins MarginsOf(const QPageLayout& layout) {
  const QMarginsF m = layout.margins(QPageLayout::Millimeter);
  auto hundredths = [](qreal v) { return static_cast<int32_t>(std::lround(v * 100)); };
  return {hundredths(m.left()), hundredths(m.top()), hundredths(m.right()), hundredths(m.bottom())};
}

void PaintReportPages(QPainter& painter, QPagedPaintDevice& device, const std::vector<ReportPage>& pages,
                      const ReportPageArea& area) {
  bool first = true;
  for (const ReportPage& page : pages) {
    if (!first) device.newPage();
    first = false;
    painter.save();
    painter.setViewport(0, 0, device.width(), device.height());
    if (area.Width > 0 && area.Height > 0) painter.setWindow(0, 0, area.Width, area.Height);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const ReportShape& shape : page.Shapes) PaintReportShape(painter, shape);
    painter.setPen(Qt::black);
    for (const TextPrimitive& t : page.Texts) {
      const QFont font = QtReportFont(t.Font);
      painter.setFont(font);
      // The report places text by its top-left corner; Qt draws on the baseline.
      const int ascent = QFontMetrics(font).ascent();
      painter.drawText(QPoint(t.X, t.Y + ascent), QString::fromStdString(Cp1252ToUtf8(t.Text)));
    }
    painter.restore();
  }
}

}  // namespace zq
