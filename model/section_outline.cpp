// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#include "model/section_outline.h"

#include <algorithm>
#include "model/filleted_sections.h"

#include <cmath>

#include "model/section_properties.h"
#include "model/shape_functions.h"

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

namespace outline {

void Rectangular(const TSeccion& s, int, SectionOutline& out) { out.rings.push_back(Rectangle(0, 0, s.a, s.b)); }

void SeccionT(const TSeccion& s, int, SectionOutline& out) {
  const double a = s.a, b = s.b, c = s.c, d = s.d;
  const double y0 = a / 2 - d / 2, y1 = a / 2 + d / 2, w = b - c;
  out.rings.push_back(Outer({{y0, 0}, {y1, 0}, {y1, w}, {a, w}, {a, b}, {0, b}, {0, w}, {y0, w}}));
}

void SeccionL(const TSeccion& s, int, SectionOutline& out) { out.rings.push_back(Angle(0, 1, s.a, s.b, s.c, s.d)); }

void Cajon(const TSeccion& s, int, SectionOutline& out) {
  const double a = s.a, b = s.b, c = s.c, d = s.d;
  out.rings.push_back(Rectangle(0, 0, a, b));
  if (2 * d < a && 2 * c < b) out.rings.push_back(Rectangle(d, c, a - d, b - c, true));
}

void SeccionI(const TSeccion& s, int, SectionOutline& out) {
  const double a = s.a, b = s.b, c = s.c, d = s.d;
  const double y0 = a / 2 - d / 2, y1 = a / 2 + d / 2;
  out.rings.push_back(Outer({{0, 0}, {a, 0}, {a, c}, {y1, c}, {y1, b - c}, {a, b - c}, {a, b},
                             {0, b}, {0, b - c}, {y0, b - c}, {y0, c}, {0, c}}));
}

void Circular(const TSeccion& s, int n, SectionOutline& out) {
  const double a = s.a;
  out.height = a;
  out.rings.push_back(Ellipse(a / 2, a / 2, a, a, n));
}

void Tubular(const TSeccion& s, int n, SectionOutline& out) {
  const double a = s.a, b = s.b;
  out.height = a;
  out.rings.push_back(Ellipse(a / 2, a / 2, a, a, n));
  out.rings.push_back(Ellipse(a / 2, a / 2, a - 2 * b, a - 2 * b, n, true));
}

void SeccionU(const TSeccion& s, int, SectionOutline& out) { out.rings.push_back(Channel(0, 1, s.a, s.b, s.c, s.d)); }

void Eliptica(const TSeccion& s, int n, SectionOutline& out) {
  out.rings.push_back(Ellipse(s.a / 2, s.b / 2, s.a, s.b, n));
}

void ElipticaHueca(const TSeccion& s, int n, SectionOutline& out) {
  const double a = s.a, b = s.b, c = s.c;
  out.rings.push_back(Ellipse(a / 2, b / 2, a, b, n));
  out.rings.push_back(Ellipse(a / 2, b / 2, a - 2 * c, b - 2 * c, n, true));
}

// Webs towards the gap.
void DobleUTipoI(const TSeccion& s, int, SectionOutline& out) {
  const double a = s.a, b = s.b, c = s.c, d = s.d, e = s.e;
  out.width = 2 * a + e;
  out.rings.push_back(Channel(a, -1, a, b, c, d));
  out.rings.push_back(Channel(a + e, 1, a, b, c, d));
}

// Flange tips towards the gap.
void DobleUTipoII(const TSeccion& s, int, SectionOutline& out) {
  const double a = s.a, b = s.b, c = s.c, d = s.d, e = s.e;
  out.width = 2 * a + e;
  out.rings.push_back(Channel(0, 1, a, b, c, d));
  out.rings.push_back(Channel(2 * a + e, -1, a, b, c, d));
}

// Vertical legs back to back.
void DobleL(const TSeccion& s, int, SectionOutline& out) {
  const double a = s.a, b = s.b, c = s.c, d = s.d, e = s.e;
  out.width = 2 * a + e;
  out.rings.push_back(Angle(a, -1, a, b, c, d));
  out.rings.push_back(Angle(a + e, 1, a, b, c, d));
}

}  // namespace outline

SectionOutline OutlineOf(const TSeccion& s, int curveSegments) {
  SectionOutline out;
  // A shape whose values do not fit in a double is not drawn either.
  if (!ComputeSectionProperties(s)) return out;
  // The arcs of the radii, a quarter of a round boundary's segments each.
  if (HasRadii(s)) return FilletedOutlineOf(s, std::max(curveSegments / 4, 2));
  out.width = s.a;
  out.height = s.b;
  ShapeTypeRow(s.Tipo).outline(s, curveSegments < 8 ? 8 : curveSegments, out);
  for (const auto& ring : out.rings) {
    for (const auto& point : ring.points) {
      if (!std::isfinite(point.y) || !std::isfinite(point.z)) return {};
    }
  }
  if (!std::isfinite(out.width) || !std::isfinite(out.height)) return {};
  return out;
}

}  // namespace zq
// clang-format on
