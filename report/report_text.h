// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "report/report_printout.h"

// The report as plain text for the command-line tool.
namespace zq {

// Each text of a page in column (x - left margin) / character width of its
// line, UTF-8, lines ended by "\n" and a form feed between pages.
std::string ReportText(const ReportLayout& layout);

}  // namespace zq
