// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/seccion.h"
#include "model/unit_system.h"
#include "platform/decimal_mark.h"
#include "report/report_surface.h"

// A section drawn to scale on a report surface: the outline filled, the y
// and z axes through the centroid, the centroid G (a white circle with a
// cross) and the shear centre S (a black diamond) with their legend,
// the principal axes u and v where they differ from y and z, and the overall
// width and height written along the bottom and left edges (cm). The screen,
// the drawing files and the section sheet report all draw it from here.
namespace zq {

// The area the drawing may use, in logical units.
struct DrawingBox {
  double Left = 0, Top = 0, Width = 0, Height = 0;
};

// The font of the drawing's labels: the report's fixed-pitch face, smaller.
ReportFont DrawingFont();

// Draws the section as large as the box allows, keeping its proportions and
// centred in it. Draws nothing and gives false when the section has no
// outline (type 0, an unknown type, dimensions that do not describe the
// shape, sizes out of range) or the box leaves no room for it. The total
// width and height are written in the length unit of a unit system. The
// legend of the two markers goes below or beside the drawing, wherever it
// costs the drawing least, or nowhere when the box has no room for it. The
// lengths take the decimal mark.
bool DrawSectionToScale(ReportSurface& surface, const TSeccion& s, const DrawingBox& box, UnitSystem units,
                        const ReportFont& font = DrawingFont(), bool withLegend = true,
                        DecimalMark mark = DecimalMark::kPoint);

}  // namespace zq
