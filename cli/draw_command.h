// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cli/command.h"

namespace zq::cli {

// zenquil-cli draw IN --section N -o OUT.svg|.png: one section drawn to scale.
extern const CliCommand kDrawCommand;

}  // namespace zq::cli
