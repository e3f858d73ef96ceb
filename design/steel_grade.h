// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include "model/material.h"
#include "model/seccion.h"

// The yield strength a check uses: the material's fk, and for the EN 10025-2
// grades the nominal values of EN 1993-1-1 Table 3.1 by thickness.
namespace zq::design {

// 1 t/m2 in N/mm2 (1 tf = 9.80665 kN).
inline constexpr double kNmm2PerTm2 = 9.80665e-3;
// 1 tf in kN.
inline constexpr double kKnPerT = 9.80665;

struct YieldStrength {
  std::optional<double> fy;  // N/mm2; absent when no figure can be given
  double tmax = 0;           // m, the thickest part
  bool reduced = false;      // Table 3.1's value for 40 < t <= 80 mm applied
  int reasonId = 0;          // why fy is absent (string id), 0 when present
};

// The grade's nominal fy for t <= 40 mm (235, 275, 355, 460), or 0 when the
// name is not one of S235, S275, S355, S460 (spaces and a suffix such as
// "JR" or "H" allowed).
int GradeOf(const TMaterial& m);

// The thickest part of a section in m (for solids, the nominal thickness of a
// bar: the smaller side or the diameter).
double ThickestPart(const TSeccion& s);

YieldStrength YieldStrengthFor(const TSeccion& s, const TMaterial& m);

}  // namespace zq::design
