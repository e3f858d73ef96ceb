// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cli/command.h"

namespace zq::cli {

// report: the series report of a file, as PDF or as text pages.
extern const CliCommand kReportCommand;

}  // namespace zq::cli
