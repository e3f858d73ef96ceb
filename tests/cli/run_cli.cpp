// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/cli/run_cli.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "tests/support/temp_dir.h"

extern char** environ;

namespace zq::test {
namespace {

// A temporary file for one output stream, removed with the guard.
struct CaptureFile {
  CaptureFile() {
    path = (std::filesystem::temp_directory_path() / "zenquil-cli-XXXXXX").string();
    const int fd = mkstemp(path.data());
    if (fd >= 0) close(fd);
  }
  ~CaptureFile() { std::remove(path.c_str()); }
  std::string path;
};

}  // namespace

CliResult RunCli(const std::vector<std::string>& args) { return RunCli(args, ""); }

CliResult RunCli(const std::vector<std::string>& args, const std::string& outPath) {
  CaptureFile out, err;
  std::vector<std::string> all{ZENQUIL_CLI_PATH};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.empty() ? out.path.c_str() : outPath.c_str(),
                                   O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_addopen(&actions, 2, err.path.c_str(), O_WRONLY | O_TRUNC, 0);
  CliResult result;
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    pid_t waited;
    do {
      waited = waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (waited == pid && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  result.out = ReadAll(out.path);
  result.err = ReadAll(err.path);
  return result;
}

}  // namespace zq::test
