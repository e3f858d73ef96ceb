// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

// Small checks on text whose meaningful characters are ASCII (headers, type
// names, keys): the bytes above 127 are compared as they are.
namespace zq {

// The text without the spaces and tabs at its ends.
std::string_view TrimBlanks(std::string_view text);

// Whether two texts are equal with ASCII letters compared without case.
bool EqualsIgnoringCase(std::string_view x, std::string_view y);

}  // namespace zq
