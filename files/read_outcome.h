// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a reader did with a file, shared by every format.
namespace zq {

// kFailed: the reader has noted its message (11030, 11021, 11026...) in its
// report and left the series untouched.
// kDamaged: the reader has noted 11032 "El archivo %s está dañado." (flags 48);
// for kOpen the series keeps what was read, for kImport nothing was appended
// (readers merge into a copy and commit only on success).
enum class ReadOutcome { kOk, kFailed, kDamaged };

// Whether a reader opens a file into a series or merges it into one.
enum class ReadPurpose { kOpen, kImport };

}  // namespace zq
