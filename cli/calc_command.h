// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cli/command.h"

namespace zq::cli {

// calc: the terms and properties of one section from its type and dimensions.
extern const CliCommand kCalcCommand;

}  // namespace zq::cli
