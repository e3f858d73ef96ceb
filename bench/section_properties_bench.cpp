// SPDX-License-Identifier: GPL-3.0-or-later
// The properties of a million mixed sections, against Recalculate of the
// same sections (BM_Recalculate, same generator and seed): at most 3x.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/mixed_sections.h"
#include "model/section_properties.h"

namespace zq {
namespace {

constexpr size_t kCount = 1'000'000;

using bench::MixedSections;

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
