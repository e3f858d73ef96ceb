// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <random>
#include <vector>

#include "model/seccion.h"

namespace zq::bench {

// A million sections of every computed type with plausible dimensions (m)
// and sharp corners,
// plus a few generic ones, in a fixed mixed order: the same sections for
// every benchmark that compares against Recalculate.
inline std::vector<TSeccion> MixedSections(size_t count = 1'000'000) {
  std::vector<TSeccion> out;
  out.reserve(count);
  std::mt19937 random(7);
  std::uniform_real_distribution<double> scale(0.8, 1.25);
  for (size_t i = 0; i < count; ++i) {
    const auto tipo = static_cast<int32_t>(random() % kShapeTypeCount);
    const double k = scale(random);
    TSeccion s("Serie", "", tipo, 0.3 * k, 0.2 * k, 0.02 * k, 0.01 * k, 0.02);
    if (tipo == kTubular) s.b = 0.01 * k;
    // e is the gap of the double types, and a radius of the I, T, L, U and
    // box: those stay sharp-cornered here.
    if (tipo != kDobleUTipoI && tipo != kDobleUTipoII && tipo != kDobleL) s.e = 0;
    out.push_back(s);
  }
  return out;
}

}  // namespace zq::bench
