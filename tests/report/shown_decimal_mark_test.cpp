// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal mark where numbers are shown: the list's cells, the pages'
// values, the check's lines, the series report, the section sheet and the
// drawing. Each case gives the text with the point and with the comma.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "design/check_text.h"
#include "model/cell_format.h"
#include "model/page_values.h"
#include "report/c_printf.h"
#include "report/paint_report.h"
#include "report/recording_surface.h"
#include "report/report_printout.h"
#include "report/section_drawing.h"
#include "report/section_sheet_report.h"
#include "tests/report/report_fixtures.h"

namespace zq {
namespace {

// A name with points of its own, which no mark may touch.
TSeccion Girder() {
  TSeccion s("IPE 200.5", "N.1", kSeccionI, 0.1, 0.2, 0.0085, 0.0056);
  s.A = 0.00285;   // 28.5 cm2
  s.Iy = -1.5e-3;  // -150000 cm4: the sign and the long integer part stay
  s.p = 0.0224;    // 22.4 kp/m
  return s;
}

// The text of the section sheet's line that starts with label.
std::string SheetLine(const std::string& label, DecimalMark mark) {
  TSerie serie;
  serie.Secciones.Append(Girder());
  ReportContent content{&serie.Secciones, "Vigas", {}, "S 275"};
  content.Mark = mark;
  ReportJob job = test::JobFor(0, 0, kReportFichas);
  const ReportLayout layout = LayoutReport(A4PageArea(), content, job, kReportFontMetrics, test::FixedDate);
  for (const TextPrimitive& t : layout.Pages.at(0).Texts)
    if (t.Text.rfind(label, 0) == 0) return t.Text;
  return {};
}

// The drawing's label of a width that starts with "12".
std::string DrawingWidth(DecimalMark mark) {
  RecordingSurface surface;
  DrawSectionToScale(surface, TSeccion("", "", kRectangular, 0.125, 0.3), {10, 20, 400, 300},
                     UnitSystem::kClassic, DrawingFont(), true, mark);
  for (const TextPrimitive& t : surface.Pages().at(0).Texts)
    if (t.Text.rfind("12", 0) == 0) return t.Text;
  return {};
}

struct MarkCase {
  const char* name;
  std::function<std::string(DecimalMark)> text;
  std::string point, comma;
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class ShownDecimalMark : public ::testing::TestWithParam<MarkCase> {};

TEST_P(ShownDecimalMark, PointByDefaultCommaWhenChosen) {
  const MarkCase& c = GetParam();
  EXPECT_EQ(c.text(DecimalMark::kPoint), c.point);
  EXPECT_EQ(c.text(DecimalMark::kComma), c.comma);
}

const std::string kPad24(24, ' ');

INSTANTIATE_TEST_SUITE_P(
    Views, ShownDecimalMark,
    ::testing::Values(
        MarkCase{"ListDimension", [](DecimalMark m) { return FormatCell(Girder(), 3, UnitSystem::kClassic, m); },
                 "0.85", "0,85"},
        MarkCase{"ListDimensionInMillimetres",
                 [](DecimalMark m) { return FormatCell(Girder(), 3, UnitSystem::kEurocode, m); }, "8.5", "8,5"},
        MarkCase{"ListNegativeTerm", [](DecimalMark m) { return FormatCell(Girder(), 11, UnitSystem::kClassic, m); },
                 "-150000.000", "-150000,000"},
        MarkCase{"ListLabelKeepsItsPoints",
                 [](DecimalMark m) { return FormatCell(Girder(), 0, UnitSystem::kClassic, m); }, "IPE 200.5 N.1",
                 "IPE 200.5 N.1"},
        MarkCase{"EditText", [](DecimalMark m) { return ShownText(0.006, 100, m); }, "0.6", "0,6"},
        MarkCase{"EditTextWithExponent", [](DecimalMark m) { return ShownText(1.5e-7, 100, m); }, "1.5e-05",
                 "1,5e-05"},
        MarkCase{"PropertyValue", [](DecimalMark m) { return FormatInCLocale(m, "%lg", 1234.5); }, "1234.5",
                 "1234,5"},
        MarkCase{"CheckResultLabelKeepsItsClause",
                 [](DecimalMark m) {
                   return design::ResultLineText({"Av,z (6.2.6(3))", design::ResultKind::kArea, 0.00125, false},
                                                 UnitSystem::kClassic, m);
                 },
                 "Av,z (6.2.6(3)) (cm\xB2): 12.5", "Av,z (6.2.6(3)) (cm\xB2): 12,5"},
        MarkCase{"SeriesReportLine",
                 [](DecimalMark m) { return SectionLineX(Girder(), UnitSystem::kClassic, m); },
                 " IPE 200.5 N.1" + kPad24 + "   x     28.5       0.0      0.0     22.4\xA0",
                 " IPE 200.5 N.1" + kPad24 + "   x     28,5       0,0      0,0     22,4\xA0"},
        MarkCase{"SectionSheetValue", [](DecimalMark m) { return SheetLine("c (cm)", m); },
                 "c (cm)" + std::string(28, ' ') + "0.85", "c (cm)" + std::string(28, ' ') + "0,85"},
        MarkCase{"DrawingLength", DrawingWidth, "12.5 cm", "12,5 cm"},
        MarkCase{"FormatKeepsTextIntegersAndWidths",
                 [](DecimalMark m) { return FormatInCLocale(m, "%s|%d|%6.2f|%-7.1e|%%|%*.*f", "a.b", -7, 3.14159,
                                                            250.0, 5, 1, 2.25); },
                 "a.b|-7|  3.14|2.5e+02|%|  2.2", "a.b|-7|  3,14|2,5e+02|%|  2,2"}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

// A mark other than the comma is read as the point from the settings file.
TEST(ShownDecimalMark, SettingValues) {
  EXPECT_EQ(DecimalMarkFromSetting(1), DecimalMark::kComma);
  for (long v : {0L, 2L, -1L}) EXPECT_EQ(DecimalMarkFromSetting(v), DecimalMark::kPoint) << v;
}

}  // namespace
}  // namespace zq
