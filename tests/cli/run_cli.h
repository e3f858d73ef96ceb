// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// Runs the built zenquil-cli with the given arguments (no shell), in the
// current directory and environment, and collects what it printed.
namespace zq::test {

struct CliResult {
  int exitCode = -1;  // -1 when it did not exit normally
  std::string out;
  std::string err;
};

CliResult RunCli(const std::vector<std::string>& args);
// The same with standard output going to the file outPath (/dev/full for a
// full disk); out stays empty.
CliResult RunCli(const std::vector<std::string>& args, const std::string& outPath);

}  // namespace zq::test
