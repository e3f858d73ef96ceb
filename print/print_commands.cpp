// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_commands.h"

#include <QBuffer>
#include <QEvent>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>

#include "gui/app_state.h"
#include "gui/qt_text.h"
#include "platform/cp1252.h"
#include "platform/settings.h"
#include "print/app_printer.h"
#include "print/rango_dlg.h"
#include "design/check_settings.h"
#include "report/report_printout.h"
#include "report_qt/report_painter.h"
#include "report_qt/report_pdf.h"

namespace zq {

namespace {

// PrintJobCount is above 0 while a series window's report is being printed.
class PrintJobScope {
 public:
  PrintJobScope() { ++SharedAppData().PrintJobCount; }
  ~PrintJobScope() { --SharedAppData().PrintJobCount; }
  PrintJobScope(const PrintJobScope&) = delete;
  PrintJobScope& operator=(const PrintJobScope&) = delete;
};

// The printer for a print or page set-up command: the system's default
// printer change is followed first.
QPrinter& CommandPrinter() {
  AppPrinter& printer = AppPrinter::Shared();
  printer.Printer();
  printer.FollowDefaultPrinter();
  return printer.Printer();
}

// Takes the print dialog's own page range (and its odd or even page set) out
// of sight once the dialog shows: the range dialog chose the sections and
// every page is printed. The dialog's options alone leave them offered.
class PageRangeHider : public QObject {
 public:
  explicit PageRangeHider(QDialog* dialog) : QObject(dialog), dialog_(dialog) {
    dialog->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == dialog_ && event->type() == QEvent::Show)
      if (QWidget* range = dialog_->findChild<QWidget*>(QStringLiteral("gbPrintRange"))) range->hide();
    return QObject::eventFilter(watched, event);
  }

 private:
  QDialog* dialog_;
};

}  // namespace

bool PageSetupEnabled() { return AppPrinter::Shared().Available(); }

bool PrintEnabled(const SeriesDocument& doc) {
  return AppPrinter::Shared().Available() && doc.Serie.Secciones.Count() > 0;
}

void RunPageSetup(QWidget* window) {
  QPrinter& printer = CommandPrinter();
  QPageSetupDialog dialog(&printer, window);
  dialog.exec();
  // The report keeps the margins itself: the sheet stays whole.
  printer.setFullPage(true);
}

namespace {

ReportLayout LayoutFor(QPrinter& printer, const SeriesDocument& doc, ReportJob& job, ReportPageArea& area,
                       UnitSystem units, DecimalMark mark) {
  const PageMargins margins = MarginsOf(printer.pageLayout());
  printer.setFullPage(true);
  area = PageAreaOf(printer.pageLayout());
  ReportContent content{&doc.Serie.Secciones, ReportFileTitle(doc), margins,
                        std::string(doc.Serie.Material.NombreText()), doc.Serie.Material.Pe, units};
  // The section sheets check each section with the series material and the
  // options of the "Comprobación" page.
  content.MaterialRecord = &doc.Serie.Material;
  content.Check = design::LoadCheckOptions();
  content.Mark = mark;
  job.ReportCursor = job.RangeFirst;
  return LayoutReport(area, content, job, MeasureReportFont());
}

}  // namespace

void PrintReportOn(QPrinter& printer, const SeriesDocument& doc, ReportJob& job, UnitSystem units,
                   DecimalMark mark) {
  ReportPageArea area;
  const ReportLayout layout = LayoutFor(printer, doc, job, area, units, mark);
  QPainter painter;
  if (!painter.begin(&printer)) return;  // the print system reports its own errors
  PaintReportPages(painter, printer, layout.Pages, area);
  painter.end();
}

