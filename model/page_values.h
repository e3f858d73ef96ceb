// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/material.h"
#include "model/seccion.h"
#include "model/unit_system.h"

// What the editing pages show and read, free of any widget: which record
// field each edit holds and the factors between stored and shown units in
// the unit system the page shows. The tables exist only for a unit system,
// so no page can show or read an edit in another system's units.
// Edits show "%lg" of stored x show factor and store the typed text, read by
// the edit rule, x read factor.
namespace zq {

// One number edit of the section page.
struct SectionEdit {
  int id;
  double TSeccion::*field;
  double show;  // shown = stored x show
  double read;  // stored = typed x read
};

// The number edits of the section page in a unit system: the dimensions
// 5005..5012 (a..h) in order, and the terms 5013..5022 in the order they are
// filled: A, Avy, Avz, It, Iy, Iz, Wt, Wy, Wz, p.
struct SectionEdits {
  std::array<SectionEdit, 8> dimensions;
  std::array<SectionEdit, 10> terms;
};
SectionEdits SectionEditsIn(UnitSystem system);

// One number edit of the material page.
struct MaterialEdit {
  int id;
  double TMaterial::*field;
  double show;
  double read;
};
// 5104 E, 5106 Poisson, 5107 Pe, 5108 at, 5109..5112 fk ft ff fv.
std::array<MaterialEdit, 8> MaterialEditsIn(UnitSystem system);

// One read-only value of the library dialog, with its fixed decimals.
struct MaterialValue {
  int id;
  double TMaterial::*field;
  double show;
  int decimals;
};
// 5104..5112: E, G, Poisson, Pe, at, fk, ft, ff, fv.
std::array<MaterialValue, 9> LibraryValuesIn(UnitSystem system);

// The text an edit shows for a stored value.
std::string ShownText(double stored, double show);
// The stored value of an edit's text.
double ReadText(std::string_view text, double read);

// Whether dimension index (0 = a .. 7 = h) is used by the shape type.
bool DimensionUsed(int32_t tipo, int index);

// The name proposed for a new section of a series of count sections:
// "Sección %d" (Windows-1252).
std::string ProposedSectionName(size_t count);

// The shear modulus derived from E and Poisson; G unchanged where
// 1 + Poisson is 0 and the formula has no value.
double DerivedShearModulus(double E, double Poisson, double G);

// The library dialog's entry of a material: its type name, one space, its
// name (Windows-1252); the name alone for a type the system does not know.
std::string LibraryEntryText(const TMaterial& m);

}  // namespace zq
