// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <vector>

// What the report draws on: a surface that measures the report font and
// places text at positions in logical units (96 per inch on the page). A
// printer, a PDF, a print preview and a recording surface in the tests all
// stand behind it.
namespace zq {

// A font chosen by face, character height (logical units) and weight.
struct ReportFont {
  std::string Face;
  int Height = 12;
  int Weight = 400;  // 400 normal, 700 bold

  friend bool operator==(const ReportFont&, const ReportFont&) = default;
};

// The two fonts of the report.
ReportFont ReportNormalFont();  // "Courier New", 12, normal
ReportFont ReportBoldFont();    // "Courier New", 12, bold

// Text metrics of a font in logical units.
struct FontMetrics {
  int Height = 0;           // ascent + descent
  int ExternalLeading = 0;  // space the font asks for between lines
  // The advance of one character of the fixed-pitch report font, fractions
  // kept: 12-unit Liberation Mono advances 7.2, and 82 columns laid out at
  // 7 would end two columns short of where the text is drawn.
  double AverageWidth = 0;

  friend bool operator==(const FontMetrics&, const FontMetrics&) = default;
};

// A grid for the report where no device measures (the text report, the
// tests): a cell 14 high with no leading, as Liberation Mono (the "Courier
// New" of this platform) at a character height of 12, and characters 7 wide
// (the device draws them 7.2 wide and measures so).
inline constexpr FontMetrics kReportFontMetrics{14, 0, 7};

// A point on the page in logical units; fractions kept, so a drawing to
// scale is not rounded to whole units.
struct ReportPoint {
  double X = 0, Y = 0;

  friend bool operator==(const ReportPoint&, const ReportPoint&) = default;
};

// How a shape is filled: not at all, in the ink colour (a section's
// material), in the paper colour (a hole cut out of a filled shape) or
// black (a marker that must stand out on the material).
enum class ShapeFill { kNone, kSolid, kPaper, kInk };
// The line a shape is drawn with: the outline of a body, a thin line
// (dimension lines, markers) or a dashed one (axes).
enum class ShapePen { kOutline, kThin, kDashed };

// A polyline, or a polygon when closed (its last point joins its first).
struct ReportShape {
  std::vector<ReportPoint> Points;
  bool Closed = false;
  ShapeFill Fill = ShapeFill::kNone;
  ShapePen Pen = ShapePen::kOutline;

  friend bool operator==(const ReportShape&, const ReportShape&) = default;
};

// A drawing surface for the report.
class ReportSurface {
 public:
  virtual ~ReportSurface() = default;
  virtual FontMetrics Metrics(const ReportFont& font) = 0;
  // Text in Windows-1252 with its top-left corner at (x, y).
  virtual void DrawText(int x, int y, const ReportFont& font, std::string_view text) = 0;
  // A line or polygon; shapes lie under the text of the same page.
  virtual void DrawShape(const ReportShape& shape) = 0;
};

}  // namespace zq
