// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_commands.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPrinter>
#include <regex>

#include "gui/app_state.h"
#include "platform/messages.h"
#include "print/app_printer.h"
#include "print/rango_template.h"
#include "tests/gui/gui_test_support.h"
#include "tests/report/report_fixtures.h"
#include "tests/support/temp_dir.h"

namespace zq {
namespace {

size_t PdfPages(const std::string& pdf) {
  const std::regex page("/Type\\s*/Page[^s]");
  return static_cast<size_t>(
      std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

SeriesDocument Document(int sections) {
  SeriesDocument doc;
  doc.Serie = test::NumberedSeries(sections);
  doc.SetFileName("/tmp/Vigas.zql");
  return doc;
}

class PrintCommands : public ::testing::Test {
 protected:
  void SetUp() override { AppPrinter::Shared().Reset(); }
  void TearDown() override { AppPrinter::Shared().Reset(); }
  test::TempDir dir_;
};

TEST_F(PrintCommands, PrintNeedsASection) {
  EXPECT_TRUE(PageSetupEnabled());
  EXPECT_FALSE(PrintEnabled(Document(0)));
  EXPECT_TRUE(PrintEnabled(Document(1)));
}

// The page set-up margins reach the report once: 100 mm top and bottom leave
// 6 sections a page on A4 instead of 20.
TEST_F(PrintCommands, ThePageSetUpMarginsDecideThePages) {
  const SeriesDocument doc = Document(13);
  QPrinter& printer = AppPrinter::Shared().Printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(dir_.File("a.pdf")));
  ReportJob job = test::JobFor(0, 12);
  PrintReportOn(printer, doc, job);
  EXPECT_EQ(PdfPages(test::ReadAll(dir_.File("a.pdf"))), 1u);

  printer.setPageMargins(QMarginsF(25, 100, 25, 100), QPageLayout::Millimeter);
  printer.setOutputFileName(QString::fromStdString(dir_.File("b.pdf")));
  job.ReportCursor = 99;  // each printing starts again from the range's first section
  PrintReportOn(printer, doc, job);
  EXPECT_EQ(PdfPages(test::ReadAll(dir_.File("b.pdf"))), 3u);
  EXPECT_TRUE(printer.fullPage());
}

TEST_F(PrintCommands, PrintAsksTheRangeThenPrintsItsPages) {
  const SeriesDocument doc = Document(45);
  QPrinter& printer = AppPrinter::Shared().Printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(dir_.File("p.pdf")));
  ReportJob job;
  {
    test::ModalCloser range(kIdOk, [](QWidget* w) {
      auto* edit = test::ControlById<QLineEdit>(w, kRangoEditFirst);
      edit->setText("3");
    });
    test::ModalCloser print(kIdOk);
    RunPrint(nullptr, doc, job);
  }
  EXPECT_EQ(job.ReportKind, kReportSecciones);
  EXPECT_EQ(job.RangeFirst, 2);
  EXPECT_EQ(job.RangeLast, 44);
  EXPECT_EQ(PdfPages(test::ReadAll(dir_.File("p.pdf"))), 3u);  // 43 sections, 20 a page
  EXPECT_EQ(SharedAppData().PrintJobCount, 0);
}

}  // namespace
}  // namespace zq
