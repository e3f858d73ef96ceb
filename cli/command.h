// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <span>
#include <string>
#include <string_view>

// One command of zenquil-cli: its name, its usage line and what runs it.
namespace zq::cli {

// Exit codes shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // an operation returned false
inline constexpr int kExitUsage = 2;   // wrong usage

struct CliCommand {
  std::string_view name;
  std::string_view usage;  // "zenquil-cli calc --type N ..."
  // Receives the arguments after the command name; returns the exit code.
  int (*run)(std::span<const std::string> args);
};

}  // namespace zq::cli