std::vector<ReportPage> PagesInPrintOrder(const std::vector<ReportPage>& pages, int copies, bool collate,
                                          bool lastFirst) {
  std::vector<ReportPage> order(pages);
  if (lastFirst) std::reverse(order.begin(), order.end());
  copies = std::max(1, copies);
  std::vector<ReportPage> out;
  out.reserve(order.size() * static_cast<size_t>(copies));
  if (collate) {
    for (int c = 0; c < copies; ++c) out.insert(out.end(), order.begin(), order.end());
  } else {
    for (const ReportPage& page : order) out.insert(out.end(), static_cast<size_t>(copies), page);
  }
  return out;
}

bool PrintReportToFile(QPrinter& printer, const SeriesDocument& doc, ReportJob& job, UnitSystem units,
                       DecimalMark mark) {
  const std::string path = FileNameFromQt(printer.outputFileName());
  ReportPageArea area;
  const ReportLayout layout = LayoutFor(printer, doc, job, area, units, mark);
  // The pages are made in memory and replace the file only once complete:
  // a disk that fills up half-way leaves the old file as it was.
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(printer.resolution());
    // The whole sheet: the report keeps the page set-up margins itself.
    const QPageLayout sheet = printer.pageLayout();
    writer.setPageLayout(QPageLayout(sheet.pageSize(), sheet.orientation(), QMarginsF()));
    writer.setTitle(printer.docName());
    writer.setCreator(FromCp1252(AppInfo().ProgramName) + ' ' + FromCp1252(AppInfo().Version));
    // A file has no print system to make copies or turn the pile over.
    const std::vector<ReportPage> pages =
        PagesInPrintOrder(layout.Pages, printer.copyCount(), printer.collateCopies(),
                          printer.pageOrder() == QPrinter::LastPageFirst);
    QPainter painter;
    if (painter.begin(&writer)) {
      PaintReportPages(painter, writer, pages, area);
      painter.end();
    }
  }
  return WritePdfFile(path, bytes);
}

QString SeriesPdfName(const SeriesDocument& doc) {
  std::string name = doc.FileName;
  const size_t slash = name.find_last_of("/\\");
  std::string folder =
      slash == std::string::npos ? SharedAppData().settings.SeriesDir : name.substr(0, slash + 1);
  std::string title = slash == std::string::npos ? name : name.substr(slash + 1);
  const size_t dot = title.rfind('.');
  if (dot != std::string::npos && dot > 0) title.resize(dot);
  if (title.empty()) title = "Serie";
  return FileNameToQt(folder + title + ".pdf");
}

void RunPrint(QWidget* window, const SeriesDocument& doc, ReportJob& job, UnitSystem units, int32_t kind,
              DecimalMark mark) {
  job.ReportKind = kind;
  if (!AskPrintRange(window, doc.Serie.Secciones.Count(), job.ReportKind, job)) return;
  QPrinter& printer = CommandPrinter();
  printer.setDocName(FromCp1252(MaskControls(ReportFileTitle(doc))));  // also the PDF title
  // Printing to a file proposes this series' own PDF, not the last job's.
  if (printer.outputFormat() == QPrinter::PdfFormat) printer.setOutputFileName(SeriesPdfName(doc));
  // The range dialog chose the sections: no page numbers and no selection
  // to offer, every page is printed.
  QPrintDialog dialog(&printer, window);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  new PageRangeHider(&dialog);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintJobScope scope;
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
    PrintReportToFile(printer, doc, job, units, mark);
  else
    PrintReportOn(printer, doc, job, units, mark);
}

void RunPrintPreview(QWidget* window, const SeriesDocument& doc, ReportJob& job, UnitSystem units,
                     int32_t kind, DecimalMark mark) {
  job.ReportKind = kind;
  if (!AskPrintRange(window, doc.Serie.Secciones.Count(), job.ReportKind, job)) return;
  QPrinter& printer = CommandPrinter();
  printer.setDocName(FromCp1252(MaskControls(ReportFileTitle(doc))));  // also the PDF title
  PrintJobScope scope;
  QPrintPreviewDialog preview(&printer, window);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&](QPrinter* target) { PrintReportOn(*target, doc, job, units, mark); });
  preview.exec();
}

}  // namespace zq
