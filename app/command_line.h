#pragma once
#include <string>

// The command line of the program names one file: every argument after the
// command name, joined with single spaces, so a path with spaces arrives
// whole even without quotes. Nothing is cut, whatever its length.
namespace zq {
std::string JoinCommandLine(int argc, const char* const* argv);
}
