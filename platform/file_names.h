// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

// File-name pieces the way the system takes them apart.
namespace zq {

// The text from the last "." of the whole name (directories included) to its
// end, or the empty text when there is no ".".
std::string FindExtension(std::string_view fileName);

// The name cut at its last "." when there is one.
std::string CutExtension(std::string_view fileName);

// The text after the last "/" (or "\\").
std::string FileTitle(std::string_view fileName);

// ASCII lower case (the extension comparison).
std::string LowerAscii(std::string_view text);

}  // namespace zq
