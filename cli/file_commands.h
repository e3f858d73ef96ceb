// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cli/command.h"

// The commands that open, convert, merge, recalculate and list series files
// and materials libraries, each as the desktop program does it.
namespace zq::cli {

extern const CliCommand kShowCommand;  // show FILE [--json]
// convert, import and recalc take --units clasicas|eurocodigo for a CSV OUT.
extern const CliCommand kConvertCommand;    // convert IN OUT [--units U] [--force]
extern const CliCommand kImportCommand;     // import BASE FROM... -o OUT [--units U] [--force]
extern const CliCommand kRecalcCommand;     // recalc IN -o OUT [--units U] [--force]
extern const CliCommand kMaterialsCommand;  // materials LIB.mvx [--json]

}  // namespace zq::cli
