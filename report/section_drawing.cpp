// SPDX-License-Identifier: GPL-3.0-or-later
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

// A length in metres as the drawing writes it: cm (or mm), six significant digits.
std::string LengthText(double metres, UnitSystem units) {
  const ShownUnit u = UnitFor(Quantity::kLength, units);
  return FormatInCLocale("%lg ", metres * u.shownPerStored) + std::string(u.label);
}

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

bool DrawSectionToScale(ReportSurface& surface, const TSeccion& s, const DrawingBox& box, UnitSystem units,
                        const ReportFont& font) {
  const SectionOutline outline = OutlineOf(s);
  if (outline.rings.empty() || !(outline.width > 0) || !(outline.height > 0) ||
      !std::isfinite(outline.width) || !std::isfinite(outline.height))
    return false;
  const auto p = ComputeSectionProperties(s);
  const FontMetrics m = surface.Metrics(font);
  const double th = m.Height, cw = m.AverageWidth;
  const std::string widthText = LengthText(outline.width, units);
  const std::string heightText = LengthText(outline.height, units);

  // What is drawn to scale: the enclosing rectangle, widened to the shear
  // centre where it lies outside (the channel's lies beyond its web).
  double yMin = 0, yMax = outline.width, zMin = 0, zMax = outline.height;
  if (p && std::isfinite(p->yS) && std::isfinite(p->zS)) {
    yMin = std::min(yMin, p->yS), yMax = std::max(yMax, p->yS);
    zMin = std::min(zMin, p->zS), zMax = std::max(zMax, p->zS);
  }

  // Room for the height and its dimension line on the left, the width below,
  // the axis names above and on the right.
  const double over = 1.5 * cw;  // how far the axes reach past the drawing
  const double left = TextWidth(heightText, m) + over + 1.5 * cw;
  const double right = over + 1.5 * cw;
  const double top = over + 1.2 * th;
  const double bottom = over + 2 * th;
  const double roomX = box.Width - left - right, roomY = box.Height - top - bottom;
  if (!(roomX > 0) || !(roomY > 0) || !std::isfinite(box.Left) || !std::isfinite(box.Top)) return false;
  const double scale = std::min(roomX / (yMax - yMin), roomY / (zMax - zMin));
  if (!(scale > 0) || !std::isfinite(scale)) return false;
  const double dw = (yMax - yMin) * scale, dh = (zMax - zMin) * scale;
  const double x0 = box.Left + left + (roomX - dw) / 2;
  const double y0 = box.Top + top + (roomY - dh) / 2;
  auto at = [&](double y, double z) { return ReportPoint{x0 + (y - yMin) * scale, y0 + (zMax - z) * scale}; };

  std::vector<ReportShape> shapes;
  std::vector<Label> labels;
  // Bodies first, then the holes cut out of them in the paper colour.
  for (const bool holes : {false, true}) {
    for (const OutlineRing& ring : outline.rings) {
      if (ring.hole != holes) continue;
      ReportShape shape{{}, true, holes ? ShapeFill::kPaper : ShapeFill::kSolid, ShapePen::kOutline};
      for (const OutlinePoint& q : ring.points) shape.Points.push_back(at(q.y, q.z));
      shapes.push_back(std::move(shape));
    }
  }

  // The frame the axes run across.
  const double frameLeft = x0 - over, frameRight = x0 + dw + over;
  const double frameTop = y0 - over, frameBottom = y0 + dh + over;
  const double r = std::max(3.0, th * 0.3);
  if (p) {
    const ReportPoint g = at(p->yG, p->zG);
    shapes.push_back(Line({frameLeft, g.Y}, {frameRight, g.Y}, ShapePen::kDashed));
    labels.push_back({frameRight + 0.3 * cw, g.Y - th / 2, "y"});
    shapes.push_back(Line({g.X, frameBottom}, {g.X, frameTop}, ShapePen::kDashed));
    labels.push_back({g.X - cw / 2, frameTop - th, "z"});
    // Principal axes where the product of inertia is not a rounding error,
    // each drawn across the frame.
    if (std::abs(p->Iyz) > 1e-9 * std::max(std::abs(p->Iy), std::abs(p->Iz))) {
      // How far from G along (ux, uy) the frame goes on.
      auto reach = [&](double ux, double uy) {
        double t = 1e300;
        if (ux > 0) t = std::min(t, (frameRight - g.X) / ux);
        if (ux < 0) t = std::min(t, (frameLeft - g.X) / ux);
        if (uy > 0) t = std::min(t, (frameBottom - g.Y) / uy);
        if (uy < 0) t = std::min(t, (frameTop - g.Y) / uy);
        return std::max(0.0, t);
      };
      for (const auto& [angle, name] :
           {std::pair{p->alfa, "u"}, std::pair{p->alfa + std::numbers::pi / 2, "v"}}) {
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

  // Overall width under the drawing and height on its left, with end ticks,
  // each measuring the enclosing rectangle of the section.
  const double tick = 0.4 * th;
  const ReportPoint low = at(0, 0), high = at(outline.width, outline.height);
  const double yDim = frameBottom + 0.5 * th;
  shapes.push_back(Line({low.X, yDim}, {high.X, yDim}, ShapePen::kThin));
  shapes.push_back(Line({low.X, yDim - tick}, {low.X, yDim + tick}, ShapePen::kThin));
  shapes.push_back(Line({high.X, yDim - tick}, {high.X, yDim + tick}, ShapePen::kThin));
  labels.push_back({(low.X + high.X) / 2 - TextWidth(widthText, m) / 2, yDim + tick, widthText});
  const double xDim = frameLeft - 0.5 * cw;
  shapes.push_back(Line({xDim, high.Y}, {xDim, low.Y}, ShapePen::kThin));
  shapes.push_back(Line({xDim - tick, high.Y}, {xDim + tick, high.Y}, ShapePen::kThin));
  shapes.push_back(Line({xDim - tick, low.Y}, {xDim + tick, low.Y}, ShapePen::kThin));
  labels.push_back({xDim - 0.5 * cw - TextWidth(heightText, m), (low.Y + high.Y) / 2 - th / 2, heightText});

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
