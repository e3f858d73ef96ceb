#pragma once
#include "cli/command.h"

namespace zq::cli {

extern const CliCommand kAddProfileCommand;  // add-profile BASE NAME... -o OUT

}  // namespace zq::cli
