// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_printout.h"

#include <gtest/gtest.h>

#include <string>

#include "model/term_origin.h"
#include "resources/string_table.h"
#include "tests/report/report_fixtures.h"

namespace zq {
namespace {

using test::FixedDate;
using test::JobFor;
using test::NumberedSeries;

// The section names drawn on a page, in order ("S1", ...).
std::vector<std::string> NamesOn(const ReportPage& page) {
  std::vector<std::string> names;
  for (const auto& t : page.Texts) {
    const auto pos = t.Text.find(" S");
    if (t.Text.rfind(" Vigas S", 0) == 0)
      names.push_back(t.Text.substr(pos + 1, t.Text.find(' ', pos + 1) - pos - 1));
  }
  return names;
}

struct PageCountCase {
  int sections;
  int first, last;    // range, from 0
  int32_t topBottom;  // margins, hundredths of a mm
  int pages;
};

void PrintTo(const PageCountCase& c, std::ostream* os) {
  *os << c.sections << " sections, range " << c.first << ".." << c.last;
}

class ReportPageCount : public ::testing::TestWithParam<PageCountCase> {};

// The report has ceil(3 x count / body) pages, every page has the heading,
// and each section of the range appears once, in order.
TEST_P(ReportPageCount, FollowsTheBodyOfThePage) {
  const PageCountCase& c = GetParam();
  const TSerie serie = NumberedSeries(c.sections);
  ReportJob job = JobFor(c.first, c.last);
  const ReportContent content{&serie.Secciones, "Vigas", {2500, c.topBottom, 2500, c.topBottom}, ""};
  const ReportLayout layout = LayoutReport(A4PageArea(), content, job, kReportFontMetrics, FixedDate);
  ASSERT_EQ(static_cast<int>(layout.Pages.size()), c.pages);
  std::vector<std::string> all;
  for (size_t p = 0; p < layout.Pages.size(); ++p) {
    const ReportPage& page = layout.Pages[p];
    EXPECT_EQ(page.Number, static_cast<int>(p) + 1);
    ASSERT_GE(page.Texts.size(), 7u);
    EXPECT_EQ(page.Texts[2].Text, "P\xE1gina " + std::to_string(p + 1));
    EXPECT_EQ(page.Texts[6].Y, layout.Frame.Top + 6 * 14);  // the rule
    const auto names = NamesOn(page);
    EXPECT_LE(static_cast<int>(names.size()) * 3, layout.Frame.Body);
    all.insert(all.end(), names.begin(), names.end());
  }
  ASSERT_EQ(static_cast<int>(all.size()), c.last - c.first + 1);
  for (int i = c.first; i <= c.last; ++i) EXPECT_EQ(all[i - c.first], "S" + std::to_string(i + 1));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportPageCount,
                         ::testing::Values(
                             // A4, 25 mm: 60 body lines, 20 sections a page.
                             PageCountCase{1, 0, 0, 2500, 1}, PageCountCase{20, 0, 19, 2500, 1},
                             PageCountCase{21, 0, 20, 2500, 2}, PageCountCase{40, 0, 39, 2500, 2},
                             PageCountCase{41, 0, 40, 2500, 3}, PageCountCase{50, 10, 30, 2500, 2},
                             PageCountCase{50, 49, 49, 2500, 1},
                             // 100 mm top and bottom: 26 lines, a body of 18, 6 sections a page.
                             PageCountCase{13, 0, 12, 10000, 3}));

// Sections whose terms do not follow their dimensions carry "*" before their
// name and their page the footnote; a range with none keeps the full body.
TEST(LayoutReport, MarksTermsThatDoNotFollowWithAFootnoteOnTheirPage) {
  TSerie serie = NumberedSeries(25);
  for (TSeccion& s : serie.Secciones) {
    s.a = 0.1, s.b = 0.2, s.c = 0.01, s.d = 0.006;
    CalcularCentro(s);
    CalcularTerminos(s, 7.85);
  }
  serie.Secciones[2].A *= 1.1;   // S3, page 1
  serie.Secciones[21].Iy = 0;    // S22, page 2
  const std::string footnote = StringById(kStaleTermsFootnoteId);
  const struct {
    int first, last;
    int body;
    std::vector<bool> noted;  // per page
  } cases[] = {{0, 24, 57, {true, true}}, {3, 20, 60, {false}}, {0, 19, 57, {true, false}}};
  for (const auto& c : cases) {
    ReportJob job = JobFor(c.first, c.last);
    ReportContent content{&serie.Secciones, "Vigas", {}, "", 7.85};
    const ReportLayout layout = LayoutReport(A4PageArea(), content, job, kReportFontMetrics, FixedDate);
    EXPECT_EQ(layout.Frame.Body, c.body) << c.first << ".." << c.last;
    ASSERT_EQ(layout.Pages.size(), c.noted.size()) << c.first << ".." << c.last;
    int marks = 0;
    for (size_t p = 0; p < layout.Pages.size(); ++p) {
      bool noted = false;
      for (const auto& t : layout.Pages[p].Texts) {
        if (t.Text.find(" S") == 6) {  // line x: mark, "Vigas", name
          const bool marked = t.Text.rfind("*Vigas S3 ", 0) == 0 || t.Text.rfind("*Vigas S22 ", 0) == 0;
          EXPECT_TRUE(marked || t.Text.rfind(" Vigas S", 0) == 0) << t.Text;
          marks += marked;
        }
        if (t.Text == footnote) {
          noted = true;
          EXPECT_EQ(t.Y, layout.Frame.Top + (7 + c.body) * 14);
        }
      }
      EXPECT_EQ(noted, c.noted[p]) << c.first << ".." << c.last << " page " << p + 1;
    }
    EXPECT_EQ(marks, (c.first <= 2) + (c.last >= 21)) << c.first << ".." << c.last;
  }
}

TEST(LayoutReport, AsksTheDateForEveryPage) {
  const TSerie serie = NumberedSeries(25);
  ReportJob job = JobFor(0, 24);
  int day = 30;
  const ReportContent content{&serie.Secciones, "Vigas", {}, ""};
  const ReportLayout layout = LayoutReport(A4PageArea(), content, job, kReportFontMetrics, [&] {
    return ReportDate{day++, 12, 1999};
  });
  ASSERT_EQ(layout.Pages.size(), 2u);
  EXPECT_EQ(layout.Pages[0].Texts[0].Text, "30/12/1999");
  EXPECT_EQ(layout.Pages[1].Texts[0].Text, "31/12/1999");
}

TEST(LayoutReport, MarginsThatLeaveNoLineGiveOneEmptyPage) {
  const TSerie serie = NumberedSeries(3);
  ReportJob job = JobFor(0, 2);
  const ReportContent content{&serie.Secciones, "Vigas", {2500, 15000, 2500, 15000}, ""};
  const ReportLayout layout = LayoutReport(A4PageArea(), content, job);
  ASSERT_EQ(layout.Pages.size(), 1u);
  EXPECT_TRUE(layout.Pages[0].Texts.empty());
}

TEST(UtcToday, GivesAPlausibleDate) {
  const ReportDate d = UtcToday();
  EXPECT_GE(d.Year, 2024);
  EXPECT_GE(d.Month, 1);
  EXPECT_LE(d.Month, 12);
  EXPECT_GE(d.Day, 1);
  EXPECT_LE(d.Day, 31);
}

}  // namespace
}  // namespace zq
