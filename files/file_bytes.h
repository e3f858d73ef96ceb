// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

// Whole-file reading for the readers, and the fixed-width text fields their
// headers share.
namespace zq {

// Reads every byte of a regular file. False when it cannot be opened or read
// (missing, no rights) or is no regular file (a directory, a device, a
// pipe). Memory grows with what is actually read, never with what a header
// claims.
bool ReadFileBytes(const std::string& path, std::string& bytes);

// The text of a fixed field of n bytes whose last byte is taken as NUL: the
// bytes up to the first NUL among the first n - 1. Signatures and versions
// are compared this way.
std::string_view FieldText(std::string_view field);

}  // namespace zq
