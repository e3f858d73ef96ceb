// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/seccion.h"

// Where a section's terms come from: computed from its dimensions, or
// entered (typed, read from a file, or left behind by a dimension changed
// without recalculation).
namespace zq {

enum class TermSource { kComputed, kTyped };

// The texts that say a section's terms do not follow its dimensions: the
// list's tooltip and the reports' footnote.
inline constexpr int kStaleTermsToolTipId = 15592;
inline constexpr int kStaleTermsFootnoteId = 15593;

// Whether the ten stored terms are those Recalcular would store: the
// centroid brought up to date, then CalcularTerminos with pe (t/m3).
//
// Files and pages keep six significant digits of every dimension and term,
// so a term agrees when it differs from the recomputed one by no more than
// half a unit in its sixth digit (5e-6 of its size) plus what rounding each
// used dimension to six digits moves it by (found by recomputing with that
// dimension raised by 5e-6 of itself). Exact zeros agree only with zeros;
// NaN agrees with nothing. Genérica and codes outside 1..13 always agree:
// they have no formulas to follow. Costs one to six recalculations; no
// allocation.
bool TermsFollowDimensions(const TSeccion& s, double pe);

// Genérica and codes outside 1..13 give kTyped, since their terms
// are typed; types 1..13 give kComputed when their terms follow.
TermSource TermOrigin(const TSeccion& s, double pe);

// The text of an origin for files and the command line: "calculados" or
// "introducidos".
const char* TermOriginKey(TermSource origin);

// Whether the terms of a section of type 1..13 are to be marked: they do
// not follow its dimensions.
inline bool TermsMarked(const TSeccion& s, double pe) { return !TermsFollowDimensions(s, pe); }

}  // namespace zq
