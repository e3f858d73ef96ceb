// SPDX-License-Identifier: GPL-3.0-or-later
// The properties of a million mixed sections, against Recalculate of the
// same sections (BM_Recalculate, same generator and seed): at most 3x.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "model/section_properties.h"

namespace zq {
namespace {

constexpr size_t kCount = 1'000'000;

// The sections of BM_Recalculate: every computed type with plausible
// dimensions (m), plus a few generic ones, in a fixed mixed order.
std::vector<TSeccion> MixedSections() {
  std::vector<TSeccion> out;
  out.reserve(kCount);
  std::mt19937 random(7);
  std::uniform_real_distribution<double> scale(0.8, 1.25);
  for (size_t i = 0; i < kCount; ++i) {
    const auto tipo = static_cast<int32_t>(random() % kShapeTypeCount);
    const double k = scale(random);
    TSeccion s("Serie", "", tipo, 0.3 * k, 0.2 * k, 0.02 * k, 0.01 * k, 0.02);
    if (tipo == kTubular) s.b = 0.01 * k;
    out.push_back(s);
  }
  return out;
}

void BM_SectionProperties(benchmark::State& state) {
  const std::vector<TSeccion> sections = MixedSections();
  for (auto _ : state) {
    size_t valid = 0;
    for (const TSeccion& s : sections) {
      const auto p = ComputeSectionProperties(s);
      benchmark::DoNotOptimize(p);
      valid += p.has_value();
    }
    benchmark::DoNotOptimize(valid);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kCount));
}
BENCHMARK(BM_SectionProperties)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zq
