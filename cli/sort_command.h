// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cli/command.h"

namespace zq::cli {

extern const CliCommand kSortCommand;  // sort IN -o OUT [--units U] [--csv-dialect D]

}  // namespace zq::cli
