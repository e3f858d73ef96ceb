// SPDX-License-Identifier: GPL-3.0-or-later
// The text series file of 100 000 sections: writing it against formatting
// the same numbers with snprintf into memory (goal: at most 1.5x), reading
// it against converting the same numbers with strtod (goal: at most 2x).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "files/text_file.h"
#include "platform/messages.h"

namespace zq {
namespace {

constexpr size_t kSections = 100'000;

// Sections of every computed type with plausible dimensions and their
// computed terms, so most numbers carry six significant digits.
TSerie BigSeries() {
  TSerie serie;
  serie.Secciones.Reserve(kSections);
  std::mt19937 random(3);
  std::uniform_real_distribution<double> scale(0.8, 1.25);
  for (size_t i = 0; i < kSections; ++i) {
    const auto tipo = static_cast<int32_t>(1 + random() % (kShapeTypeCount - 1));
    const double k = scale(random);
    TSeccion s("Serie", "Perfil " + std::to_string(i), tipo, 0.3 * k, 0.2 * k, 0.02 * k, 0.01 * k, 0.02);
    if (tipo == kTubular) s.b = 0.01 * k;
    CalcularCentro(s);
    CalcularTerminos(s, serie.Material.Pe);
    serie.Secciones.Append(s);
  }
  return serie;
}

const TSerie& Series() {
  static const TSerie serie = BigSeries();
  return serie;
}

const std::string& FileBytes() {
  static const std::string bytes = FormatTextFile(Series());
  return bytes;
}

// The numbers the file holds, in file units, in file order.
std::vector<double> FileNumbers() {
  std::vector<double> out;
  const TMaterial& m = Series().Material;
  for (double v :
       {m.E * 0.1, m.G * 0.1, m.Poisson, m.Pe * 1000, m.at, m.fk * 0.1, m.ft * 0.1, m.ff * 0.1, m.fv * 0.1})
    out.push_back(v);
  for (const TSeccion& s : Series().Secciones)
    for (double v : {s.a * 100, s.b * 100, s.c * 100, s.d * 100, s.e * 100, s.f * 100, s.g * 100, s.h * 100,
                     s.A * 10000, s.Avy * 10000, s.Iy * 100000000, s.Wy * 1000000, s.Avz * 10000,
                     s.Iz * 100000000, s.Wz * 1000000, s.It * 100000000, s.Wt * 1000000, s.p * 1000})
      out.push_back(v);
  return out;
}

void BM_TextWrite(benchmark::State& state) {
  const TSerie& serie = Series();
  for (auto _ : state) {
    std::string bytes = FormatTextFile(serie);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kSections));
}
BENCHMARK(BM_TextWrite)->Unit(benchmark::kMillisecond);

void BM_TextWriteBaselineSnprintf(benchmark::State& state) {
  const std::vector<double> numbers = FileNumbers();
  std::vector<char> buffer(numbers.size() * 16);
  for (auto _ : state) {
    char* at = buffer.data();
    char* const end = buffer.data() + buffer.size();
    for (double v : numbers) at += std::snprintf(at, static_cast<size_t>(end - at), "%lg", v);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kSections));
}
BENCHMARK(BM_TextWriteBaselineSnprintf)->Unit(benchmark::kMillisecond);

void BM_TextRead(benchmark::State& state) {
  const std::string& bytes = FileBytes();
  SetMessagePresenter([](const Message&) { return int(kIdOk); });
  for (auto _ : state) {
    SeriesDocument doc;
    FileReport report;
    if (ParseTextFile(bytes, doc, ReadPurpose::kOpen, "bench.txt", report) != ReadOutcome::kOk ||
        doc.Serie.Secciones.Count() != kSections)
      state.SkipWithError("the file did not read back");
    benchmark::DoNotOptimize(doc.Serie.Secciones.begin());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kSections));
}
BENCHMARK(BM_TextRead)->Unit(benchmark::kMillisecond);

// strtod over the same numbers where they stand in the file (the start of
// each found beforehand, so only the conversion is timed).
void BM_TextReadBaselineStrtod(benchmark::State& state) {
  const std::string& bytes = FileBytes();
  std::vector<const char*> starts;
  const char* const text = bytes.c_str();
  const size_t material = bytes.find("[Material]");
  for (size_t i = material; i < bytes.size(); ++i)
    if (bytes[i] == ',') starts.push_back(text + i + 1);
  for (auto _ : state) {
    double sum = 0;
    for (const char* p : starts) sum += std::strtod(p, nullptr);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kSections));
}
BENCHMARK(BM_TextReadBaselineStrtod)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zq
