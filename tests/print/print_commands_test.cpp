// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_commands.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QLineEdit>
#include <QPrinter>
#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>

#include "gui/app_state.h"
#include "platform/messages.h"
#include "print/app_printer.h"
#include "print/rango_template.h"
#include "tests/gui/gui_test_support.h"
#include "tests/report/report_fixtures.h"
#include "tests/support/message_recorder.h"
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
  PrintReportOn(printer, doc, job, UnitSystem::kClassic);
  EXPECT_EQ(PdfPages(test::ReadAll(dir_.File("a.pdf"))), 1u);

  printer.setPageMargins(QMarginsF(25, 100, 25, 100), QPageLayout::Millimeter);
  printer.setOutputFileName(QString::fromStdString(dir_.File("b.pdf")));
  job.ReportCursor = 99;  // each printing starts again from the range's first section
  PrintReportOn(printer, doc, job, UnitSystem::kClassic);
  EXPECT_EQ(PdfPages(test::ReadAll(dir_.File("b.pdf"))), 3u);
  EXPECT_TRUE(printer.fullPage());
}

// Printing to a file proposes the series' own PDF beside it, not the file
// the last job went to.
TEST_F(PrintCommands, PrintAsksTheRangeThenPrintsItsPages) {
  SeriesDocument doc = Document(45);
  doc.SetFileName(dir_.File("Vigas de acero.zql"));
  QPrinter& printer = AppPrinter::Shared().Printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(dir_.File("p.pdf")));
  ReportJob job;
  QString proposed;
  {
    test::ModalCloser range(kIdOk, [](QWidget* w) {
      auto* edit = test::ControlById<QLineEdit>(w, kRangoEditFirst);
      edit->setText("3");
    });
    test::ModalCloser print(kIdOk, [&](QWidget* w) {
      proposed = printer.outputFileName();
      // The range dialog chose the sections: the dialog offers no page range;
      // copies and reverse order are offered, and a PDF honours them.
      auto* range = w->findChild<QWidget*>(QStringLiteral("gbPrintRange"));
      ASSERT_NE(range, nullptr);
      EXPECT_TRUE(range->isHidden());
      for (const char* honoured : {"copies", "reverse"}) {
        auto* option = w->findChild<QWidget*>(QString::fromLatin1(honoured));
        ASSERT_NE(option, nullptr) << honoured;
        EXPECT_FALSE(option->isHidden()) << honoured;
      }
    });
    RunPrint(nullptr, doc, job, UnitSystem::kClassic);
  }
  EXPECT_EQ(proposed, QString::fromStdString(dir_.File("Vigas de acero.pdf")));
  EXPECT_EQ(job.ReportKind, kReportSecciones);
  EXPECT_EQ(job.RangeFirst, 2);
  EXPECT_EQ(job.RangeLast, 44);
  EXPECT_FALSE(std::filesystem::exists(dir_.File("p.pdf")));
  EXPECT_EQ(PdfPages(test::ReadAll(dir_.File("Vigas de acero.pdf"))), 3u);  // 43 sections, 20 a page
  EXPECT_EQ(SharedAppData().PrintJobCount, 0);
}

TEST_F(PrintCommands, APdfNameIsTheSeriesFileWithItsExtensionChanged) {
  SharedAppData().settings.SeriesDir = "/home/ana/series/";
  const struct {
    const char* file;
    const char* pdf;
  } cases[] = {{"/d/Vigas.zql", "/d/Vigas.pdf"},
               {"/d/perfiles.v2.txt", "/d/perfiles.v2.pdf"},
               {"/d.x/sin extension", "/d.x/sin extension.pdf"},
               {"Sec1.zql", "/home/ana/series/Sec1.pdf"},
               {"/d/\xC3\xB1u.mtp", "/d/\xC3\xB1u.pdf"}};
  for (const auto& c : cases) {
    SeriesDocument doc;
    doc.SetFileName(c.file);
    EXPECT_EQ(SeriesPdfName(doc), QString::fromUtf8(c.pdf)) << c.file;
  }
  SharedAppData().settings = DefaultSettings();
}

