// SPDX-License-Identifier: GPL-3.0-or-later
// Peak memory of zenquil-cli on the native file of a million sections (206
// MB): the maximum resident set of the child process against the file's
// size. Goal: at most 1.25 times the file for convert, recalc and show --json,
// which holds only the records and a bounded piece of the file or the output.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/million_file.h"

namespace zq {
namespace {

// Runs zenquil-cli with args, its output thrown away; the child's maximum
// resident set in bytes, or -1 when it did not exit with 0. A forked child,
// not a spawned one: a child spawned on this process's memory would count
// this process's own peak (the million records it wrote) as its own.
long long PeakOfCli(std::vector<std::string> args) {
  args.insert(args.begin(), ZENQUIL_CLI_PATH);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    if (null < 0 || dup2(null, 1) < 0) _exit(127);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  struct rusage usage {};
  pid_t waited;
  do {
    waited = wait4(pid, &status, 0, &usage);
  } while (waited < 0 && errno == EINTR);
  if (waited != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return static_cast<long long>(usage.ru_maxrss) * 1024;  // ru_maxrss is in kilobytes
}

void CliPeak(benchmark::State& state, const std::vector<std::string>& args) {
  const auto fileSize = static_cast<double>(std::filesystem::file_size(MillionFile()));
  long long peak = 0;
  for (auto _ : state) {
    peak = PeakOfCli(args);
    if (peak < 0) state.SkipWithError("zenquil-cli failed");
  }
  state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
  state.counters["peak_per_file"] = static_cast<double>(peak) / fileSize;
}

void BM_CliPeak_Convert(benchmark::State& state) {
  CliPeak(state, {"convert", MillionFile(), Dir().File("converted.zql")});
}
BENCHMARK(BM_CliPeak_Convert)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_CliPeak_Recalc(benchmark::State& state) {
  CliPeak(state, {"recalc", MillionFile(), "-o", Dir().File("recalculated.zql")});
}
BENCHMARK(BM_CliPeak_Recalc)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_CliPeak_ShowJson(benchmark::State& state) { CliPeak(state, {"show", "--json", MillionFile()}); }
BENCHMARK(BM_CliPeak_ShowJson)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace zq
