// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_qt/report_pdf.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>

#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/safe_write.h"
#include "platform/settings.h"
#include "report_qt/report_painter.h"

namespace zq {

bool WritePdfFile(const std::string& path, const QByteArray& bytes) {
  if (bytes.isEmpty() ||
      !WriteFileSafely(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))) {
    MessageById(MessageId::kCannotWrite, path, kFlagsFileError);
    return false;
  }
  return true;
}

bool WriteReportPdf(const SeriesDocument& doc, ReportJob job, const std::string& path, UnitSystem units,
                    ReportClock clock) {
  const PageMargins margins;  // 25 mm all round
  // Full sheet: the report applies the margins itself.
  const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                           QPageLayout::Millimeter);
  const ReportPageArea area = PageAreaOf(layout);
  const std::string title = ReportFileTitle(doc);
  const ReportContent content{&doc.Serie.Secciones, title, margins,
                              std::string(doc.Serie.Material.NombreText()), units};
  job.ReportCursor = job.RangeFirst;
  const ReportLayout report = LayoutReport(area, content, job, MeasureReportFont(), std::move(clock));

  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(layout);
    // The title also goes into the XML metadata, where a control character
    // is not allowed: masked as in every other output.
    writer.setTitle(QString::fromStdString(Cp1252ToUtf8(MaskControls(title))));
    writer.setCreator(QString::fromLatin1(AppInfo().ProgramName) + ' ' +
                      QString::fromLatin1(AppInfo().Version));
    QPainter painter;
    if (painter.begin(&writer)) {
      PaintReportPages(painter, writer, report.Pages, area);
      painter.end();
    }
  }
  return WritePdfFile(path, bytes);
}

bool WithoutDisplay(const std::function<bool()>& work) {
  if (QGuiApplication::instance()) return work();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Standard error carries the system's own messages only, not Qt's notes
  // about the missing desktop session.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
      std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  });
  static int argc = 1;
  static char name[] = "zenquil-cli";
  static char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  return work();
}

bool WriteReportPdfWithoutDisplay(const SeriesDocument& doc, const ReportJob& job, const std::string& path,
                                  UnitSystem units) {
  return WithoutDisplay([&] { return WriteReportPdf(doc, job, path, units); });
}

}  // namespace zq
