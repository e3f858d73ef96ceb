// SPDX-License-Identifier: GPL-3.0-or-later
// Whether terms follow the dimensions, over a million mixed sections: once
// with terms as Recalculate leaves them (the usual case, one recalculation
// each) and once with stale terms (the dearest case, up to six each). The
// list asks it only for the rows it draws, so a screenful must stay far
// below a frame even in the dearest case: under 5 ms per thousand sections.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/mixed_sections.h"
#include "model/term_origin.h"

namespace zq {
namespace {

constexpr double kPe = 7.85;

void Run(benchmark::State& state, const std::vector<TSeccion>& sections) {
  for (auto _ : state) {
    size_t marked = 0;
    for (const TSeccion& s : sections) marked += TermsMarked(s, kPe);
    benchmark::DoNotOptimize(marked);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(sections.size()));
}

void BM_TermOriginComputed(benchmark::State& state) {
  std::vector<TSeccion> sections = bench::MixedSections();
  for (TSeccion& s : sections) {
    CalcularCentro(s);
    CalcularTerminos(s, kPe);
  }
  Run(state, sections);
}
BENCHMARK(BM_TermOriginComputed)->Unit(benchmark::kMillisecond);

void BM_TermOriginStale(benchmark::State& state) {
  std::vector<TSeccion> sections = bench::MixedSections();
  for (TSeccion& s : sections) {
    CalcularCentro(s);
    CalcularTerminos(s, kPe);
    s.a *= 1.1;  // a dimension changed since
  }
  Run(state, sections);
}
BENCHMARK(BM_TermOriginStale)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zq
