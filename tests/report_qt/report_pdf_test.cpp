// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_qt/report_pdf.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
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

// "Courier New" resolves to a fixed-pitch face of the line height the text
// output assumes, and the layout takes the advance the text is drawn with.
TEST_F(ReportPdf, TheReportFontHasTheExpectedMetrics) {
  const FontMetrics m = MeasureReportFont();
  EXPECT_EQ(m.Height, kReportFontMetrics.Height);
  EXPECT_EQ(m.ExternalLeading, kReportFontMetrics.ExternalLeading);
  // 7.2 by the face's design, 7.1875 once the font engine keeps it in 64ths.
  EXPECT_NEAR(m.AverageWidth, 7.2, 0.02);
  EXPECT_TRUE(QFontInfo(QtReportFont(ReportNormalFont())).fixedPitch());
}

// The page number ends at the 82nd column and the title is centred over the
// 82 columns, measured with the text as drawn.
TEST_F(ReportPdf, TheHeadingLinesUpWithTheDrawnText) {
  const SeriesDocument doc = Document(3);
  ReportJob job = test::JobFor(0, 2);
  const ReportContent content{&doc.Serie.Secciones, "Vigas de prueba", PageMargins{}, ""};
  const ReportLayout layout = LayoutReport(A4PageArea(), content, job, MeasureReportFont(), test::FixedDate);
  ASSERT_FALSE(layout.Pages.empty());
  const double left = layout.Frame.Left;
  const double lineEnd = left + 82 * layout.Frame.CharWidth;
  bool pageNumber = false, title = false;
  for (const TextPrimitive& t : layout.Pages[0].Texts) {
    const double drawn = QFontMetricsF(QtReportFont(t.Font)).horizontalAdvance(QString::fromLatin1(t.Text));
    if (t.Text == "P\xE1gina 1") {
      pageNumber = true;
      EXPECT_NEAR(t.X + drawn, lineEnd, 1.0);
    } else if (t.Text == "Vigas de prueba") {
      title = true;
      EXPECT_NEAR(t.X + drawn / 2, (left + lineEnd) / 2, 1.0);
    }
  }
  EXPECT_TRUE(pageNumber);
  EXPECT_TRUE(title);
}

TEST_F(ReportPdf, WritesOnePdfPagePerReportPageWithTheReportFontEmbedded) {
  test::TempDir dir;
  const SeriesDocument doc = Document(41);  // 20 sections a page on A4
  ReportJob job = test::JobFor(0, 40);
  ASSERT_TRUE(WriteReportPdf(doc, job, dir.File("r.pdf"), UnitSystem::kClassic, test::FixedDate));
  const std::string pdf = test::ReadAll(dir.File("r.pdf"));
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  EXPECT_EQ(PageCount(pdf), 3u);
  EXPECT_NE(pdf.find("LiberationMono"), std::string::npos);

  job = test::JobFor(10, 12);
  ASSERT_TRUE(WriteReportPdf(doc, job, dir.File("r.pdf"), UnitSystem::kClassic, test::FixedDate));
  EXPECT_EQ(PageCount(test::ReadAll(dir.File("r.pdf"))), 1u);
}

// The title (the file's name) goes into the PDF's document information as
// a string: a control character in it is masked as in every other output,
// and brackets and markup stay text.
TEST_F(ReportPdf, TheTitleInTheDocumentInformationIsTheMaskedName) {
  test::TempDir dir;
  SeriesDocument doc = Document(1);
  doc.SetFileName("/tmp/<svg onload=alert()> (S&P) \x01\"q\".zql");
  ASSERT_TRUE(WriteReportPdf(doc, test::JobFor(0, 0), dir.File("r.pdf"), test::FixedDate));
  const std::string pdf = test::ReadAll(dir.File("r.pdf"));
  // The literal string after /Title: backslash escapes undone, then UTF-16.
  size_t at = pdf.find("/Title (");
  ASSERT_NE(at, std::string::npos);
  std::string bytes;
  for (at += 8; at < pdf.size() && pdf[at] != ')'; ++at) {
    if (pdf[at] == '\\') ++at;
    bytes += pdf[at];
  }
  ASSERT_EQ(bytes.substr(0, 2), "\xFE\xFF");
  std::u16string utf16;
  for (size_t i = 2; i + 1 < bytes.size(); i += 2)
    utf16 += static_cast<char16_t>((static_cast<unsigned char>(bytes[i]) << 8) |
                                   static_cast<unsigned char>(bytes[i + 1]));
  EXPECT_EQ(QString::fromStdU16String(utf16).toStdString(), "<svg onload=alert()> (S&P) ?\"q\"");
}

TEST_F(ReportPdf, AFileThatCannotBeWrittenIsReported) {
  test::TempDir dir;
  test::MessageRecorder messages;
  const std::string path = dir.File("missing/r.pdf");
  EXPECT_FALSE(WriteReportPdf(Document(2), test::JobFor(0, 1), path, UnitSystem::kClassic, test::FixedDate));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].id, MessageId::kCannotWrite);
  EXPECT_EQ(messages.Messages()[0].argument, path);
  EXPECT_EQ(messages.Messages()[0].flags, 48u);
}

}  // namespace
}  // namespace zq