TEST_F(PrintCommands, APileOfCopiesFollowsCollationAndOrder) {
  std::vector<ReportPage> pages(3);
  for (int i = 0; i < 3; ++i) pages[static_cast<size_t>(i)].Number = i + 1;
  const struct {
    int copies;
    bool collate, lastFirst;
    std::vector<int> numbers;
  } cases[] = {{1, false, false, {1, 2, 3}},          {0, true, false, {1, 2, 3}},
               {1, false, true, {3, 2, 1}},           {2, true, false, {1, 2, 3, 1, 2, 3}},
               {2, false, false, {1, 1, 2, 2, 3, 3}}, {2, true, true, {3, 2, 1, 3, 2, 1}}};
  for (const auto& c : cases) {
    std::vector<int> numbers;
    for (const ReportPage& p : PagesInPrintOrder(pages, c.copies, c.collate, c.lastFirst))
      numbers.push_back(p.Number);
    EXPECT_EQ(numbers, c.numbers) << c.copies << c.collate << c.lastFirst;
  }
}

// Printing to a file that cannot be written completely says so and leaves
// the old file as it was, with nothing beside it.
TEST_F(PrintCommands, PrintToAFileThatFailsKeepsTheOldFile) {
  test::MessageRecorder messages;
  const SeriesDocument doc = Document(45);
  const std::string target = dir_.File("Vigas.pdf");
  const std::string old = "%PDF-1.4 the report of yesterday";
  test::WriteAll(target, old);
  QPrinter& printer = AppPrinter::Shared().Printer();
  printer.setOutputFileName(QString::fromStdString(target));
  printer.setCopyCount(2);
  printer.setPageOrder(QPrinter::LastPageFirst);
  ReportJob job = test::JobFor(0, 44);

  // A file size limit makes the write fail after some bytes, even for root.
  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = PrintReportToFile(printer, doc, job, UnitSystem::kClassic);
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(written);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].id, MessageId::kCannotWrite);
  EXPECT_EQ(messages.Messages()[0].argument, target);
  EXPECT_EQ(test::ReadAll(target), old);
  size_t entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_.Path())) ++entries;
  EXPECT_EQ(entries, 1u);

  // Without the limit the same job replaces it, each copy whole.
  EXPECT_TRUE(PrintReportToFile(printer, doc, job, UnitSystem::kClassic));
  EXPECT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(PdfPages(test::ReadAll(target)), 6u);
}

// The text of a PDF by pdftotext (poppler-utils); nothing when it is absent.
std::string PdfText(const std::string& path) {
  const std::string command = "pdftotext -layout '" + path + "' - 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string text;
  if (!pipe) return text;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) text.append(buffer.data(), n);
  return text;
}

// The report printed to a PDF with the decimal comma: the values carry it,
// the section names keep their points.
TEST_F(PrintCommands, TheDecimalCommaReachesThePrintedReport) {
  SeriesDocument doc = Document(2);
  doc.Serie.Secciones[0].A = 0.00285;  // 28.5 cm2
  doc.Serie.Secciones[1].SetNombre("HEB 100.5");
  QPrinter& printer = AppPrinter::Shared().Printer();
  const std::string target = dir_.File("Coma.pdf");
  printer.setOutputFileName(QString::fromStdString(target));
  ReportJob job = test::JobFor(0, 1);
  ASSERT_TRUE(PrintReportToFile(printer, doc, job, UnitSystem::kClassic, DecimalMark::kComma));
  const std::string text = PdfText(target);
  if (text.empty()) GTEST_SKIP() << "pdftotext is not available";
  EXPECT_NE(text.find("28,5"), std::string::npos) << text;
  EXPECT_EQ(text.find("28.5"), std::string::npos) << text;
  EXPECT_NE(text.find("Vigas HEB 100.5"), std::string::npos) << text;
}

}  // namespace
}  // namespace zq
