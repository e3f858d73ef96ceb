// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/section_sheet_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/section_properties.h"
#include "report/c_printf.h"
#include "report/report_printout.h"
#include "resources/string_table.h"
#include "tests/report/report_fixtures.h"

namespace zq {
namespace {

using test::FixedDate;

// Sections of series "Vigas": an I, an L, a generic one and a circle, all
// with their terms calculated from their dimensions but the generic one.
TSerie SheetSeries() {
  TSerie serie;
  serie.Secciones.Append(TSeccion("Vigas", "IPE 200", kSeccionI, 0.1, 0.2, 0.0085, 0.0056));
  serie.Secciones.Append(TSeccion("Vigas", "L 100.10", kSeccionL, 0.1, 0.1, 0.01, 0.01));
  serie.Secciones.Append(TSeccion("Vigas", "Libre", kGenerica));
  serie.Secciones.Append(TSeccion("Vigas", "Redondo", kCircular, 0.05));
  return serie;
}

ReportJob SheetJob(int first, int last) { return test::JobFor(first, last, kReportFichas); }

bool HasText(const ReportPage& page, const std::string& text) {
  return std::any_of(page.Texts.begin(), page.Texts.end(),
                     [&](const TextPrimitive& t) { return t.Text == text; });
}
bool StartsWith(const ReportPage& page, const std::string& text) {
  return std::any_of(page.Texts.begin(), page.Texts.end(),
                     [&](const TextPrimitive& t) { return t.Text.rfind(text, 0) == 0; });
}
size_t FilledShapes(const ReportPage& page) {
  return static_cast<size_t>(std::count_if(page.Shapes.begin(), page.Shapes.end(),
                                           [](const ReportShape& s) { return s.Fill != ShapeFill::kNone; }));
}

// One page per section of the range, in order, each with its own name,
// type, material, drawing, dimensions, terms and properties.
TEST(SectionSheetReport, OnePagePerSectionOfTheRange) {
  const TSerie serie = SheetSeries();
  const ReportContent content{&serie.Secciones, "Vigas", {}, "S 275"};
  ReportJob job = SheetJob(1, 3);
  const ReportLayout layout = LayoutReport(A4PageArea(), content, job, kReportFontMetrics, FixedDate);
  ASSERT_EQ(layout.Pages.size(), 3u);
  const char* names[] = {"Vigas L 100.10", "Vigas Libre", "Vigas Redondo"};
  for (size_t n = 0; n < 3; ++n) {
    const ReportPage& page = layout.Pages[n];
    EXPECT_EQ(page.Number, static_cast<int>(n + 1));
    EXPECT_TRUE(HasText(page, names[n])) << n;
    EXPECT_TRUE(HasText(page, "P\xE1gina " + std::to_string(n + 1))) << n;
    EXPECT_TRUE(HasText(page, "Material: S 275")) << n;
    EXPECT_TRUE(HasText(page, StringById(15333))) << n;
    EXPECT_TRUE(HasText(page, StringById(kPropertiesCaptionId))) << n;
    EXPECT_TRUE(StartsWith(page, StringById(15069))) << n;  // A, the first term
    EXPECT_TRUE(StartsWith(page, StringById(15319))) << n;  // Iw, the last property
  }
  // The angle's sheet draws it; the generic section has no drawing.
  EXPECT_GT(FilledShapes(layout.Pages[0]), 0u);
  EXPECT_EQ(FilledShapes(layout.Pages[1]), 0u);
  EXPECT_GT(FilledShapes(layout.Pages[2]), 0u);
  EXPECT_TRUE(HasText(layout.Pages[0], "Tipo: " + ShapeTypeName(kSeccionL)));
  // The drawing lies between the heading and the values.
  for (const ReportShape& shape : layout.Pages[0].Shapes)
    for (const ReportPoint& p : shape.Points) {
      EXPECT_GT(p.Y, layout.Frame.Top + 8 * layout.Frame.LineHeight);
      EXPECT_LT(p.Y, A4PageArea().Height - 94);
    }
}

// The values of one section: the angle's dimensions in cm and a property
// with its value; for the generic section the property values stay blank.
TEST(SectionSheetReport, ValuesInShownUnits) {
  const TSerie serie = SheetSeries();
  const ReportContent content{&serie.Secciones, "Vigas", {}, "S 275"};
  ReportJob job = SheetJob(0, 2);
  const ReportLayout layout = LayoutReport(A4PageArea(), content, job, kReportFontMetrics, FixedDate);
  ASSERT_EQ(layout.Pages.size(), 3u);
  auto line = [](const ReportPage& page, const std::string& label) {
    for (const TextPrimitive& t : page.Texts)
      if (t.Text.rfind(label, 0) == 0) return t.Text;
    return std::string();
  };
  EXPECT_NE(line(layout.Pages[0], "c (cm)").find("0.85"), std::string::npos)
      << line(layout.Pages[0], "c (cm)");
  // An I section's warping constant c a^3 (b - c)^2 / 24 in cm6.
  const double iw = 0.85 * 1000 * (20 - 0.85) * (20 - 0.85) / 24;
  const std::string expected = FormatInCLocale("%.6g", iw);
  EXPECT_NE(line(layout.Pages[0], StringById(15319)).find(expected), std::string::npos)
      << line(layout.Pages[0], StringById(15319)) << " vs " << expected;
  const std::string blank = line(layout.Pages[2], StringById(15319));
  EXPECT_EQ(blank.find_first_of("0123456789", StringById(15319).size()), std::string::npos) << blank;
}

// In the Eurocode units: dimensions, yG and the drawing's sizes in mm,
// p in kg/m, Iw still in cm6; the series report's header names kg/m.
TEST(SectionSheetReport, EurocodeUnits) {
  const TSerie serie = SheetSeries();
  ReportContent content{&serie.Secciones, "Vigas", {}, "S 275"};
  content.Units = UnitSystem::kEurocode;
  ReportJob job = SheetJob(0, 0);
  const ReportLayout layout = LayoutReport(A4PageArea(), content, job, kReportFontMetrics, FixedDate);
  ASSERT_EQ(layout.Pages.size(), 1u);
  const ReportPage& page = layout.Pages[0];
  auto line = [&](const std::string& label) {
    for (const TextPrimitive& t : page.Texts)
      if (t.Text.rfind(label, 0) == 0) return t.Text;
    return std::string();
  };
  EXPECT_EQ(line("c (mm)"), FormatInCLocale("%-24.24s%14s", "c (mm)", "8.5"));
  EXPECT_EQ(line("yG (mm)"), FormatInCLocale("%-24.24s%14s", "yG (mm)", "50"));
  EXPECT_NE(line("p (kg/m)"), "");
  EXPECT_NE(line("Iw (cm6)"), "");
  EXPECT_EQ(line("c (cm)"), "");
  EXPECT_TRUE(HasText(page, "100 mm") && HasText(page, "200 mm"));

  content.Units = UnitSystem::kClassic;
  job = SheetJob(0, 0);
  const ReportPage classic = LayoutReport(A4PageArea(), content, job, kReportFontMetrics, FixedDate).Pages[0];
  EXPECT_TRUE(HasText(classic, "10 cm") && HasText(classic, "20 cm"));

  content.Units = UnitSystem::kEurocode;
  job = test::JobFor(0, 0, kReportSecciones);
  const ReportPage series = LayoutReport(A4PageArea(), content, job, kReportFontMetrics, FixedDate).Pages[0];
  EXPECT_TRUE(StartsWith(series, " Nombre"));
  const std::string header = ReportColumnsHeader(UnitSystem::kEurocode);
  EXPECT_EQ(header,
            " Nombre                                "
            "Eje   A(cm\xB2)    I(cm4)   W(cm\xB3)  p(kg/m)");
  EXPECT_EQ(ReportColumnsHeader(UnitSystem::kClassic), StringById(15079));
  EXPECT_TRUE(HasText(series, header));
}

// A job beyond the sections, an empty range and a page too small for a
// drawing end cleanly.
TEST(SectionSheetReport, EdgesOfTheRangeAndThePage) {
  const TSerie serie = SheetSeries();
  const ReportContent content{&serie.Secciones, "Vigas", {}, ""};
  ReportJob past = SheetJob(3, 9);
  EXPECT_EQ(LayoutReport(A4PageArea(), content, past, kReportFontMetrics, FixedDate).Pages.size(), 7u);
  ReportJob empty = SheetJob(2, 1);
  EXPECT_EQ(LayoutReport(A4PageArea(), content, empty, kReportFontMetrics, FixedDate).Pages.size(), 1u);
  const ReportContent cramped{&serie.Secciones, "Vigas", {2500, 12000, 2500, 12000}, ""};
  ReportJob small = SheetJob(0, 1);
  const ReportLayout layout = LayoutReport(A4PageArea(), cramped, small, kReportFontMetrics, FixedDate);
  ASSERT_EQ(layout.Pages.size(), 2u);
  EXPECT_EQ(FilledShapes(layout.Pages[0]), 0u);
  const ReportContent none{&serie.Secciones, "Vigas", {2500, 15000, 2500, 15000}, ""};
  ReportJob nothing = SheetJob(0, 1);
  EXPECT_EQ(LayoutReport(A4PageArea(), none, nothing, kReportFontMetrics, FixedDate).Pages.size(), 1u);
}

}  // namespace
}  // namespace zq
