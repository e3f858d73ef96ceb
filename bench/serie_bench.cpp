// SPDX-License-Identifier: GPL-3.0-or-later
// Series operations on a million sections, each against the plain copy,
// append or sort it must stay within a small factor of.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/mixed_sections.h"
#include "model/serie.h"

namespace zq {
namespace {

constexpr size_t kCount = 1'000'000;

using bench::MixedSections;

// Distinct names of at most 20 characters in a shuffled order, some with
// accents and lower-case letters so that the collation has work to do.
std::vector<std::string> DistinctNames() {
  static const char* const prefixes[] = {"IPE", "HEB",  "Secci\xF3n", "perfil", "\xC1ngulo",
                                         "UPN", "tubo", "Caj\xF3n",   "L",      "doble U"};
  std::vector<std::string> names;
  names.reserve(kCount);
  for (size_t i = 0; i < kCount; ++i)
    names.push_back(std::string(prefixes[i % 10]) + " " + std::to_string(i / 10 * 7 + i % 7));
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  for (size_t i = 0; names.size() < kCount; ++i) names.push_back("extra " + std::to_string(i));
  std::shuffle(names.begin(), names.end(), std::mt19937(11));
  return names;
}

TSerie SerieOf(const std::vector<TSeccion>& sections) {
  TSerie serie;
  serie.Secciones.Reserve(sections.size());
  for (const auto& s : sections) serie.Secciones.Append(s);
  return serie;
}

// ---- Recalculate: at most 3x the copy ----

void BM_Recalculate(benchmark::State& state) {
  TSerie serie = SerieOf(MixedSections());
  for (auto _ : state) {
    serie.Recalculate();
    benchmark::DoNotOptimize(serie.Secciones.begin());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kCount));
}
BENCHMARK(BM_Recalculate)->Unit(benchmark::kMillisecond);

void BM_CopySectionsBaseline(benchmark::State& state) {
  const TSerie serie = SerieOf(MixedSections());
  for (auto _ : state) {
    std::vector<TSeccion> copy(serie.Secciones.begin(), serie.Secciones.end());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kCount));
}
BENCHMARK(BM_CopySectionsBaseline)->Unit(benchmark::kMillisecond);

// ---- Append one at a time: at most 2x appending to a reserved list ----

void BM_Append(benchmark::State& state) {
  const std::vector<TSeccion> sections = MixedSections();
  for (auto _ : state) {
    TSerie serie;
    for (const auto& s : sections) serie.Append(s);
    benchmark::DoNotOptimize(serie.Secciones.begin());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kCount));
}
BENCHMARK(BM_Append)->Unit(benchmark::kMillisecond);

void BM_AppendReservedBaseline(benchmark::State& state) {
  const std::vector<TSeccion> sections = MixedSections();
  for (auto _ : state) {
    std::vector<TSeccion> list;
    list.reserve(sections.size());
    for (const auto& s : sections) list.push_back(s);
    benchmark::DoNotOptimize(list.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kCount));
}
BENCHMARK(BM_AppendReservedBaseline)->Unit(benchmark::kMillisecond);

// ---- Sort by name: at most 3x sorting the bare names with strcmp ----

void BM_Sort(benchmark::State& state) {
  const std::vector<std::string> names = DistinctNames();
  std::vector<TSeccion> sections = MixedSections();
  for (size_t i = 0; i < kCount; ++i) sections[i].SetNombre(names[i]);
  const TSerie unsorted = SerieOf(sections);
  for (auto _ : state) {
    state.PauseTiming();
    TSerie serie = unsorted;
    state.ResumeTiming();
    serie.Sort();
    benchmark::DoNotOptimize(serie.Secciones.begin());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kCount));
}
BENCHMARK(BM_Sort)->Unit(benchmark::kMillisecond);

void BM_SortNamesBaseline(benchmark::State& state) {
  const std::vector<std::string> unsorted = DistinctNames();
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::string> names = unsorted;
    state.ResumeTiming();
    std::sort(names.begin(), names.end(), [](const std::string& x, const std::string& y) {
      return std::strcmp(x.c_str(), y.c_str()) < 0;
    });
    benchmark::DoNotOptimize(names.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kCount));
}
BENCHMARK(BM_SortNamesBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zq
