// SPDX-License-Identifier: GPL-3.0-or-later
// zenquil-bench: the speed goals of the core, each benchmark beside the
// baseline it is measured against.
#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdio>

int main(int argc, char** argv) {
  // Names are sorted under a Spanish collation, as a user here would have
  // it; numbers stay in the C locale so the reports read the same anywhere.
  std::setlocale(LC_ALL, "");
  if (!std::setlocale(LC_COLLATE, "es_ES.UTF-8"))
    std::fprintf(stderr, "zenquil-bench: es_ES.UTF-8 is not available; sorting in the user's collation\n");
  std::setlocale(LC_NUMERIC, "C");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
