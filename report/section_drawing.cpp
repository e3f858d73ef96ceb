// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/section_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/section_outline.h"
#include "model/section_properties.h"
#include "report/c_printf.h"
#include "resources/string_table.h"

namespace zq {

namespace {

struct Label {
  double X, Y;  // top-left corner
  std::string Text;
};

// A length in metres as the drawing writes it: cm (or mm), six significant digits.
std::string LengthText(double metres, UnitSystem units, DecimalMark mark) {
  const ShownUnit u = UnitFor(Quantity::kLength, units);
  return FormatInCLocale(mark, "%lg ", metres * u.shownPerStored) + std::string(u.label);
}

double TextWidth(const std::string& text, const FontMetrics& m) {
  return static_cast<double>(text.size()) * m.AverageWidth;
}

ReportShape Line(ReportPoint a, ReportPoint b, ShapePen pen) {
  return {{a, b}, false, ShapeFill::kNone, pen};
}

// The centroid: a small circle, white inside, with a cross through it.
void AddCentroidMarker(std::vector<ReportShape>& shapes, ReportPoint c, double r) {
  ReportShape outline{{}, true, ShapeFill::kPaper, ShapePen::kThin};
  for (int k = 0; k < 16; ++k) {
    const double t = 2 * std::numbers::pi * k / 16;
    outline.Points.push_back({c.X + r * std::cos(t), c.Y + r * std::sin(t)});
  }
  shapes.push_back(outline);
  shapes.push_back(Line({c.X - r, c.Y}, {c.X + r, c.Y}, ShapePen::kThin));
  shapes.push_back(Line({c.X, c.Y - r}, {c.X, c.Y + r}, ShapePen::kThin));
}

// The shear centre: a solid black diamond, unlike the centroid where the two meet.
void AddShearCentreMarker(std::vector<ReportShape>& shapes, ReportPoint c, double r) {
  shapes.push_back({{{c.X, c.Y - r}, {c.X + r, c.Y}, {c.X, c.Y + r}, {c.X - r, c.Y}},
                    true, ShapeFill::kInk, ShapePen::kThin});
}

bool Finite(const ReportShape& shape) {
  return std::all_of(shape.Points.begin(), shape.Points.end(),
                     [](const ReportPoint& p) { return std::isfinite(p.X) && std::isfinite(p.Y); });
}

// Even-odd test of a point against a closed polygon.
bool InPolygon(const std::vector<ReportPoint>& poly, ReportPoint p) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const ReportPoint& a = poly[i];
    const ReportPoint& b = poly[j];
    if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y) + a.X) in = !in;
  }
  return in;
}

struct Rect {
  double Left, Top, Right, Bottom;
  bool Overlaps(const Rect& o) const {
    return Left < o.Right && o.Left < Right && Top < o.Bottom && o.Top < Bottom;
  }
};

// Room taken around the drawing by the texts and the legend, one way of
// placing them; the layout keeps the way that draws the section largest.
struct Margins {
  double Left, Right, Top, Bottom;
  bool HeightAbove;  // the height written above its dimension line, not beside it
  int Legend;        // 0 none, 1 below, 2 on the right
};

