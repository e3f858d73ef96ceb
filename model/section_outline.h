// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "model/seccion.h"

// The outline of a section drawn to scale, for the screen, the report and
// the drawing files: closed polygons in the section's own axes (y to the
// right, z upwards, metres, origin at the bottom-left corner of the
// enclosing rectangle), flat walls and sharp corners as the terms assume;
// circles and ellipses as regular polylines.
namespace zq {

struct OutlinePoint {
  double y, z;
};

// One closed ring (the last point joins the first). Outer boundaries run
// counter-clockwise, holes clockwise, so the signed areas add up to the
// section's area.
struct OutlineRing {
  std::vector<OutlinePoint> points;
  bool hole = false;
};

struct SectionOutline {
  std::vector<OutlineRing> rings;  // empty: nothing to draw
  double width = 0, height = 0;    // the enclosing rectangle
};

// The outline of a section of type 1 to 13 whose dimensions describe its
// shape (IsDrawableShape); empty for anything else. Round boundaries get
// curveSegments points each (at least 8).
SectionOutline OutlineOf(const TSeccion& s, int curveSegments = 96);

}  // namespace zq
