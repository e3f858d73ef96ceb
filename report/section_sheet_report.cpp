// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/section_sheet_report.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "design/check_text.h"
#include "design/cross_section_check.h"
#include "model/section_properties.h"
#include "model/shown_fields.h"
#include "model/term_origin.h"
#include "platform/settings.h"
#include "report/c_printf.h"
#include "report/section_drawing.h"
#include "resources/string_table.h"

namespace zq {

namespace {

constexpr int kColumns = 82;      // as the series report: the width of its heading
constexpr int kHeadingLines = 8;  // the page heading, then name, type and material
constexpr int kValueLines = 24;   // two blocks of values, each with its caption
constexpr int kCheckLines = 12;   // the cross-section check, when the sheet has a material
constexpr int kColumnChars = 41;  // two columns of values side by side

int ToUnits(double v) {
  if (!(v == v)) return 0;
  return static_cast<int>(std::trunc(std::clamp(v, -1e9, 1e9)));
}

// "label      value", the value right-aligned in a column half the page wide.
std::string ValueLine(const std::string& label, const std::string& value) {
  return FormatInCLocale("%-24.24s%14s", label.c_str(), value.c_str());
}

std::string Shown(double v, DecimalMark mark) { return FormatInCLocale(mark, "%.6lg", v); }

// The cross-section check with the series material: fy and the options, the
// class for each action with its governing part, the resistances in two
// columns, the shear buckling flag.
template <typename Put>
void DrawCheck(Put& put, const TSeccion& s, const ReportContent& content, int left, int k, double cw) {
  const ReportFont normal = ReportNormalFont();
  const ReportFont bold = ReportBoldFont();
  const UnitSystem units = content.Units;
  const DecimalMark mark = content.Mark;
  const design::CheckResult r = design::CheckCrossSection(s, *content.MaterialRecord, content.Check);
  put(left, k, bold, StringById(StringId::kCheckHeading));
  if (!r.fy || r.reasonId) {
    put(left, k + 1, normal, StringById(r.reasonId ? r.reasonId : 15468));
    return;
  }
  put(left, k + 1, normal,
      FormatInCLocale(StringById(StringId::kCheckMaterialLine).c_str(), std::string(content.MaterialRecord->NombreText()).c_str(),
                      Shown(design::ShownStrength(r, units), mark).c_str(), design::StrengthUnit(units).c_str(),
                      FormatInCLocale(mark, "%.4lg", r.epsilon).c_str(), Shown(r.gammaM0, mark).c_str(),
                      Shown(r.eta, mark).c_str()));
  for (int a = 0; a < design::kActionCount; ++a)
    put(left, k + 2 + a, normal,
        StringById(design::kActionNameIds[a]) + ": " + design::ClassText(r.clase[static_cast<size_t>(a)], mark));
  const auto lines = design::ResultLines(r);
  for (size_t i = 0; i < lines.size() && i < 10; ++i)
    put(left + ToUnits(static_cast<double>(i % 2) * kColumnChars * cw), k + 5 + static_cast<int>(i / 2), normal,
        design::ResultLineText(lines[i], units, mark));
  put(left, k + 10, normal, StringById(StringId::kShearBuckling) + " " + design::ShearBucklingText(r, mark));
}

void DrawSheet(ReportSurface& surface, const TSeccion& s, const ReportContent& content, int left, int top,
               int lh, double cw, int lines, const ReportFont& normal, const ReportFont& bold) {
  auto lineY = [&](int k) { return top + k * lh; };
  // Lines past the body of the page are left out rather than printed in the margin.
  auto put = [&](int x, int k, const ReportFont& font, const std::string& text) {
    if (k < lines) surface.DrawText(x, lineY(k), font, text);
  };
  const std::string name = std::string(s.SerieText()) + " " + std::string(s.NombreText());
  put(left, 4, bold, name);
  put(left, 5, normal, FormatInCLocale(StringById(StringId::kSheetType).c_str(), ShapeTypeName(s.Tipo).c_str()));
  put(left, 6, normal, FormatInCLocale(StringById(StringId::kSheetMaterial).c_str(), content.Material.c_str()));

  // The drawing takes the lines the values leave.
  const int checkLines = content.MaterialRecord ? kCheckLines : 0;
  const int drawingLines = lines - kHeadingLines - kValueLines - checkLines;
  int k = kHeadingLines;
  if (drawingLines > 2) {
    DrawSectionToScale(surface, s,
                       {static_cast<double>(left), static_cast<double>(lineY(k)), kColumns * cw,
                        static_cast<double>((drawingLines - 1) * lh)},
                       content.Units, DrawingFont(), true, content.Mark);
    k += drawingLines;
  }

  // Dimensions on the left, the ten terms on the right.
  put(left, k, bold, StringById(StringId::kSheetDimensions));
  // Terms that are not what the dimensions give carry a mark to the footnote.
  const bool marked = content.Pe >= 0 && TermsMarked(s, content.Pe);
  put(left + ToUnits(kColumnChars * cw), k, bold, StringById(StringId::kSheetTerms) + (marked ? " *" : ""));
  const int dimensions = std::clamp(UsedDimensions(s.Tipo), 0, 8);
  const UnitSystem units = content.Units;
  auto valueLine = [&](const ShownField& f) {
    return ValueLine(FieldLabel(f, units), Shown(ToShown(f, s.*f.field, units), content.Mark));
  };
  int row = 0;
  for (const ShownField& f : kShownFields) {
    if (f.quantity == Quantity::kLength) {
      if (row < dimensions) put(left, k + 1 + row, normal, valueLine(f));
      ++row;
    }
  }
  row = 0;
  for (const ShownField& f : kShownFields) {
    if (f.quantity == Quantity::kLength) continue;
    put(left + ToUnits(kColumnChars * cw), k + 1 + row++, normal, valueLine(f));
  }
  k += 12;

  // The properties in two columns, in the order of the page; absent values blank.
  put(left, k, bold, StringById(kPropertiesCaptionId));
  const auto properties = ComputeSectionProperties(s);
  const int perColumn = (kPropertyCount + 1) / 2;
  for (int i = 0; i < kPropertyCount; ++i) {
    const PropertyField& field = PropertyFields()[static_cast<size_t>(i)];
    const auto value = properties ? PropertyValue(*properties, i) : std::nullopt;
    const std::string text = value ? Shown(ShownPropertyValue(*value, field.quantity, units), content.Mark) : std::string();
    put(left + ToUnits((i / perColumn) * kColumnChars * cw), k + 1 + i % perColumn, normal,
        ValueLine(PropertyLabel(field, content.Units), text));
  }
  // Terms that are not what the dimensions give: said under the values.
  if (marked) {
    put(left, k + 1 + perColumn, normal, StringById(kStaleTermsFootnoteId));
  }
  if (content.MaterialRecord) DrawCheck(put, s, content, left, k + (marked ? 3 : 2) + perColumn, cw);
}

}  // namespace

ReportFrame PaintSectionSheets(ReportSurface& surface, const ReportPageArea& area,
                               const ReportContent& content, const ReportDate& date, ReportJob& job,
                               ReportPageRange& pages) {
  ReportFrame frame;
  const ReportFont normal = ReportNormalFont();
  const ReportFont bold = ReportBoldFont();
  const FontMetrics m = surface.Metrics(normal);
  frame.LineHeight = m.Height + m.ExternalLeading;
  frame.CharWidth = m.AverageWidth;
  const int lh = frame.LineHeight;
  const double cw = frame.CharWidth;
  if (area.Height > 0 && area.Width > 0 && area.HeightMm > 0 && area.WidthMm > 0 && lh > 0) {
    const double vu = area.Height / area.HeightMm, hu = area.Width / area.WidthMm;
    frame.Left = ToUnits(content.Margins.Left / 100.0 * hu);
    frame.Top = ToUnits(content.Margins.Top / 100.0 * vu);
    const int bottom = ToUnits(content.Margins.Bottom / 100.0 * vu);
    frame.Lines = static_cast<int>(std::lround((static_cast<double>(area.Height) - frame.Top - bottom) / lh));
  }
  if (frame.Lines <= 0) {
    if (static_cast<uint32_t>(job.ReportCursor) > static_cast<uint32_t>(job.RangeLast))
      pages.LastPage = pages.FromPage == -1 ? 1 : pages.FromPage;
    return frame;
  }
  frame.Body = std::max(0, frame.Lines - kHeadingLines);

  const int64_t count = static_cast<int64_t>(job.RangeLast) - static_cast<int64_t>(job.RangeFirst) + 1;
  pages.FirstPage = 1;
  pages.LastPage = static_cast<int>(std::clamp<int64_t>(count, 1, 1000000000));

  const std::string dateText = FormatInCLocale(StringById(StringId::kReportDate).c_str(), date.Day, date.Month, date.Year);
  const AppInfoRecord& info = AppInfo();
  const std::string title = FormatInCLocale("%s %s %s", info.ProgramName, info.Version, info.VersionSuffix);
  const std::string heading = StringById(StringId::kSheetsHeading);
  const uint32_t sectionCount = content.Secciones ? static_cast<uint32_t>(content.Secciones->Count()) : 0;
  auto centred = [&](const std::string& text) {
    return frame.Left + ToUnits((kColumns - static_cast<double>(text.size())) * cw * 0.5);
  };

  const int from = pages.FromPage == -1 ? 1 : pages.FromPage;
  const int to = pages.ToPage == -1 ? 1 : pages.ToPage;
  for (int n = from; n <= to; ++n) {
    const int top = frame.Top, left = frame.Left;
    surface.DrawText(left, top, normal, dateText);
    surface.DrawText(centred(title), top, bold, title);
    const std::string pageText = FormatInCLocale(StringById(StringId::kReportPageNumber).c_str(), n);
    surface.DrawText(left + ToUnits((kColumns - static_cast<double>(pageText.size())) * cw), top, normal,
                     pageText);
    surface.DrawText(centred(heading), top + lh, bold, heading);
    surface.DrawText(centred(content.FileTitle), top + 2 * lh, normal, content.FileTitle);
    const uint32_t i = static_cast<uint32_t>(job.ReportCursor);
    // The list bound keeps a range reaching past the sections from reading beyond them.
    if (i < sectionCount && i <= static_cast<uint32_t>(job.RangeLast))
      DrawSheet(surface, content.Secciones->At(i), content, left, top, lh, cw, frame.Lines, normal, bold);
    job.ReportCursor = static_cast<int32_t>(i + 1);
  }
  if (static_cast<uint32_t>(job.ReportCursor) > static_cast<uint32_t>(job.RangeLast))
    pages.LastPage = pages.FromPage == -1 ? 1 : pages.FromPage;
  return frame;
}

}  // namespace zq
