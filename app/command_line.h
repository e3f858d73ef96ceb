// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

// The command line of the program names one file: every argument after the
// command name, joined with single spaces, so a path with spaces arrives
// whole even without quotes. Nothing is cut, whatever its length.
namespace zq {
std::string JoinCommandLine(int argc, const char* const* argv);

// "--help" or "--version" (also "-h", "-V") as the only argument: the text to
// print on standard output instead of starting (UTF-8). Anything else is a
// file name, so "./--help" opens a file of that name.
std::optional<std::string> InformationRequest(int argc, const char* const* argv);
}  // namespace zq
