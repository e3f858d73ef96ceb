// SPDX-License-Identifier: GPL-3.0-or-later
// The EN 1993-1-1 check (classification and resistances) of a million mixed
// sections against Recalculate of the same sections (BM_Recalculate, same
// generator and seed): at most 3x. The properties are computed beforehand,
// as the section page has them; BM_CrossSectionCheckWithProperties counts
// them too.
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "bench/mixed_sections.h"
#include "design/cross_section_check.h"
#include "model/material.h"
#include "model/section_properties.h"

namespace zq {
namespace {

constexpr size_t kCount = 1'000'000;

TMaterial S275() {
  TMaterial m = DefaultMaterial();
  m.SetNombre("S275");
  m.fk = 275 / design::kNmm2PerTm2;
  return m;
}

void BM_CrossSectionCheck(benchmark::State& state) {
  const std::vector<TSeccion> sections = bench::MixedSections();
  std::vector<std::optional<SectionProperties>> props;
  props.reserve(sections.size());
  for (const TSeccion& s : sections) props.push_back(ComputeSectionProperties(s));
  const TMaterial steel = S275();
  for (auto _ : state) {
    size_t classified = 0;
    for (size_t i = 0; i < sections.size(); ++i) {
      if (!props[i]) continue;
      const design::CheckResult r = design::CheckCrossSection(sections[i], *props[i], steel);
      benchmark::DoNotOptimize(r);
      classified += r.clase[0].clase.has_value();
    }
    benchmark::DoNotOptimize(classified);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kCount));
}
BENCHMARK(BM_CrossSectionCheck)->Unit(benchmark::kMillisecond);

void BM_CrossSectionCheckWithProperties(benchmark::State& state) {
  const std::vector<TSeccion> sections = bench::MixedSections();
  const TMaterial steel = S275();
  for (auto _ : state) {
    size_t classified = 0;
    for (const TSeccion& s : sections) {
      const design::CheckResult r = design::CheckCrossSection(s, steel);
      benchmark::DoNotOptimize(r);
      classified += r.clase[0].clase.has_value();
    }
    benchmark::DoNotOptimize(classified);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kCount));
}
BENCHMARK(BM_CrossSectionCheckWithProperties)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zq
