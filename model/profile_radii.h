// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/profile_catalogue.h"
#include "model/seccion.h"

// The radii of a catalogue profile, in the dimensions of its shape type
// (see filleted_sections.h): the row's root radius for I, H and U sections,
// the root radius and half of it at the toes for angles (EN 10056-1), and
// for rectangular and square hollow sections the corner radii of
// EN 10219-2, which the catalogue's areas follow.
namespace zq {

// EN 10219-2, Table A.1 note: the outer corner radius of a cold-formed
// hollow section of wall t (any unit): 2t up to 6 mm, 2.5t up to 10 mm, 3t
// above; the inner radius is the outer one less t.
double HollowOuterRadius(double t_mm);

// The flange slope of a tapered profile's family (rise per run): 0.14 for
// IPN, 0.08 for UPN (0.05 deeper than 300 mm); 0 for the others.
double TaperedFlangeSlope(const CatalogueProfile& profile);

// Writes the profile's radii (metres) into a section of its family's shape
// type made by SeccionOfProfile; leaves a family without radii (CHS) and a
// row without a root radius as they are.
void SetProfileRadii(const CatalogueProfile& profile, TSeccion& s);


}  // namespace zq
