// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cli/command.h"

namespace zq::cli {

// check: the EN 1993-1-1 cross-section check of a series' sections.
extern const CliCommand kCheckCommand;

}  // namespace zq::cli
