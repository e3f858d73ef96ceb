// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_commands.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "gui/app_state.h"
#include "gui/qt_text.h"
#include "print/app_printer.h"
#include "print/rango_dlg.h"
#include "report_qt/report_painter.h"
#include "report/report_printout.h"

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

void PrintReportOn(QPrinter& printer, const SeriesDocument& doc, ReportJob& job) {
  const PageMargins margins = MarginsOf(printer.pageLayout());
  printer.setFullPage(true);
  const ReportPageArea area = PageAreaOf(printer.pageLayout());
  const ReportContent content{&doc.Serie.Secciones, ReportFileTitle(doc), margins,
                              std::string(doc.Serie.Material.NombreText())};
  job.ReportCursor = job.RangeFirst;
  const ReportLayout layout = LayoutReport(area, content, job, MeasureReportFont());
  QPainter painter;
  if (!painter.begin(&printer)) return;  // the print system reports its own errors
  PaintReportPages(painter, printer, layout.Pages, area);
  painter.end();
}

void RunPrint(QWidget* window, const SeriesDocument& doc, ReportJob& job, int32_t kind) {
  job.ReportKind = kind;
  if (!AskPrintRange(window, doc.Serie.Secciones.Count(), job.ReportKind, job)) return;
  QPrinter& printer = CommandPrinter();
  printer.setDocName(FromCp1252(ReportFileTitle(doc)));
  // No page numbers and no selection to offer: every page is printed.
  QPrintDialog dialog(&printer, window);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintJobScope scope;
  PrintReportOn(printer, doc, job);
}

void RunPrintPreview(QWidget* window, const SeriesDocument& doc, ReportJob& job, int32_t kind) {
  job.ReportKind = kind;
  if (!AskPrintRange(window, doc.Serie.Secciones.Count(), job.ReportKind, job)) return;
  QPrinter& printer = CommandPrinter();
  printer.setDocName(FromCp1252(ReportFileTitle(doc)));
  PrintJobScope scope;
  QPrintPreviewDialog preview(&printer, window);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&](QPrinter* target) { PrintReportOn(*target, doc, job); });
  preview.exec();
}

}  // namespace zq
