// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <span>
#include <string>

#include "cli/arguments.h"
#include "cli/json_writer.h"
#include "design/cross_section_check.h"
#include "model/unit_system.h"

// The cross-section check for the command line: its options, its JSON
// object (stored units: t/m2, t, t*m, m2, m3) and its plain text.
namespace zq::cli {

// "--gamma-m0 X", "--eta X" and "--cte" of a parsed command line; nothing
// when a value is malformed or out of range (error says which).
std::optional<design::CheckOptions> CheckOptionsArgument(const Arguments& parsed, std::string* error);

// The key "comprobacion" and its object.
void WriteComprobacion(JsonWriter& json, const design::CheckResult& r);

// The check as lines of text: fy, the class per action with its governing
// part, the resistances in the unit system's units.
void PrintComprobacion(const design::CheckResult& r, UnitSystem units);

}  // namespace zq::cli
