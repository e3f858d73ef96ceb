// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>

// Reading a file that may be anything: a pipe, a device or a link to one
// must neither block the program nor feed it without end.
namespace zq {

enum class RegularFileRead {
  kRead,        // the whole file is in bytes
  kMissing,     // no file by that name
  kNotRegular,  // a directory, a pipe, a device (or a link to one)
  kTooLarge,    // more than the cap
  kFailed,      // there, but it could not be opened or read (no rights, I/O error)
};

// Reads every byte of a regular file of at most maxBytes bytes. Opening never
// blocks (a pipe without writer), and nothing but a regular file is read.
RegularFileRead ReadRegularFile(const std::string& path, size_t maxBytes, std::string& bytes);

// Whether two names are the same existing file (device and inode: links,
// "./" and other spellings of one file included).
bool SameFile(const std::string& a, const std::string& b);

}  // namespace zq
