// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include "model/fillet_geometry.h"
#include "model/seccion.h"
#include "model/section_outline.h"
#include "model/section_properties.h"

// Rolled and hollow profiles as the steel tables draw them: root fillets
// between the plates, the toe radius of an angle and the rounded corners of
// a box. The radius is one more dimension of the type:
//   I (5), T (2), U (8): e the root radius;
//   L (3): e the root radius r1, f the toe radius r2 (EN 10056-1: r1/2);
//   box (4): e the outer corner radius ro, f the inner ri (EN 10219-2);
//   double types (11, 12, 13): f the root radius of each part (e the gap);
//   I (5) and U (8): f the slope of tapered flanges (tapered_sections.h),
//   which departs from the sharp shape as a radius does.
// A section whose radii and slope are all 0 is the sharp-cornered shape; these
// functions then answer nothing and the sharp formulas stand unchanged.
namespace zq {

struct SectionRadii {
  double root = 0, toe = 0, outer = 0, inner = 0;
  double slope = 0;  // of tapered flanges, rise per run
};

// The radii a type takes, read from its dimensions (0 where it has none).
SectionRadii RadiiOf(const TSeccion& s);
// True when a radius of the section's type, or its flange slope, is not
// exactly 0 (NaN counts): then the shape is not the sharp-cornered one.
bool HasRadii(const TSeccion& s);
// True when the type has radius dimensions, and which of a..h they are.
bool TypeTakesRadii(int32_t tipo);
// The index (0 = a .. 7 = h) of the type's first and last radius
// dimension; -1 when it has none.
int FirstRadiusDimension(int32_t tipo);
int LastRadiusDimension(int32_t tipo);

// The string id of the name of the radius dimension index (0 = a .. 7 = h)
// holds for a type ("Radio de acuerdo"...); 0 where it holds none.
int RadiusNameId(int32_t tipo, int index);

// What keeps radii from fitting their shape.
enum class CondicionRadio {
  kCumple,
  kRadioNoNegativo,  // every radius a number >= 0
  kRadioCabe,        // the fillet fits between the plates, the corner within the walls
  kEsquinaInterior,  // the inner corner of a box stays inside the outer one
  kPendienteAla,     // a flange slope from 0 to 25 % that leaves the tip a thickness
};
// The radius condition the section fails; the shape conditions of its type
// without radii are taken as met (they are checked first).
CondicionRadio CheckRadii(const TSeccion& s);
// The string id of the text that states a failed radius condition; 0 for
// kCumple.
int CondicionRadioStringId(CondicionRadio c);

// The shape with its radii as signed rectangles and quarter discs, in the
// section's axes; nothing when it has no radii or they do not fit.
std::optional<fillet::Region> FilletedRegion(const TSeccion& s);

// The centroid of the shape with radii (origin at the bottom-left corner of
// the enclosing rectangle); nothing as for FilletedRegion.
std::optional<OutlinePoint> FilletedCentroid(const TSeccion& s);

// The nine terms A..Wz of a section with radii: A, Iy, Iz, Wy and Wz exact
// for the drawn shape; It and Wt by the published formulas of the steel
// tables; Avy and Avz as the sharp-cornered shape defines them. Nothing when
// the section has no radii, fails its type's conditions or its radii do not
// fit.
struct RadiusTerms {
  double A = 0, Avy = 0, Avz = 0, It = 0, Iy = 0, Iz = 0, Wt = 0, Wy = 0, Wz = 0;
};
std::optional<RadiusTerms> FilletedTerms(const TSeccion& s);

// The torsion constant and torsional modulus with radii alone (m4, m3).
struct Torsion {
  double It = 0, Wt = 0;
};
std::optional<Torsion> FilletedTorsion(const TSeccion& s);

// The properties of a section with radii: centroid, elastic moduli at each
// fibre, plastic moduli, product and principal second moments, radii of
// gyration exact for the drawn shape; shear centre and warping constant by
// thin-walled theory on the mid-lines, except the I's warping constant,
// Iz (h - tf)^2 / 4 as the tables give it. Nothing as for FilletedTerms.
std::optional<SectionProperties> FilletedProperties(const TSeccion& s);

// The outline with its arcs, each quarter arc drawn as arcSegments chords
// (at least 2); empty as for FilletedTerms.
SectionOutline FilletedOutlineOf(const TSeccion& s, int arcSegments = 16);

}  // namespace zq
