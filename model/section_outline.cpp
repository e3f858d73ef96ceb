// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#include "model/section_outline.h"

#include <cmath>

#include "model/section_properties.h"

namespace zq {
namespace {

constexpr double kPi = 3.141592653589793;

using Points = std::vector<OutlinePoint>;

OutlineRing Outer(Points points) { return {std::move(points), false}; }

// A rectangle, counter-clockwise, or clockwise as a hole.
OutlineRing Rectangle(double y0, double z0, double y1, double z1, bool hole = false) {
  if (hole) return {{{y0, z0}, {y0, z1}, {y1, z1}, {y1, z0}}, true};
  return {{{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}}, false};
}

// An ellipse of full axes a (along y) and b (along z) around (yc, zc).
OutlineRing Ellipse(double yc, double zc, double a, double b, int segments, bool hole = false) {
  OutlineRing ring;
  ring.hole = hole;
  ring.points.reserve(segments);
  for (int i = 0; i < segments; ++i) {
    const double t = 2 * kPi * i / segments * (hole ? -1 : 1);
    ring.points.push_back({yc + a / 2 * std::cos(t), zc + b / 2 * std::sin(t)});
  }
  return ring;
}

// Channel with its web's outer face at y = y0, flanges a long towards
// +y (dir = 1) or -y (dir = -1).
OutlineRing Channel(double y0, int dir, double a, double b, double c, double d) {
  Points p = {{y0, 0},          {y0 + dir * a, 0},       {y0 + dir * a, c},
              {y0 + dir * d, c}, {y0 + dir * d, b - c},   {y0 + dir * a, b - c},
              {y0 + dir * a, b}, {y0, b}};
  if (dir < 0) p = Points(p.rbegin(), p.rend());  // mirrored: keep it counter-clockwise
  return Outer(std::move(p));
}

// Angle with its vertical leg's outer face at y = y0, the horizontal leg at
// the top reaching a towards +y (dir = 1) or -y (dir = -1).
OutlineRing Angle(double y0, int dir, double a, double b, double c, double d) {
  Points p = {{y0, 0},           {y0 + dir * d, 0}, {y0 + dir * d, b - c},
              {y0 + dir * a, b - c}, {y0 + dir * a, b}, {y0, b}};
  if (dir < 0) p = Points(p.rbegin(), p.rend());
  return Outer(std::move(p));
}

}  // namespace

SectionOutline OutlineOf(const TSeccion& s, int curveSegments) {
  SectionOutline out;
  // A shape whose values do not fit in a double is not drawn either.
  if (!ComputeSectionProperties(s)) return out;
  const int n = curveSegments < 8 ? 8 : curveSegments;
  const double a = s.a, b = s.b, c = s.c, d = s.d, e = s.e;
  out.width = a;
  out.height = b;
  auto& rings = out.rings;
  switch (s.Tipo) {
    case kRectangular: rings.push_back(Rectangle(0, 0, a, b)); break;
    case kSeccionT: {
      const double y0 = a / 2 - d / 2, y1 = a / 2 + d / 2, w = b - c;
      rings.push_back(Outer({{y0, 0}, {y1, 0}, {y1, w}, {a, w}, {a, b}, {0, b}, {0, w}, {y0, w}}));
      break;
    }
    case kSeccionL: rings.push_back(Angle(0, 1, a, b, c, d)); break;
    case kCajon:
      rings.push_back(Rectangle(0, 0, a, b));
      if (2 * d < a && 2 * c < b) rings.push_back(Rectangle(d, c, a - d, b - c, true));
      break;
    case kSeccionI: {
      const double y0 = a / 2 - d / 2, y1 = a / 2 + d / 2;
      rings.push_back(Outer({{0, 0}, {a, 0}, {a, c}, {y1, c}, {y1, b - c}, {a, b - c}, {a, b},
                             {0, b}, {0, b - c}, {y0, b - c}, {y0, c}, {0, c}}));
      break;
    }
    case kCircular:
      out.height = a;
      rings.push_back(Ellipse(a / 2, a / 2, a, a, n));
      break;
    case kTubular:
      out.height = a;
      rings.push_back(Ellipse(a / 2, a / 2, a, a, n));
      rings.push_back(Ellipse(a / 2, a / 2, a - 2 * b, a - 2 * b, n, true));
      break;
    case kSeccionU: rings.push_back(Channel(0, 1, a, b, c, d)); break;
    case kEliptica: rings.push_back(Ellipse(a / 2, b / 2, a, b, n)); break;
    case kElipticaHueca:
      rings.push_back(Ellipse(a / 2, b / 2, a, b, n));
      rings.push_back(Ellipse(a / 2, b / 2, a - 2 * c, b - 2 * c, n, true));
      break;
    case kDobleUTipoI:  // webs towards the gap
      out.width = 2 * a + e;
      rings.push_back(Channel(a, -1, a, b, c, d));
      rings.push_back(Channel(a + e, 1, a, b, c, d));
      break;
    case kDobleUTipoII:  // flange tips towards the gap
      out.width = 2 * a + e;
      rings.push_back(Channel(0, 1, a, b, c, d));
      rings.push_back(Channel(2 * a + e, -1, a, b, c, d));
      break;
    case kDobleL:  // vertical legs back to back
      out.width = 2 * a + e;
      rings.push_back(Angle(a, -1, a, b, c, d));
      rings.push_back(Angle(a + e, 1, a, b, c, d));
      break;
    default: break;
  }
  for (const auto& ring : rings) {
    for (const auto& point : ring.points) {
      if (!std::isfinite(point.y) || !std::isfinite(point.z)) return {};
    }
  }
  if (!std::isfinite(out.width) || !std::isfinite(out.height)) return {};
  return out;
}

}  // namespace zq
// clang-format on
