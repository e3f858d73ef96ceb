#include "report/section_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "model/section_outline.h"
#include "model/section_properties.h"
#include "report/c_printf.h"

namespace zq {

namespace {

struct Label {
  double X, Y;  // top-left corner
  std::string Text;
};

// A length in metres as the drawing writes it: cm, six significant digits.
std::string LengthText(double metres) { return FormatInCLocale("%lg cm", metres * 100); }

double TextWidth(const std::string& text, const FontMetrics& m) {
  return static_cast<double>(text.size()) * m.AverageWidth;
}

ReportShape Line(ReportPoint a, ReportPoint b, ShapePen pen) {
  return {{a, b}, false, ShapeFill::kNone, pen};
}

// A small circle with a cross through it (the centroid) or a small square
// with a cross (the shear centre), so the two stay apart where they meet.
void AddMarker(std::vector<ReportShape>& shapes, ReportPoint c, double r, bool round) {
  ReportShape outline{{}, true, ShapeFill::kNone, ShapePen::kThin};
  if (round) {
    for (int k = 0; k < 16; ++k) {
      const double t = 2 * std::numbers::pi * k / 16;
      outline.Points.push_back({c.X + r * std::cos(t), c.Y + r * std::sin(t)});
    }
  } else {
    outline.Points = {{c.X - r, c.Y - r}, {c.X + r, c.Y - r}, {c.X + r, c.Y + r}, {c.X - r, c.Y + r}};
  }
  shapes.push_back(outline);
  shapes.push_back(Line({c.X - r, c.Y}, {c.X + r, c.Y}, ShapePen::kThin));
  shapes.push_back(Line({c.X, c.Y - r}, {c.X, c.Y + r}, ShapePen::kThin));
}

bool Finite(const ReportShape& shape) {
  return std::all_of(shape.Points.begin(), shape.Points.end(),
                     [](const ReportPoint& p) { return std::isfinite(p.X) && std::isfinite(p.Y); });
}

}  // namespace

ReportFont DrawingFont() { return {"Courier New", 11, 400}; }

bool DrawSectionToScale(ReportSurface& surface, const TSeccion& s, const DrawingBox& box,
                        const ReportFont& font) {
  const SectionOutline outline = OutlineOf(s);
  if (outline.rings.empty() || !(outline.width > 0) || !(outline.height > 0) ||
      !std::isfinite(outline.width) || !std::isfinite(outline.height))
    return false;
  const FontMetrics m = surface.Metrics(font);
  const double th = m.Height, cw = m.AverageWidth;
  const std::string widthText = LengthText(outline.width);
  const std::string heightText = LengthText(outline.height);

  // Room for the height and its dimension line on the left, the width below,
  // the axis names above and on the right.
  const double left = TextWidth(heightText, m) + 2.5 * cw;
  const double right = 3 * cw;
  const double top = 1.5 * cw + 1.2 * th;
  const double bottom = 1.5 * cw + 2 * th;
  const double room = std::min(box.Width - left - right, box.Height - top - bottom);
  if (!(room > 0) || !std::isfinite(box.Left) || !std::isfinite(box.Top)) return false;
  const double scale = std::min((box.Width - left - right) / outline.width,
                                (box.Height - top - bottom) / outline.height);
  if (!(scale > 0) || !std::isfinite(scale)) return false;
  const double dw = outline.width * scale, dh = outline.height * scale;
  const double x0 = box.Left + left + (box.Width - left - right - dw) / 2;
  const double y0 = box.Top + top + (box.Height - top - bottom - dh) / 2;
  auto at = [&](double y, double z) { return ReportPoint{x0 + y * scale, y0 + (outline.height - z) * scale}; };

  std::vector<ReportShape> shapes;
  std::vector<Label> labels;
  // Bodies first, then the holes cut out of them in the paper colour.
  for (const bool holes : {false, true}) {
    for (const OutlineRing& ring : outline.rings) {
      if (ring.hole != holes) continue;
      ReportShape shape{{}, true, holes ? ShapeFill::kPaper : ShapeFill::kSolid, ShapePen::kOutline};
      for (const OutlinePoint& p : ring.points) shape.Points.push_back(at(p.y, p.z));
      shapes.push_back(std::move(shape));
    }
  }

  const double over = 1.5 * cw;  // how far the axes reach past the outline
  const double r = std::max(3.0, th * 0.3);
  if (const auto p = ComputeSectionProperties(s)) {
    const ReportPoint g = at(p->yG, p->zG);
    shapes.push_back(Line({x0 - over, g.Y}, {x0 + dw + over, g.Y}, ShapePen::kDashed));
    labels.push_back({x0 + dw + over + 0.3 * cw, g.Y - th / 2, "y"});
    shapes.push_back(Line({g.X, y0 + dh + over}, {g.X, y0 - over}, ShapePen::kDashed));
    labels.push_back({g.X - cw / 2, y0 - over - th, "z"});
    // Principal axes where the product of inertia is not a rounding error,
    // each drawn across the frame of the axes y and z.
    if (std::abs(p->Iyz) > 1e-9 * std::max(std::abs(p->Iy), std::abs(p->Iz))) {
      const double left = x0 - over, right = x0 + dw + over, top = y0 - over, bottom = y0 + dh + over;
      // How far from G along (ux, uy) the frame goes on.
      auto reach = [&](double ux, double uy) {
        double t = 1e300;
        if (ux > 0) t = std::min(t, (right - g.X) / ux);
        if (ux < 0) t = std::min(t, (left - g.X) / ux);
        if (uy > 0) t = std::min(t, (bottom - g.Y) / uy);
        if (uy < 0) t = std::min(t, (top - g.Y) / uy);
        return std::max(0.0, t);
      };
      for (const auto& [angle, name] : {std::pair{p->alfa, "u"}, std::pair{p->alfa + std::numbers::pi / 2, "v"}}) {
        // Page y runs downwards: counter-clockwise on the section is clockwise here.
        const double ux = std::cos(angle), uy = -std::sin(angle);
        const double ahead = reach(ux, uy), behind = reach(-ux, -uy);
        const ReportPoint end{g.X + ahead * ux, g.Y + ahead * uy};
        shapes.push_back(Line({g.X - behind * ux, g.Y - behind * uy}, end, ShapePen::kThin));
        labels.push_back({end.X + (ux >= 0 ? 0.3 * cw : -1.3 * cw), end.Y - (uy <= 0 ? th : 0), name});
      }
    }
    AddMarker(shapes, g, r, true);
    labels.push_back({g.X + r + 0.2 * cw, g.Y - r - th, "G"});
    const ReportPoint sc = at(p->yS, p->zS);
    AddMarker(shapes, sc, r * 0.8, false);
    labels.push_back({sc.X + r + 0.2 * cw, sc.Y + r * 0.5, "S"});
  }

  // Overall width under the outline and height on its left, with end ticks.
  const double tick = 0.4 * th;
  const double yDim = y0 + dh + over + 0.5 * th;
  shapes.push_back(Line({x0, yDim}, {x0 + dw, yDim}, ShapePen::kThin));
  shapes.push_back(Line({x0, yDim - tick}, {x0, yDim + tick}, ShapePen::kThin));
  shapes.push_back(Line({x0 + dw, yDim - tick}, {x0 + dw, yDim + tick}, ShapePen::kThin));
  labels.push_back({x0 + dw / 2 - TextWidth(widthText, m) / 2, yDim + tick, widthText});
  const double xDim = x0 - over - 0.5 * cw;
  shapes.push_back(Line({xDim, y0}, {xDim, y0 + dh}, ShapePen::kThin));
  shapes.push_back(Line({xDim - tick, y0}, {xDim + tick, y0}, ShapePen::kThin));
  shapes.push_back(Line({xDim - tick, y0 + dh}, {xDim + tick, y0 + dh}, ShapePen::kThin));
  labels.push_back({xDim - 0.5 * cw - TextWidth(heightText, m), y0 + dh / 2 - th / 2, heightText});

  if (!std::all_of(shapes.begin(), shapes.end(), Finite)) return false;
  for (const ReportShape& shape : shapes) surface.DrawShape(shape);
  for (const Label& label : labels) {
    if (!std::isfinite(label.X) || !std::isfinite(label.Y)) continue;
    const double x = std::clamp(label.X, -1e9, 1e9), y = std::clamp(label.Y, -1e9, 1e9);
    surface.DrawText(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), font, label.Text);
  }
  return true;
}

}  // namespace zq
