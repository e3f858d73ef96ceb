// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/term_origin.h"

#include <cmath>

#include "model/shape_types.h"

namespace zq {
namespace {

// Half a unit in the sixth significant digit, relative to the value.
constexpr double kSixDigits = 5e-6;

constexpr double TSeccion::*kTerms[] = {&TSeccion::A,  &TSeccion::Avy, &TSeccion::Avz, &TSeccion::It,
                                        &TSeccion::Iy, &TSeccion::Iz,  &TSeccion::Wt,  &TSeccion::Wy,
                                        &TSeccion::Wz, &TSeccion::p};
constexpr int kTermCount = static_cast<int>(sizeof kTerms / sizeof kTerms[0]);

// What Recalcular stores for the section.
TSeccion Recomputed(const TSeccion& s, double pe) {
  TSeccion r = s;
  CalcularCentro(r);
  CalcularTerminos(r, pe);
  return r;
}

bool HasFormulas(int32_t tipo) { return tipo >= kRectangular && tipo <= kDobleL; }

}  // namespace

bool TermsFollowDimensions(const TSeccion& s, double pe) {
  if (!HasFormulas(s.Tipo)) return true;
  const TSeccion computed = Recomputed(s, pe);
  double allowance[kTermCount];
  for (int i = 0; i < kTermCount; ++i) {
    const double stored = s.*kTerms[i], wanted = computed.*kTerms[i];
    allowance[i] = kSixDigits * std::fmax(std::fabs(stored), std::fabs(wanted));
  }
  // Most sections agree to the last bits; only the others pay for the
  // dimensions' rounding.
  bool agree = true;
  for (int i = 0; i < kTermCount; ++i)
    if (!(std::fabs(s.*kTerms[i] - computed.*kTerms[i]) <= allowance[i])) agree = false;
  if (agree) return true;

  for (const ShapeDimension& dim : ShapeTypeRow(s.Tipo).dimensions) {
    TSeccion raised = s;
    raised.*dim.field *= 1 + kSixDigits;
    if (raised.*dim.field == s.*dim.field) continue;
    const TSeccion moved = Recomputed(raised, pe);
    // A dimension at the edge of its rules moves the terms to 0: that is no
    // rounding but another shape.
    if ((moved.A == 0) != (computed.A == 0)) continue;
    for (int i = 0; i < kTermCount; ++i) {
      const double shift = std::fabs(moved.*kTerms[i] - computed.*kTerms[i]);
      if (std::isfinite(shift)) allowance[i] += shift;
    }
  }
  for (int i = 0; i < kTermCount; ++i)
    if (!(std::fabs(s.*kTerms[i] - computed.*kTerms[i]) <= allowance[i])) return false;
  return true;
}

TermSource TermOrigin(const TSeccion& s, double pe) {
  if (!HasFormulas(s.Tipo)) return TermSource::kTyped;
  return TermsFollowDimensions(s, pe) ? TermSource::kComputed : TermSource::kTyped;
}

const char* TermOriginKey(TermSource origin) {
  return origin == TermSource::kComputed ? "calculados" : "introducidos";
}

}  // namespace zq
