// SPDX-License-Identifier: GPL-3.0-or-later
// The native series file against the plain byte work it must stay close to:
// opening a million sections against reading the same bytes into memory,
// saving them against saving the same bytes the same safe way, and the
// merging import growing with the size of the series and of the file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/million_file.h"
#include "files/file_bytes.h"
#include "files/native_file.h"
#include "platform/messages.h"
#include "platform/safe_write.h"

namespace zq {
namespace {

void BM_ReadBytes_Million(benchmark::State& state) {
  const std::string& path = MillionFile();
  for (auto _ : state) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_ReadBytes_Million)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenNative_Million(benchmark::State& state) {
  const std::string& path = MillionFile();
  for (auto _ : state) {
    SeriesDocument doc;
    FileReport report;
    if (ReadNativeFile(doc, path, report) != ReadOutcome::kOk) state.SkipWithError("open failed");
    benchmark::DoNotOptimize(doc.Serie.Secciones.begin());
  }
}
BENCHMARK(BM_OpenNative_Million)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baselines for saving: the file's bytes written plainly, and written through
// the same write-beside-and-replace path (with its flush to disk) a save takes.
void BM_WriteBytesPlain_Million(benchmark::State& state) {
  std::string bytes;
  ReadFileBytes(MillionFile(), bytes);
  const std::string path = Dir().File("plain.zql");
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size())
      state.SkipWithError("write failed");
    if (f) std::fclose(f);
  }
}
BENCHMARK(BM_WriteBytesPlain_Million)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WriteBytesSafely_Million(benchmark::State& state) {
  std::string bytes;
  ReadFileBytes(MillionFile(), bytes);
  const std::string path = Dir().File("safe.zql");
  for (auto _ : state)
    if (!WriteFileSafely(path, bytes)) state.SkipWithError("write failed");
}
BENCHMARK(BM_WriteBytesSafely_Million)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WriteNative_Million(benchmark::State& state) {
  const SeriesDocument doc = Series(0, kMillion);
  const std::string path = Dir().File("written.zql");
  FileReport report;
  for (auto _ : state)
    if (!WriteNativeFile(doc, path, report)) state.SkipWithError("save failed");
}
BENCHMARK(BM_WriteNative_Million)->Unit(benchmark::kMillisecond)->UseRealTime();

// Importing n sections into a series of n, half of them equal to sections
// already there: the time must grow about linearly with n.
void BM_ImportHalfEqual(benchmark::State& state) {
  const auto n = static_cast<size_t>(state.range(0));
  const SeriesDocument base = Series(0, n);
  const std::string path = Dir().File("import" + std::to_string(n) + ".zql");
  FileReport report;
  if (!WriteNativeFile(Series(n / 2, n), path, report)) std::abort();
  for (auto _ : state) {
    state.PauseTiming();
    SeriesDocument doc = base;
    state.ResumeTiming();
    if (ImportNativeFile(doc, path, report) != ReadOutcome::kOk) state.SkipWithError("import failed");
    if (doc.Serie.Secciones.Count() != n + n / 2) state.SkipWithError("wrong merge");
  }
}
BENCHMARK(BM_ImportHalfEqual)->Arg(100'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zq
