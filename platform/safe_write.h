// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

// Saving never destroys the previous file before the new one is complete:
// the bytes go to a temporary file beside the target, are flushed to disk, and
// the temporary then replaces the target in one step. A file the user may not
// write is not replaced, and nothing is ever written in place (a directory the
// user may not write refuses the save). The old file's permissions are kept,
// and its owner and group where the process may set them; a symbolic link
// keeps pointing at the replaced file.
namespace zq {

// Calls write with a stream on the temporary file; write returns false (or
// the stream reports an error) to abandon the save. Returns true only when
// the target now holds the new bytes; on false the temporary is removed and
// the target is as it was.
bool WriteFileSafely(const std::string& path, const std::function<bool(std::FILE*)>& write);

bool WriteFileSafely(const std::string& path, std::string_view bytes);

}  // namespace zq
