// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/paint_report.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "report/recording_surface.h"
#include "resources/string_table.h"
#include "tests/report/report_fixtures.h"

namespace zq {
namespace {

using test::FixedDate;
using test::JobFor;
using test::NumberedSeries;

// One page drawn on a recording surface, as the print loop asks for page n.
struct DrawnPage {
  RecordingSurface surface;
  ReportFrame frame;
  ReportPageRange pages;
};

DrawnPage DrawPage(const TSerie& serie, ReportJob& job, int n, PageMargins margins = {},
                   ReportPageArea area = A4PageArea(), FontMetrics metrics = kReportFontMetrics) {
  DrawnPage d{RecordingSurface(metrics), {}, {}};
  d.pages.FromPage = d.pages.ToPage = n;
  ReportContent content{&serie.Secciones, "Vigas", margins, ""};
  d.frame = PaintReport(d.surface, area, content, FixedDate(), job, d.pages);
  return d;
}

TEST(PaintReport, A4WithDefaultMarginsLeavesTwentySectionsUnderTheHeading) {
  const TSerie serie = NumberedSeries(2);
  ReportJob job = JobFor(0, 1);
  const DrawnPage d = DrawPage(serie, job, 1);
  // 25 mm at 794 / 210 and 1123 / 297 units per mm, 14-unit lines.
  EXPECT_EQ(d.frame.Left, 94);
  EXPECT_EQ(d.frame.Top, 94);
  EXPECT_EQ(d.frame.LineHeight, 14);
  EXPECT_EQ(d.frame.CharWidth, 7);
  EXPECT_EQ(d.frame.Lines, 67);  // (1123 - 188) / 14 = 66.8, rounded
  EXPECT_EQ(d.frame.Body, 60);
}

TEST(PaintReport, DrawsTheHeadingAndThreeLinesPerSectionInTheirFonts) {
  const TSerie serie = NumberedSeries(2);
  ReportJob job = JobFor(0, 1);
  const DrawnPage d = DrawPage(serie, job, 1);
  const ReportFont n = ReportNormalFont();
  const ReportFont b = ReportBoldFont();
  const std::vector<TextPrimitive> expected = {
      {94, 94, n, "05/03/2024"},
      {94 + 241, 94, b, "Zenquil 3.01 "},   // (82 - 13) * 7 / 2 = 241.5, cut
      {94 + 74 * 7, 94, n, "P\xE1gina 1"},  // ends at column 82
      {94 + 213, 94 + 2 * 14, b, "Secciones de la serie"},
      {94 + 269, 94 + 3 * 14, n, "Vigas"},
      {94, 94 + 5 * 14, b, StringById(15079)},
      {94, 94 + 6 * 14, b, StringById(11302)},
      {94, 94 + 7 * 14, n, SectionLineX(serie.Secciones[0])},
      {94, 94 + 8 * 14, n, SectionLineY(serie.Secciones[0])},
      {94, 94 + 9 * 14, n, SectionLineZ(serie.Secciones[0])},
      {94, 94 + 10 * 14, n, SectionLineX(serie.Secciones[1])},
      {94, 94 + 11 * 14, n, SectionLineY(serie.Secciones[1])},
      {94, 94 + 12 * 14, n, SectionLineZ(serie.Secciones[1])},
  };
  ASSERT_EQ(d.surface.Pages().size(), 1u);
  EXPECT_EQ(d.surface.Pages()[0].Texts, expected);
  EXPECT_EQ(d.pages.LastPage, 1);
  // The cursor ran over the rest of the body, past the range: the job ends.
  EXPECT_GT(job.ReportCursor, job.RangeLast);
}

TEST(PaintReport, SectionLinesUseTheCLocaleAndLineUpUnderTheColumnHeader) {
  TSeccion s("Puente r\xEDo, tramo_1", "HEB 300 reforzada ala", kSeccionI);
  s.A = 0.014908;    // 149.08 cm2
  s.It = 1.8556e-6;  // 185.56 cm4
  s.Wt = 1.2e-5;
  s.p = 0.11703;
  s.Avy = 0.0047;
  s.Iy = 2.5166e-4;
  s.Wy = 1.678e-3;
  s.Avz = 0.0033;
  s.Iz = 8.563e-5;
  s.Wz = 5.709e-4;
  // Serie (20), a space and Nombre (20) cut to 37 characters.
  EXPECT_EQ(SectionLineX(s),
            " Puente r\xEDo, tramo_1 HEB 300 reforzada   x    149.1     185.6     12.0    117.0\xA0");
  EXPECT_EQ(SectionLineY(s), std::string(41, ' ') + "y     47.0   25166.0   1678.0\xA0");
  EXPECT_EQ(SectionLineZ(s), std::string(41, ' ') + "z     33.0    8563.0    570.9\xA0");

  // Each number ends in the column where its header ends; the axis letter
  // sits under "Eje".
  const std::string header = StringById(15079);
  const std::string line = SectionLineX(s);
  ASSERT_EQ(header.size(), 79u);
  EXPECT_EQ(header.find("Eje"), 39u);
  EXPECT_EQ(line[41], 'x');
  for (const char* title : {"A(cm\xB2)", "I(cm4)", "W(cm\xB3)", "p(kp/m)"}) {
    const size_t end = header.find(title) + std::string(title).size() - 1;
    EXPECT_NE(line[end], ' ') << title;
    EXPECT_EQ(line[end + 1], end + 1 == 79 ? '\xA0' : ' ') << title;
  }
}

TEST(PaintReport, DrawsOnlyTheChosenRangeAndStopsAtItsEnd) {
  const TSerie serie = NumberedSeries(5);
  ReportJob job = JobFor(1, 3);
  const DrawnPage d = DrawPage(serie, job, 1);
  std::vector<std::string> lines;
  for (const auto& t : d.surface.Pages()[0].Texts)
    if (t.Y >= 94 + 7 * 14) lines.push_back(t.Text);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], SectionLineX(serie.Secciones[1]));
  EXPECT_EQ(lines[6], SectionLineX(serie.Secciones[3]));
  EXPECT_EQ(d.pages.LastPage, 1);
}

