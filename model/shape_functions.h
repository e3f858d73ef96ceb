// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/section_outline.h"
#include "model/section_properties.h"
#include "model/shape_types.h"

// The per-type functions the table of shape types points to. The centroid
// and terms are in calculos.cpp, the properties in section_properties.cpp,
// the outlines in section_outline.cpp; only shape_types.cpp calls them by
// name.
namespace zq {

// The nine terms A..Wz, in the order of the record.
struct Terminos {
  double A = 0, Avy = 0, Avz = 0, It = 0, Iy = 0, Iz = 0, Wt = 0, Wy = 0, Wz = 0;
};

// What a type's own formulas give: the centroid, A, Iy, Iz, the plastic
// moduli, Iw (0 before the call; reset where the type has none), Iyz and the
// shear centre where they are not the defaults, and the enclosing rectangle
// (width a by height b before the call). The rest follows from these.
struct ShapeProperties {
  SectionProperties p;
  double width = 0, height = 0;
  bool symmetric = true;        // about an axis parallel to y or z
  bool shearAtCentroid = true;  // else p.yS and p.zS are set
};

namespace centroid {
ShapeCentroid Generica(const TSeccion& s);
ShapeCentroid Centred(const TSeccion& s);  // a / 2, b / 2
ShapeCentroid SeccionT(const TSeccion& s);
ShapeCentroid SeccionL(const TSeccion& s);
ShapeCentroid SeccionI(const TSeccion& s);
ShapeCentroid Round(const TSeccion& s);  // a / 2, a / 2
ShapeCentroid SeccionU(const TSeccion& s);
ShapeCentroid DobleU(const TSeccion& s);
ShapeCentroid DobleL(const TSeccion& s);
}  // namespace centroid

namespace terms {
Terminos Rectangular(const TSeccion& s);
Terminos SeccionT(const TSeccion& s);
Terminos SeccionL(const TSeccion& s);
Terminos Cajon(const TSeccion& s);
Terminos SeccionI(const TSeccion& s);
Terminos Circular(const TSeccion& s);
Terminos Tubular(const TSeccion& s);
Terminos SeccionU(const TSeccion& s);
Terminos Eliptica(const TSeccion& s);
Terminos ElipticaHueca(const TSeccion& s);
Terminos DobleUTipoI(const TSeccion& s);
Terminos DobleUTipoII(const TSeccion& s);
Terminos DobleL(const TSeccion& s);
}  // namespace terms

// Each false when a value it gives underflowed.
namespace properties {
bool Rectangular(const TSeccion& s, ShapeProperties& out);
bool SeccionT(const TSeccion& s, ShapeProperties& out);
bool SeccionL(const TSeccion& s, ShapeProperties& out);
bool Cajon(const TSeccion& s, ShapeProperties& out);
bool SeccionI(const TSeccion& s, ShapeProperties& out);
bool Circular(const TSeccion& s, ShapeProperties& out);
bool Tubular(const TSeccion& s, ShapeProperties& out);
bool SeccionU(const TSeccion& s, ShapeProperties& out);
bool Eliptica(const TSeccion& s, ShapeProperties& out);
bool ElipticaHueca(const TSeccion& s, ShapeProperties& out);
bool DobleUTipoI(const TSeccion& s, ShapeProperties& out);
bool DobleUTipoII(const TSeccion& s, ShapeProperties& out);
bool DobleL(const TSeccion& s, ShapeProperties& out);
}  // namespace properties

// Each adds its rings to out, whose width a and height b it may change.
namespace outline {
void Rectangular(const TSeccion& s, int curveSegments, SectionOutline& out);
void SeccionT(const TSeccion& s, int curveSegments, SectionOutline& out);
void SeccionL(const TSeccion& s, int curveSegments, SectionOutline& out);
void Cajon(const TSeccion& s, int curveSegments, SectionOutline& out);
void SeccionI(const TSeccion& s, int curveSegments, SectionOutline& out);
void Circular(const TSeccion& s, int curveSegments, SectionOutline& out);
void Tubular(const TSeccion& s, int curveSegments, SectionOutline& out);
void SeccionU(const TSeccion& s, int curveSegments, SectionOutline& out);
void Eliptica(const TSeccion& s, int curveSegments, SectionOutline& out);
void ElipticaHueca(const TSeccion& s, int curveSegments, SectionOutline& out);
void DobleUTipoI(const TSeccion& s, int curveSegments, SectionOutline& out);
void DobleUTipoII(const TSeccion& s, int curveSegments, SectionOutline& out);
void DobleL(const TSeccion& s, int curveSegments, SectionOutline& out);
}  // namespace outline

}  // namespace zq
