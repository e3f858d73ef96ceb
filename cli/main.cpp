// zenquil-cli: Zenquil's core for scripts and for checking without a screen.
#include <clocale>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/add_profile_command.h"
#include "cli/calc_command.h"
#include "cli/catalogue_command.h"
#include "cli/command.h"
#include "cli/file_commands.h"
#include "cli/report_command.h"
#include "cli/sort_command.h"
#include "platform/messages.h"

namespace {

using zq::cli::CliCommand;

// Every command, in the order the usage lists them.
const CliCommand* const kCommands[] = {
    &zq::cli::kCalcCommand,
    &zq::cli::kShowCommand,
    &zq::cli::kConvertCommand,
    &zq::cli::kImportCommand,
    &zq::cli::kRecalcCommand,
    &zq::cli::kReportCommand,
    &zq::cli::kMaterialsCommand,
    &zq::cli::kSortCommand,
    &zq::cli::kCatalogueCommand,
    &zq::cli::kAddProfileCommand,
};

void PrintUsage(std::FILE* to) {
  std::fputs("usage:\n", to);
  for (const CliCommand* c : kCommands)
    std::fprintf(to, "  %.*s\n", static_cast<int>(c->usage.size()), c->usage.data());
}

}  // namespace

int main(int argc, char** argv) {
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
  // A damaged file opens with what could be read; the command goes on with
  // it, but a script must not take the result for a clean one.
  bool damaged = false;
  auto show = zq::SetMessagePresenter(nullptr);
  zq::SetMessagePresenter([&](const zq::Message& m) {
    if (m.id == 11032) damaged = true;
    return show(m);
  });
  for (const CliCommand* c : kCommands) {
    if (c->name != args[0]) continue;
    const int status = c->run(std::span<const std::string>(args).subspan(1));
    return status == zq::cli::kExitOk && damaged ? zq::cli::kExitFailed : status;
  }
  std::fprintf(stderr, "zenquil-cli: unknown command %s\n", args[0].c_str());
  PrintUsage(stderr);
  return zq::cli::kExitUsage;
}