TEST(PaintReport, TheCursorCarriesThePositionToTheNextPage) {
  const TSerie serie = NumberedSeries(21);
  ReportJob job = JobFor(0, 20);
  const DrawnPage first = DrawPage(serie, job, 1);
  EXPECT_EQ(job.ReportCursor, 20);
  EXPECT_EQ(first.pages.LastPage, 2);  // ceil(3 * 21 / 60)
  const DrawnPage second = DrawPage(serie, job, 2);
  const auto& texts = second.surface.Pages()[0].Texts;
  ASSERT_EQ(texts.size(), 7u + 3u);  // the heading, then one section
  EXPECT_EQ(texts[2].Text, "P\xE1gina 2");
  EXPECT_EQ(texts[7].Text, SectionLineX(serie.Secciones[20]));
  EXPECT_EQ(texts[7].Y, 94 + 7 * 14);
  EXPECT_EQ(second.pages.LastPage, 2);
}

struct DegenerateCase {
  const char* name;
  PageMargins margins;
  ReportPageArea area;
  FontMetrics metrics;
  size_t texts;  // drawn on page 1
};

void PrintTo(const DegenerateCase& c, std::ostream* os) { *os << c.name; }

class PaintReportDegenerate : public ::testing::TestWithParam<DegenerateCase> {};

// Margins or sizes that leave no room end the job after one page, without
// dividing by zero.
TEST_P(PaintReportDegenerate, EndsAfterOnePage) {
  const DegenerateCase& c = GetParam();
  const TSerie serie = NumberedSeries(3);
  ReportJob job = JobFor(0, 2);
  const DrawnPage d = DrawPage(serie, job, 1, c.margins, c.area, c.metrics);
  const size_t texts = d.surface.Pages().empty() ? 0 : d.surface.Pages()[0].Texts.size();
  EXPECT_EQ(texts, c.texts);
  EXPECT_EQ(d.pages.LastPage, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaintReportDegenerate,
    ::testing::Values(
        DegenerateCase{"NoLineLeft", {2500, 14850, 2500, 14850}, A4PageArea(), kReportFontMetrics, 0},
        DegenerateCase{
            "MarginsBeyondThePage", {2500, 20000, 2500, 20000}, A4PageArea(), kReportFontMetrics, 0},
        DegenerateCase{
            "HugeMargins", {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, A4PageArea(), kReportFontMetrics, 0},
        DegenerateCase{
            "NegativeMargins", {INT_MIN, INT_MIN, 0, INT_MIN}, A4PageArea(), kReportFontMetrics, 7 + 9},
        DegenerateCase{"HeadingOnly", {2500, 14000, 2500, 14000}, A4PageArea(), kReportFontMetrics, 7},
        DegenerateCase{"EmptyArea", {}, ReportPageArea{0, 0, 0, 0}, kReportFontMetrics, 0},
        DegenerateCase{"AreaWithoutMillimetres", {}, ReportPageArea{794, 1123, 0, 0}, kReportFontMetrics, 0},
        DegenerateCase{"FontWithoutHeight", {}, A4PageArea(), FontMetrics{0, 0, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zq