// Words of a text in lines of at most width.
std::vector<std::string> Wrapped(const std::string& text, double width, const FontMetrics& m) {
  std::vector<std::string> lines;
  std::string line;
  size_t i = 0;
  while (i < text.size()) {
    size_t j = text.find(' ', i);
    if (j == std::string::npos) j = text.size();
    const std::string word = text.substr(i, j - i);
    const std::string joined = line.empty() ? word : line + " " + word;
    if (!line.empty() && TextWidth(joined, m) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = joined;
    }
    i = j + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The steps (dx, dy) of a grid over width by height, nearest first (ties in
// the order dx, then dy). Some twenty thousand of them, the same for every
// drawing of the same box: a page redrawn at each keystroke sorts them once.
const std::vector<std::pair<double, double>>& NearestFirstOffsets(double width, double height, double stepX,
                                                                  double stepY) {
  struct Grid {
    double width = -1, height = -1, stepX = 0, stepY = 0;
    std::vector<std::pair<double, double>> offsets;
  };
  thread_local Grid grid;
  if (grid.width == width && grid.height == height && grid.stepX == stepX && grid.stepY == stepY)
    return grid.offsets;
  grid.width = -1;  // until the grid is complete
  grid.offsets.clear();
  for (double dx = 0; dx <= width; dx += stepX)
    for (double dy = 0; dy <= height; dy += stepY) grid.offsets.emplace_back(dx, dy);
  std::stable_sort(grid.offsets.begin(), grid.offsets.end(), [](const auto& a, const auto& b) {
    return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
  });
  grid.width = width, grid.height = height, grid.stepX = stepX, grid.stepY = stepY;
  return grid.offsets;
}

}  // namespace

ReportFont DrawingFont() { return {"Courier New", 11, 400}; }

bool DrawSectionToScale(ReportSurface& surface, const TSeccion& s, const DrawingBox& box, UnitSystem units,
                        const ReportFont& font, bool withLegend, DecimalMark mark) {
  const SectionOutline outline = OutlineOf(s);
  if (outline.rings.empty() || !(outline.width > 0) || !(outline.height > 0) ||
      !std::isfinite(outline.width) || !std::isfinite(outline.height))
    return false;
  if (!std::isfinite(box.Left) || !std::isfinite(box.Top) || !(box.Width > 0) || !(box.Height > 0))
    return false;
  const auto p = ComputeSectionProperties(s);
  const FontMetrics m = surface.Metrics(font);
  const double th = m.Height, cw = m.AverageWidth;
  const std::string widthText = LengthText(outline.width, units, mark);
  const std::string heightText = LengthText(outline.height, units, mark);
  const double r = std::max(3.0, th * 0.3);  // marker radius

  // What is drawn to scale: the enclosing rectangle, widened to the shear
  // centre where it lies outside (the channel's lies beyond its web).
  double yMin = 0, yMax = outline.width, zMin = 0, zMax = outline.height;
  if (p && std::isfinite(p->yS) && std::isfinite(p->zS)) {
    yMin = std::min(yMin, p->yS), yMax = std::max(yMax, p->yS);
    zMin = std::min(zMin, p->zS), zMax = std::max(zMax, p->zS);
  }

  // The axes reach past the drawing by over; the axis names sit in that
  // margin (y above its axis on the right, z above its axis at the top);
  // the width and its dimension line go below, the height's line just left
  // of the drawing with its text beside it or, where the box is narrow,
  // above it. The legend goes below or on the right, whichever leaves the
  // drawing larger.
  const double over = cw;
  const double tick = 0.25 * th, xTick = 0.4 * cw;
  // The dimension lines run just outside the drawing, clear of a marker on its edge.
  const double dimGap = std::max(0.6 * cw, 1.2 * r + 2);
  const double zLabelRise = th;  // the row of the z name (and of the height, written above) over the drawing
  const double legendMarker = 2 * r + 0.8 * cw;  // a legend entry's marker and the gap after it
  const std::string legendText[2] = {StringById(StringId::kLegendCentroid), StringById(StringId::kLegendShearCentre)};
  const double legendLine = std::max(th, 2 * r + 2);
  const double legendRight = legendMarker + std::max(TextWidth(legendText[0], m), TextWidth(legendText[1], m));
  auto legendBelowLines = [&] {
    const double width = std::max(cw, box.Width - legendMarker);
    return Wrapped(legendText[0], width, m).size() + Wrapped(legendText[1], width, m).size();
  };
  const double spanY = yMax - yMin, spanZ = zMax - zMin;
  auto scaleOf = [&](const Margins& g) {
    const double roomX = box.Width - g.Left - g.Right, roomY = box.Height - g.Top - g.Bottom;
    if (!(roomX >= 2 * cw) || !(roomY >= th)) return 0.0;  // too small to show anything
    return std::min(roomX / spanY, roomY / spanZ);
  };
  Margins best{};
  double scale = 0;
  for (const int legend : {1, 2, 0}) {
    if (legend != 0 && !withLegend) continue;
    if (legend == 0 && scale > 0) break;  // the legend is left out only where it leaves no room
    for (const bool above : {false, true}) {
      Margins g{std::max(over, dimGap + xTick), over, zLabelRise, std::max(over, dimGap + tick + th), above, legend};
      if (!above) g.Left = std::max(g.Left, dimGap + xTick + 0.4 * cw + TextWidth(heightText, m));
      if (legend == 1) g.Bottom += 0.4 * th + legendLine * static_cast<double>(legendBelowLines());
      if (legend == 2) g.Right += cw + legendRight;
      const double k = scaleOf(g);
      if (k > scale) scale = k, best = g;
    }
  }
  if (!(scale > 0) || !std::isfinite(scale)) return false;
  const double roomX = box.Width - best.Left - best.Right, roomY = box.Height - best.Top - best.Bottom;
  const double dw = spanY * scale, dh = spanZ * scale;
  const double x0 = box.Left + best.Left + (roomX - dw) / 2;
  const double y0 = box.Top + best.Top + (roomY - dh) / 2;
  auto at = [&](double y, double z) { return ReportPoint{x0 + (y - yMin) * scale, y0 + (zMax - z) * scale}; };

  std::vector<ReportShape> shapes;
  std::vector<Label> labels;
  std::vector<std::vector<ReportPoint>> bodies, holes;
  // Bodies first, then the holes cut out of them in the paper colour.
  for (const bool hole : {false, true}) {
    for (const OutlineRing& ring : outline.rings) {
      if (ring.hole != hole) continue;
      ReportShape shape{{}, true, hole ? ShapeFill::kPaper : ShapeFill::kSolid, ShapePen::kOutline};
      for (const OutlinePoint& q : ring.points) shape.Points.push_back(at(q.y, q.z));
      (hole ? holes : bodies).push_back(shape.Points);
      shapes.push_back(std::move(shape));
    }
  }
  auto onSection = [&](ReportPoint q) {
    return std::any_of(bodies.begin(), bodies.end(), [&](auto& b) { return b.size() > 2 && InPolygon(b, q); }) &&
           std::none_of(holes.begin(), holes.end(), [&](auto& h) { return h.size() > 2 && InPolygon(h, q); });
  };
  std::vector<Rect> taken;  // labels placed so far
  auto rectOf = [&](const Label& l) { return Rect{l.X, l.Y, l.X + TextWidth(l.Text, m), l.Y + th}; };
  const Rect inBox{box.Left, box.Top, box.Left + box.Width, box.Top + box.Height};
  auto place = [&](Label l) {
    // Kept inside the box, where a narrow margin would push it out.
    l.X = std::max(inBox.Left, std::min(l.X, inBox.Right - TextWidth(l.Text, m)));
    l.Y = std::max(inBox.Top, std::min(l.Y, inBox.Bottom - th));
    taken.push_back(rectOf(l));
    labels.push_back(std::move(l));
  };
  // Whether a label lies in the box, off the section and off the labels placed.
  auto clear = [&](const Label& l) {
    const Rect q = rectOf(l);
    if (q.Left < inBox.Left || q.Right > inBox.Right || q.Top < inBox.Top || q.Bottom > inBox.Bottom)
      return false;
    if (std::any_of(taken.begin(), taken.end(), [&](const Rect& t) { return t.Overlaps(q); })) return false;
    // A pixel of margin: the text is drawn at whole units.
    for (int i = 0; i <= 2; ++i)
      for (int j = 0; j <= 2; ++j)
        if (onSection({q.Left - 1 + (q.Right - q.Left + 2) * i / 2, q.Top - 1 + (q.Bottom - q.Top + 2) * j / 2}))
          return false;
    return true;
  };

  // The frame the axes run across.
  const double frameLeft = x0 - over, frameRight = x0 + dw + over;
  // Short at the top, where the height may be written beside the z axis's end.
  const double frameTop = y0 - std::min(over, 0.3 * th), frameBottom = y0 + dh + over;
  if (p) {
    const ReportPoint g = at(p->yG, p->zG);
    shapes.push_back(Line({frameLeft, g.Y}, {frameRight, g.Y}, ShapePen::kDashed));
    place({frameRight - 0.9 * cw, g.Y - th, "y"});
    shapes.push_back(Line({g.X, frameBottom}, {g.X, frameTop}, ShapePen::kDashed));
    // Right of the axis's end, and right of the height where that shares its row.
    const double heightRight = std::max(box.Left, x0 - dimGap - xTick) + TextWidth(heightText, m) + 0.5 * cw;
    place({std::max(g.X + 0.3 * cw, best.HeightAbove ? heightRight : -1e300), y0 - zLabelRise, "z"});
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
        // At the end of the axis, or drawn back along it until it is clear.
        const Label atEnd{end.X + (ux >= 0 ? 0.3 * cw : -1.3 * cw), end.Y - (uy <= 0 ? th : 0), name};
        std::optional<Label> chosen;
        for (double t = 0; !chosen && t < ahead; t += std::max(0.5 * cw, ahead / 200)) {
          const Label l{atEnd.X - t * ux, atEnd.Y - t * uy, name};
          if (clear(l)) chosen = l;
        }
        place(chosen.value_or(atEnd));
      }
    }
    const ReportPoint sc = at(p->yS, p->zS);
    AddCentroidMarker(shapes, g, r);
    AddShearCentreMarker(shapes, sc, r * 1.2);
    // G and S written beside their markers where the label covers no part
    // of the section and no other label: the nearest such place, tried
    // outwards from the four corners of the marker.
    const double stepX = std::max(0.25 * cw, box.Width / 200), stepY = std::max(0.25 * th, box.Height / 100);
    const auto& offsets = NearestFirstOffsets(box.Width, box.Height, stepX, stepY);
    for (const auto& [c, name] : {std::pair{g, "G"}, std::pair{sc, "S"}}) {
      const double gap = r * 1.2 + 0.2 * cw, w = TextWidth(name, m);
      const Label first{c.X + gap, c.Y - gap - th, name};
      std::optional<Label> chosen;
      for (const auto& [dx, dy] : offsets) {
        for (const Label& l : {Label{c.X + gap + dx, c.Y - gap - th - dy, name}, Label{c.X + gap + dx, c.Y + gap + dy, name},
                               Label{c.X - gap - w - dx, c.Y - gap - th - dy, name},
                               Label{c.X - gap - w - dx, c.Y + gap + dy, name}}) {
          if (clear(l)) {
            chosen = l;
            break;
          }
        }
        if (chosen) break;
      }
      place(chosen.value_or(first));
    }
  }

  // Overall width under the drawing and height on its left, with end ticks,
  // each measuring the enclosing rectangle of the section.
  const ReportPoint low = at(0, 0), high = at(outline.width, outline.height);
  const double yDim = y0 + dh + dimGap;
  shapes.push_back(Line({low.X, yDim}, {high.X, yDim}, ShapePen::kThin));
  shapes.push_back(Line({low.X, yDim - tick}, {low.X, yDim + tick}, ShapePen::kThin));
  shapes.push_back(Line({high.X, yDim - tick}, {high.X, yDim + tick}, ShapePen::kThin));
  place({(low.X + high.X) / 2 - TextWidth(widthText, m) / 2, yDim + tick, widthText});
  const double xDim = x0 - dimGap;
  shapes.push_back(Line({xDim, high.Y}, {xDim, low.Y}, ShapePen::kThin));
  shapes.push_back(Line({xDim - xTick, high.Y}, {xDim + xTick, high.Y}, ShapePen::kThin));
  shapes.push_back(Line({xDim - xTick, low.Y}, {xDim + xTick, low.Y}, ShapePen::kThin));
  if (best.HeightAbove)
    place({std::max(box.Left, xDim - xTick), y0 - zLabelRise, heightText});
  else
    place({xDim - xTick - 0.4 * cw - TextWidth(heightText, m), (low.Y + high.Y) / 2 - th / 2, heightText});

  // The legend: each marker with what it stands for.
  if (best.Legend != 0) {
    std::vector<std::pair<int, std::string>> lines;  // marker (0 G, 1 S, -1 none) and text
    const double width = best.Legend == 1 ? std::max(cw, box.Width - legendMarker) : legendRight;
    for (int k = 0; k < 2; ++k) {
      bool firstLine = true;
      for (std::string& line : Wrapped(legendText[k], width, m)) {
        lines.emplace_back(firstLine ? k : -1, std::move(line));
        firstLine = false;
      }
    }
    double widest = 0;
    for (const auto& line : lines) widest = std::max(widest, TextWidth(line.second, m));
    const double blockW = legendMarker + widest, blockH = legendLine * static_cast<double>(lines.size());
    const double lx = best.Legend == 1 ? std::max(box.Left, box.Left + (box.Width - blockW) / 2)
                                       : box.Left + box.Width - blockW;
    const double ly = best.Legend == 1 ? yDim + tick + th + 0.4 * th : y0 + (dh - blockH) / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
      const double top = ly + legendLine * static_cast<double>(i);
      const ReportPoint c{lx + r, top + legendLine / 2};
      if (lines[i].first == 0) AddCentroidMarker(shapes, c, r);
      if (lines[i].first == 1) AddShearCentreMarker(shapes, c, r * 1.2);
      labels.push_back({lx + legendMarker, top + (legendLine - th) / 2, lines[i].second});
    }
  }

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
