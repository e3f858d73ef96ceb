// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <optional>
#include <string>

#include "model/seccion.h"
#include "model/unit_system.h"

// The properties a design check needs beyond the ten stored terms: elastic
// moduli at each fibre, plastic moduli, principal axes, radii of gyration,
// shear centre and warping constant. They follow from the type and the
// dimensions alone (the centroid is computed afresh, the stored terms and
// centroid are never read) and are never stored.
//
// The shape is the one the stored terms describe: flat walls, sharp corners,
// no root fillets. Axes: y to the right, z upwards, origin at the bottom-left
// corner of the rectangle that encloses the shape (the pair, for the double
// types), as for the stored centroid. Stored units: m, m2, m3, m4, m6, rad.
namespace zq {

struct SectionProperties {
  // The overlap with the stored terms, from the same formulas.
  double A = 0, Iy = 0, Iz = 0;
  double yG = 0, zG = 0;
  // Iy over the distance from the centroid to the top and bottom fibre, Iz
  // over the distance to the left and right fibre.
  double Wely_sup = 0, Wely_inf = 0, Welz_izq = 0, Welz_der = 0;
  // About the axes parallel to y and z that halve the area.
  double Wply = 0, Wplz = 0;
  // Iyz = integral of (y - yG)(z - zG) dA; Iu >= Iv; alfa is the angle from
  // +y to u, counter-clockwise, in (-pi/2, pi/2].
  double Iyz = 0, Iu = 0, Iv = 0, alfa = 0;
  double iy = 0, iz = 0, iu = 0, iv = 0;
  // Shear centre, thin-walled theory on the mid-lines of the walls.
  double yS = 0, zS = 0;
  // Warping constant about the shear centre; absent where the section alone
  // does not define it (the double types, a box whose walls fill it).
  std::optional<double> Iw;
};

// The properties of a section of type 1 to 13 whose dimensions describe its
// shape; nothing for type 0, an unknown type, dimensions that fail the
// type's conditions or leave no web, hole or flange, and for sizes whose
// values do not fit in a double.
std::optional<SectionProperties> ComputeSectionProperties(const TSeccion& s);

// Iu, Iv and alfa from Iy, Iz and Iyz (Mohr's circle): alfa in (-pi/2, pi/2],
// never -0. Shared by the sharp and the filleted shapes.
void SetPrincipalAxesFromProduct(SectionProperties& p);

// Iu, Iv and alfa, then the four radii of gyration: along y and z where they
// are principal (an axis of symmetry), else from the product of inertia.
void SetPrincipalAxesAndRadii(SectionProperties& p, bool alongYZ);

// True when the used dimensions describe the type's shape as drawn: finite,
// the type's conditions met, a web or leg of positive depth, a hole in the
// hollow ellipse, and flanges at least as wide as the web is thick.
bool IsDrawableShape(const TSeccion& s);

// One shown value: its key (JSON, field name), its label (string id, the
// classic label) and its quantity (lengths, moduli, inertias, warping
// constant, angle), which gives its unit.
struct PropertyField {
  const char* key;
  int labelId;
  Quantity quantity;
};

inline constexpr int kPropertyCount = 19;
// yG, zG, Wely_sup, Wely_inf, Welz_izq, Welz_der, Wply, Wplz, Iyz, Iu, Iv,
// alfa, iy, iz, iu, iv, yS, zS, Iw: the order of the page, the command line
// and the report.
const std::array<PropertyField, kPropertyCount>& PropertyFields();
// The value of field i in stored units, or nothing where it is absent.
std::optional<double> PropertyValue(const SectionProperties& p, int i);
// A stored value in a unit system's units (the classic ones by default, as
// the accuracy table writes them).
double ShownPropertyValue(double stored, Quantity quantity, UnitSystem system = UnitSystem::kClassic);
// A field's label with its unit in a unit system (Windows-1252): "yG (mm)",
// "Wely sup (cm\xB3)".
std::string PropertyLabel(const PropertyField& field, UnitSystem system);

// String ids of the page caption and of the first label (the labels follow
// in the order of PropertyFields).
inline constexpr int kPropertiesCaptionId = 15300;
inline constexpr int kFirstPropertyLabelId = 15301;

}  // namespace zq
