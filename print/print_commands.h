// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <vector>

#include "model/series_document.h"
#include "report/paint_report.h"
#include "report/report_printout.h"
#include "report/section_sheet_report.h"

class QPrinter;
class QWidget;

// The printing commands of a series window (CommandId::kPageSetup, kPrint
// and kPrintPreview) and their enablers.
namespace zq {

// Page set-up is enabled when a printer is available (it creates the
// printer object when there is none).
bool PageSetupEnabled();
// Print and Print preview also need at least one section.
bool PrintEnabled(const SeriesDocument& doc);

// Runs the page set-up dialog on the application's printer.
void RunPageSetup(QWidget* window);
// Asks for the range, shows the print dialog and prints every page of the
// report of that kind (the series report or the section sheets), its values
// in units with the decimal mark.
void RunPrint(QWidget* window, const SeriesDocument& doc, ReportJob& job, UnitSystem units,
              int32_t kind = kReportSecciones, DecimalMark mark = DecimalMark::kPoint);
// Asks for the range and shows the pages as they will be printed.
void RunPrintPreview(QWidget* window, const SeriesDocument& doc, ReportJob& job, UnitSystem units,
                     int32_t kind = kReportSecciones, DecimalMark mark = DecimalMark::kPoint);

// Lays out the job's range from its first section and paints every page on
// the printer, with the margins of its page set-up.
void PrintReportOn(QPrinter& printer, const SeriesDocument& doc, ReportJob& job, UnitSystem units,
                   DecimalMark mark = DecimalMark::kPoint);

// Prints the report to the printer's output file as PDF through the safe
// writer, with the printer's copies, collation and page order: the file is
// replaced only once complete; a failure is reported (11031) and the old file
// stays. True when the file holds the report.
bool PrintReportToFile(QPrinter& printer, const SeriesDocument& doc, ReportJob& job, UnitSystem units,
                       DecimalMark mark = DecimalMark::kPoint);

// The pages as a pile of copies: last page first when asked, the copies
// whole one after another (collated) or each page repeated.
std::vector<ReportPage> PagesInPrintOrder(const std::vector<ReportPage>& pages, int copies, bool collate,
                                          bool lastFirst);

// The PDF a series prints to: its file's name with ".pdf" in its folder (an
// untitled series: in the series directory).
QString SeriesPdfName(const SeriesDocument& doc);

}  // namespace zq
