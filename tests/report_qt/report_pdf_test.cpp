// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_qt/report_pdf.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <regex>
#include <string>

#include "report_qt/report_painter.h"
#include "tests/report/report_fixtures.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_dir.h"

namespace zq {
namespace {

class ReportPdf : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "report_pdf_tests";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");  // no display in CI
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
  }

  static SeriesDocument Document(int sections) {
    SeriesDocument doc;
    doc.Serie = test::NumberedSeries(sections);
    doc.SetFileName("/tmp/Vigas de prueba.zql");
    return doc;
  }

  static size_t PageCount(const std::string& pdf) {
    const std::regex page("/Type\\s*/Page[^s]");
    return static_cast<size_t>(
        std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
  }
};

// The report is laid out with the metrics the text output and the tests
// assume, which holds only when "Courier New" resolves to a fixed-pitch face
// of the same metrics.
TEST_F(ReportPdf, TheReportFontHasTheExpectedMetrics) {
  EXPECT_EQ(MeasureReportFont(), kReportFontMetrics);
  EXPECT_TRUE(QFontInfo(QtReportFont(ReportNormalFont())).fixedPitch());
}

TEST_F(ReportPdf, WritesOnePdfPagePerReportPageWithTheReportFontEmbedded) {
  test::TempDir dir;
  const SeriesDocument doc = Document(41);  // 20 sections a page on A4
  ReportJob job = test::JobFor(0, 40);
  ASSERT_TRUE(WriteReportPdf(doc, job, dir.File("r.pdf"), test::FixedDate));
  const std::string pdf = test::ReadAll(dir.File("r.pdf"));
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  EXPECT_EQ(PageCount(pdf), 3u);
  EXPECT_NE(pdf.find("LiberationMono"), std::string::npos);

  job = test::JobFor(10, 12);
  ASSERT_TRUE(WriteReportPdf(doc, job, dir.File("r.pdf"), test::FixedDate));
  EXPECT_EQ(PageCount(test::ReadAll(dir.File("r.pdf"))), 1u);
}

TEST_F(ReportPdf, AFileThatCannotBeWrittenIsReported) {
  test::TempDir dir;
  test::MessageRecorder messages;
  const std::string path = dir.File("missing/r.pdf");
  EXPECT_FALSE(WriteReportPdf(Document(2), test::JobFor(0, 1), path, test::FixedDate));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].id, MessageId::kCannotWrite);
  EXPECT_EQ(messages.Messages()[0].argument, path);
  EXPECT_EQ(messages.Messages()[0].flags, 48u);
}

}  // namespace
}  // namespace zq
