// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_text.h"

#include <gtest/gtest.h>

#include "report/paint_report.h"
#include "tests/report/report_fixtures.h"

namespace zq {
namespace {

TEST(ReportText, PlacesEachTextInItsColumnWithAFormFeedBetweenPages) {
  const TSerie serie = test::NumberedSeries(21);
  ReportJob job = test::JobFor(0, 20);
  const ReportContent content{&serie.Secciones, "Vigas", {}, ""};
  const ReportLayout layout = LayoutReport(A4PageArea(), content, job, kReportFontMetrics, test::FixedDate);
  const std::string text = ReportText(layout);

  const std::string heading = "05/03/2024" + std::string(24, ' ') + "Zenquil 3.01 " + std::string(27, ' ') +
                              "P\xC3\xA1gina 1\n"
                              "\n" +
                              std::string(30, ' ') + "Secciones de la serie\n" + std::string(38, ' ') +
                              "Vigas\n\n" + " Nombre" + std::string(32, ' ') +
                              "Eje   A(cm\xC2\xB2)    I(cm4)   W(cm\xC2\xB3)  p(kp/m)\n";
  ASSERT_EQ(text.substr(0, heading.size()), heading);

  const size_t feed = text.find('\f');
  ASSERT_NE(feed, std::string::npos);
  EXPECT_EQ(text.find('\f', feed + 1), std::string::npos);
  // Page 1: 7 heading lines and 20 sections; page 2: the heading and one.
  const auto lines = [](const std::string& s) { return std::count(s.begin(), s.end(), '\n'); };
  EXPECT_EQ(lines(text.substr(0, feed)), 7 + 60);
  const std::string second = text.substr(feed + 1);
  EXPECT_EQ(lines(second), 7 + 3);
  EXPECT_NE(second.find("P\xC3\xA1gina 2\n"), std::string::npos);
  EXPECT_NE(second.find(" Vigas S21 "), std::string::npos);
  // The no-break space that ends a section line comes out as UTF-8.
  EXPECT_NE(second.find("21.0\xC2\xA0\n"), std::string::npos);
}

}  // namespace
}  // namespace zq
