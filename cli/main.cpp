// SPDX-License-Identifier: GPL-3.0-or-later
// zenquil-cli: Zenquil's core for scripts and for checking without a screen.
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/add_profile_command.h"
#include "cli/calc_command.h"
#include "cli/catalogue_command.h"
#include "cli/check_command.h"
#include "cli/command.h"
#include "cli/file_commands.h"
#include "cli/report_command.h"
#ifdef ZENQUIL_CLI_DRAW
#include "cli/draw_command.h"
#endif
#include "cli/sort_command.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/settings.h"

namespace {

using zq::cli::CliCommand;

// Every command, in the order the usage lists them.
const CliCommand* const kCommands[] = {
    &zq::cli::kCalcCommand,       &zq::cli::kShowCommand,   &zq::cli::kConvertCommand,
    &zq::cli::kImportCommand,     &zq::cli::kRecalcCommand, &zq::cli::kReportCommand,
#ifdef ZENQUIL_CLI_DRAW
    &zq::cli::kDrawCommand,
#endif
    &zq::cli::kMaterialsCommand,  &zq::cli::kSortCommand,   &zq::cli::kCatalogueCommand,
    &zq::cli::kAddProfileCommand, &zq::cli::kCheckCommand,
};

void PrintUsage(std::FILE* to) {
  std::fputs("usage:\n", to);
  for (const CliCommand* c : kCommands)
    std::fprintf(to, "  %.*s\n", static_cast<int>(c->usage.size()), c->usage.data());
  std::fputs("  zenquil-cli --help | --version\n", to);
  std::fputs("\"--\" ends the options: a file name that starts with \"-\" follows it.\n", to);
}

void PrintVersion() {
  const zq::AppInfoRecord& info = zq::AppInfo();
  std::string text =
      "zenquil-cli (" + zq::Cp1252ToUtf8(info.ProgramName) + ") " + zq::Cp1252ToUtf8(info.Version);
  if (info.VersionSuffix[0] != '\0') text += " " + zq::Cp1252ToUtf8(info.VersionSuffix);
  std::printf("%s\n", text.c_str());
}

// Output that did not reach its file (a full disk) is a failure, whatever
// the command made of it.
int CheckStandardOutput(int status) {
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  if (flushed && !std::ferror(stdout)) return status;
  if (!flushed && errno != 0)
    std::fprintf(stderr, "zenquil-cli: could not write the output: %s\n", std::strerror(errno));
  else
    std::fputs("zenquil-cli: could not write the output\n", stderr);
  return status == zq::cli::kExitOk ? zq::cli::kExitFailed : status;
}

}  // namespace

static int Dispatch(int argc, char** argv) {
  // Names are ordered by the user's locale; numbers never go through it.
  std::setlocale(LC_ALL, "");
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (args.empty()) {
    PrintUsage(stderr);
    return zq::cli::kExitUsage;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintUsage(stdout);
    return zq::cli::kExitOk;
  }
  if (args[0] == "--version") {
    PrintVersion();
    return zq::cli::kExitOk;
  }
  for (const CliCommand* c : kCommands) {
    if (c->name != args[0]) continue;
    try {
      return c->run(std::span<const std::string>(args).subspan(1));
    } catch (const std::bad_alloc&) {
      // The file operations report this themselves; anything else that runs
      // out of memory is reported for the first file named.
      std::string file;
      for (size_t i = 1; i < args.size() && file.empty(); ++i)
        if (!args[i].empty() && args[i][0] != '-') file = args[i];
      zq::MessageById(zq::MessageId::kOutOfMemory, file, zq::kFlagsFileError);
      return zq::cli::kExitFailed;
    }
  }
  std::fprintf(stderr, "zenquil-cli: unknown command %s\n", args[0].c_str());
  PrintUsage(stderr);
  return zq::cli::kExitUsage;
}

int main(int argc, char** argv) { return CheckStandardOutput(Dispatch(argc, argv)); }
