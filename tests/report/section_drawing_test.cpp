// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/section_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/section_outline.h"
#include "report/c_printf.h"
#include "report/recording_surface.h"

namespace zq {
namespace {

constexpr DrawingBox kBox{10, 20, 400, 300};

struct Bounds {
  double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
};

// The extent of the section itself: its bodies (the holes lie inside them;
// the markers are filled too, but in paper or black).
Bounds BodyBounds(const ReportPage& page) {
  Bounds b;
  for (const ReportShape& shape : page.Shapes) {
    if (shape.Fill != ShapeFill::kSolid) continue;
    for (const ReportPoint& p : shape.Points) {
      b.left = std::min(b.left, p.X), b.right = std::max(b.right, p.X);
      b.top = std::min(b.top, p.Y), b.bottom = std::max(b.bottom, p.Y);
    }
  }
  return b;
}

bool HasText(const ReportPage& page, const std::string& text) {
  return std::any_of(page.Texts.begin(), page.Texts.end(),
                     [&](const TextPrimitive& t) { return t.Text == text; });
}

struct DrawingCase {
  const char* name;
  TSeccion section;
  bool principalAxes;  // u and v drawn: the product of inertia is not zero
};

void PrintTo(const DrawingCase& c, std::ostream* os) { *os << c.name; }

class DrawingOfEveryType : public ::testing::TestWithParam<DrawingCase> {};

// To scale and whole: the body keeps the outline's proportions, lies inside
// the box, reaches its room in one direction, and comes with its axes,
// markers and overall dimensions.
TEST_P(DrawingOfEveryType, KeepsProportionsInsideTheBox) {
  const DrawingCase& c = GetParam();
  RecordingSurface surface;
  ASSERT_TRUE(DrawSectionToScale(surface, c.section, kBox, UnitSystem::kClassic));
  ASSERT_EQ(surface.Pages().size(), 1u);
  const ReportPage& page = surface.Pages()[0];
  const SectionOutline outline = OutlineOf(c.section);
  const Bounds b = BodyBounds(page);
  const double w = b.right - b.left, h = b.bottom - b.top;
  EXPECT_NEAR(w / h, outline.width / outline.height, 1e-9 * outline.width / outline.height);
  EXPECT_GE(b.left, kBox.Left);
  EXPECT_GE(b.top, kBox.Top);
  EXPECT_LE(b.right, kBox.Left + kBox.Width);
  EXPECT_LE(b.bottom, kBox.Top + kBox.Height);
  EXPECT_GT(std::max(w / kBox.Width, h / kBox.Height), 0.6);
  for (const char* label : {"y", "z", "G", "S"}) EXPECT_TRUE(HasText(page, label)) << label;
  EXPECT_EQ(HasText(page, "u"), c.principalAxes);
  EXPECT_EQ(HasText(page, "v"), c.principalAxes);
  const std::string width = FormatInCLocale("%g cm", outline.width * 100);
  const std::string height = FormatInCLocale("%g cm", outline.height * 100);
  EXPECT_TRUE(HasText(page, width)) << width;
  EXPECT_TRUE(HasText(page, height)) << height;
}

INSTANTIATE_TEST_SUITE_P(
    Types, DrawingOfEveryType,
    ::testing::Values(
        DrawingCase{"Rectangular", TSeccion("", "", kRectangular, 0.2, 0.3), false},
        DrawingCase{"T", TSeccion("", "", kSeccionT, 0.2, 0.3, 0.02, 0.01), false},
        DrawingCase{"L", TSeccion("", "", kSeccionL, 0.1, 0.15, 0.01, 0.012), true},
        DrawingCase{"EqualL", TSeccion("", "", kSeccionL, 0.1, 0.1, 0.01, 0.01), true},
        DrawingCase{"Box", TSeccion("", "", kCajon, 0.2, 0.3, 0.01, 0.02), false},
        DrawingCase{"I", TSeccion("", "", kSeccionI, 0.1, 0.2, 0.0085, 0.0056), false},
        DrawingCase{"Circle", TSeccion("", "", kCircular, 0.1), false},
        DrawingCase{"Tube", TSeccion("", "", kTubular, 0.1, 0.005), false},
        DrawingCase{"U", TSeccion("", "", kSeccionU, 0.1, 0.3, 0.02, 0.01), false},
        DrawingCase{"Ellipse", TSeccion("", "", kEliptica, 0.2, 0.1), false},
        DrawingCase{"HollowEllipse", TSeccion("", "", kElipticaHueca, 0.2, 0.1, 0.01), false},
        DrawingCase{"DoubleUI", TSeccion("", "", kDobleUTipoI, 0.1, 0.3, 0.02, 0.01, 0.02), false},
        DrawingCase{"DoubleUII", TSeccion("", "", kDobleUTipoII, 0.1, 0.3, 0.02, 0.01, 0), false},
        DrawingCase{"DoubleL", TSeccion("", "", kDobleL, 0.1, 0.1, 0.01, 0.01, 0.02), false},
        // Very slender both ways: still to scale, the long side fills the box.
        DrawingCase{"Strip", TSeccion("", "", kRectangular, 1000, 0.001), false},
        DrawingCase{"Post", TSeccion("", "", kRectangular, 0.001, 1000), false}),
    [](const auto& info) { return std::string(info.param.name); });

// Even-odd test of a point against a polygon.
bool Inside(const std::vector<ReportPoint>& poly, ReportPoint p) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    if ((poly[i].Y > p.Y) != (poly[j].Y > p.Y) &&
        p.X < (poly[j].X - poly[i].X) * (p.Y - poly[i].Y) / (poly[j].Y - poly[i].Y) + poly[i].X)
      in = !in;
  return in;
}

// Whether a point of the page lies on the section's material.
bool OnMaterial(const ReportPage& page, ReportPoint p) {
  bool body = false, hole = false;
  for (const ReportShape& shape : page.Shapes) {
    if (shape.Fill == ShapeFill::kSolid && Inside(shape.Points, p)) body = true;
    if (shape.Fill == ShapeFill::kPaper && shape.Pen == ShapePen::kOutline && Inside(shape.Points, p)) hole = true;
  }
  return body && !hole;
}

// In a narrow picture box like the page's and in a drawing file's box, with
// two font sizes: the section fills at least 80 % of the room in the
// direction that limits its scale (the narrow box drawn without its legend,
// which the page draws in room of its own); every text lies in the box, G
// and S off the material; the legend, where drawn, names both markers, the
// centroid's a white circle and the shear centre's a black diamond.
TEST_P(DrawingOfEveryType, FillsTheBoxWithLabelsOffTheSection) {
  const DrawingCase& c = GetParam();
  const struct {
    DrawingBox box;
    bool legend;
  } boxes[] = {{{0, 0, 135, 235}, false}, {{0, 0, 640, 480}, true}, {{3, 4, 135, 320}, true}};
  for (const auto& [box, legend] : boxes) {
    for (const FontMetrics font : {kReportFontMetrics, FontMetrics{17, 0, 9}}) {
      SCOPED_TRACE(testing::Message() << box.Width << "x" << box.Height << " font " << font.Height);
      RecordingSurface surface(font);
      ASSERT_TRUE(DrawSectionToScale(surface, c.section, box, UnitSystem::kClassic, DrawingFont(), legend));
      const ReportPage& page = surface.Pages()[0];
      const Bounds b = BodyBounds(page);
      std::string legendText;
      double legendTop = box.Top + box.Height;
      for (const TextPrimitive& t : page.Texts) {
        EXPECT_GE(t.X, box.Left) << t.Text;
        EXPECT_LE(t.X + t.Text.size() * font.AverageWidth, box.Left + box.Width + 1) << t.Text;
        EXPECT_GE(t.Y, box.Top) << t.Text;
        EXPECT_LE(t.Y + font.Height, box.Top + box.Height + 1) << t.Text;
        if (t.Text.find("centro") != std::string::npos || t.Text == "gravedad" || t.Text == "cortantes" ||
            t.Text.find("esfuerzos") != std::string::npos) {
          legendText += t.Text + " ";
          legendTop = std::min(legendTop, static_cast<double>(t.Y));
          EXPECT_FALSE(b.left < t.X + t.Text.size() * font.AverageWidth && t.X < b.right && b.top < t.Y + font.Height &&
                       t.Y < b.bottom)
              << t.Text << " over the section";
        }
        if (t.Text != "G" && t.Text != "S") continue;
        for (double fx : {0.0, 0.5, 1.0})
          for (double fy : {0.0, 0.5, 1.0})
            EXPECT_FALSE(OnMaterial(page, {t.X + fx * font.AverageWidth, t.Y + fy * font.Height})) << t.Text;
      }
      if (!legend) {
        EXPECT_GE(std::max((b.right - b.left) / box.Width, (b.bottom - b.top) / box.Height), 0.8);
        EXPECT_EQ(legendText, "");
        continue;
      }
      if (box.Width > 200) {
        EXPECT_GE(std::max((b.right - b.left) / box.Width, (b.bottom - b.top) / box.Height), 0.8);
      }
      EXPECT_NE(legendText.find("G: centro de gravedad"), std::string::npos) << legendText;
      EXPECT_NE(legendText.find("S: centro de esfuerzos cortantes"), std::string::npos) << legendText;
      const auto markers = [&](ShapeFill fill) {
        return std::count_if(page.Shapes.begin(), page.Shapes.end(),
                             [&](const ReportShape& s) { return s.Fill == fill && s.Pen == ShapePen::kThin; });
      };
      EXPECT_EQ(markers(ShapeFill::kPaper), 2);  // the centroid and its legend entry
      EXPECT_EQ(markers(ShapeFill::kInk), 2);    // the shear centre and its legend entry
    }
  }
}

// Holes are cut in the paper colour after the bodies they lie in.
TEST(SectionDrawing, HolesAfterBodies) {
  RecordingSurface surface;
  ASSERT_TRUE(
      DrawSectionToScale(surface, TSeccion("", "", kTubular, 0.1, 0.005), kBox, UnitSystem::kClassic));
  const auto& shapes = surface.Pages()[0].Shapes;
  const auto solid =
      std::find_if(shapes.begin(), shapes.end(), [](auto& s) { return s.Fill == ShapeFill::kSolid; });
  const auto paper =
      std::find_if(shapes.begin(), shapes.end(), [](auto& s) { return s.Fill == ShapeFill::kPaper; });
  ASSERT_NE(solid, shapes.end());
  ASSERT_NE(paper, shapes.end());
  EXPECT_LT(solid, paper);
}

// Nothing drawn, nothing recorded and no failure for sections without a
// shape or a box without room.
TEST(SectionDrawing, DegenerateInputDrawsNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    TSeccion section;
    DrawingBox box;
  } cases[] = {
      {"generic", TSeccion("", "", kGenerica, 0.1, 0.2), kBox},
      {"unknown type", TSeccion("", "", 99, 0.1, 0.2), kBox},
      {"negative type", TSeccion("", "", -1, 0.1, 0.2), kBox},
      {"zero", TSeccion("", "", kRectangular, 0, 0), kBox},
      {"negative", TSeccion("", "", kRectangular, -0.1, 0.2), kBox},
      {"NaN", TSeccion("", "", kSeccionI, nan, 0.2, 0.01, 0.006), kBox},
      {"infinite", TSeccion("", "", kCircular, inf), kBox},
      {"huge", TSeccion("", "", kRectangular, 1e300, 1e300), kBox},
      {"tiny", TSeccion("", "", kRectangular, 1e-300, 1e-300), kBox},
      {"walls meet", TSeccion("", "", kSeccionI, 0.1, 0.2, 0.1, 0.006), kBox},
      {"tube without hole", TSeccion("", "", kTubular, 0.1, 0.05), kBox},
      {"empty box", TSeccion("", "", kRectangular, 0.1, 0.2), {0, 0, 0, 0}},
      {"narrow box", TSeccion("", "", kRectangular, 0.1, 0.2), {0, 0, 20, 300}},
      {"NaN box", TSeccion("", "", kRectangular, 0.1, 0.2), {nan, 0, 400, 300}},
      {"negative box", TSeccion("", "", kRectangular, 0.1, 0.2), {0, 0, -400, -300}},
  };
  for (const auto& c : cases) {
    RecordingSurface surface;
    EXPECT_FALSE(DrawSectionToScale(surface, c.section, c.box, UnitSystem::kClassic)) << c.name;
    EXPECT_TRUE(surface.Pages().empty()) << c.name;
  }
}

}  // namespace
}  // namespace zq
