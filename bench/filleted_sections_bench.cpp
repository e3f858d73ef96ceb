// SPDX-License-Identifier: GPL-3.0-or-later
// The terms and the properties of a million mixed sections with radii,
// against Recalculate of the same sections without them (BM_Recalculate):
// at most 3x.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/mixed_sections.h"
#include "model/filleted_sections.h"

namespace zq {
namespace {

constexpr size_t kCount = 1'000'000;

// The mixed sections with rolled proportions' radii on every type that
// takes them: a root radius of the flange thickness, box corners of EN
// 10219-2 (ro = 2 t, ri = t).
std::vector<TSeccion> WithRadii() {
  std::vector<TSeccion> sections = bench::MixedSections();
  for (TSeccion& s : sections) {
    switch (s.Tipo) {
      case kSeccionT:
      case kSeccionI:
      case kSeccionU: s.e = s.c; break;
      case kSeccionL:
        s.e = s.c;
        s.f = s.c / 2;
        break;
      case kCajon:
        s.e = 2 * s.c;
        s.f = s.c;
        break;
      case kDobleUTipoI:
      case kDobleUTipoII:
      case kDobleL: s.f = s.c; break;
      default: s.e = 0; break;
    }
  }
  return sections;
}

void BM_FilletedTerms(benchmark::State& state) {
  const std::vector<TSeccion> sections = WithRadii();
  for (auto _ : state) {
    size_t valid = 0;
    for (const TSeccion& s : sections) {
      const auto t = FilletedTerms(s);
      benchmark::DoNotOptimize(t);
      valid += t.has_value();
    }
    benchmark::DoNotOptimize(valid);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kCount));
}
BENCHMARK(BM_FilletedTerms)->Unit(benchmark::kMillisecond);

void BM_FilletedProperties(benchmark::State& state) {
  const std::vector<TSeccion> sections = WithRadii();
  for (auto _ : state) {
    size_t valid = 0;
    for (const TSeccion& s : sections) {
      const auto p = FilletedProperties(s);
      benchmark::DoNotOptimize(p);
      valid += p.has_value();
    }
    benchmark::DoNotOptimize(valid);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kCount));
}
BENCHMARK(BM_FilletedProperties)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zq
