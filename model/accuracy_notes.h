// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "model/seccion.h"

// Where the formulas behind a section's terms and properties are far enough
// from the exact values of its shape to tell the user: the torsion of the
// hollow ellipse, the thin-walled theory on thick walls, a double section
// whose two parts touch, and the box's torsional modulus on unequal walls.
namespace zq {

// A wall is thick when it is more than this share of the smaller outer size.
inline constexpr double kThickWallShare = 0.1;

// Types 2, 3, 4, 5, 8, 11, 12 and 13 whose thicker wall (c or d) is more
// than a tenth of the smaller outer size (a or b). The tube's formulas are
// exact and the hollow ellipse has its own note.
bool HasThickWalls(const TSeccion& s);

// A double type (11, 12, 13) with the gap e = 0: two parts touching, which
// the terms still treat as separate.
bool IsTouchingPair(const TSeccion& s);

// A sharp-cornered box (types 4, no radii) whose walls differ: its Wt is
// taken on the thicker wall, above what the thinner wall can carry.
bool HasBoxWtOnThickerWall(const TSeccion& s);

// An I or U with tapered flanges (a slope in f): its It comes from an
// approximation no standard publishes, up to 7 % above the steel tables.
bool HasTaperedFlangeTorsion(const TSeccion& s);

// The string ids of the notes that apply to the section, in the order shown.
std::vector<int> AccuracyNoteIds(const TSeccion& s);

// String ids of the notes.
inline constexpr int kNoteHollowEllipse = 15574;
inline constexpr int kNoteThickWalls = 15575;
inline constexpr int kNoteTouchingPair = 15576;
inline constexpr int kNoteBoxWtThickerWall = 15561;
inline constexpr int kNoteTaperedTorsion = 15438;

}  // namespace zq
