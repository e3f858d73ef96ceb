// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "platform/string_ids.h"

// The string table: every numbered text of the system, in Windows-1252.
namespace zq {

// The text of a string id, or the empty text for an id the table lacks.
const std::string& StringById(int id);
inline const std::string& StringById(StringId id) { return StringById(Number(id)); }

// Whether the table holds the id.
bool HasString(int id);

}  // namespace zq
