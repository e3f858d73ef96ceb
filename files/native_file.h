// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "files/file_io.h"
#include "files/file_report.h"
#include "model/series_document.h"

// The native series file (".zql"): a 13-byte header (signature "Zenquil",
// version), then in the current layout (versions "3.00" and later) the
// series type, flag and material, a count and 206-byte section images. Files
// of versions "2.40" to "2.99" carry the legacy body (legacy_file.h).
namespace zq {

inline constexpr size_t kNativeHeaderSize = 13;
inline constexpr size_t kNativeBodyHeaderSize = 124;  // header to the first section

// Reads native bytes into the document.
// kOpen: replaces type, flag, material and sections (a legacy body appends);
// a damaged body keeps what was read.
// kImport: the file's type, flag and material are ignored; each section is
// appended unless an equal one (TSeccion ==) is already there, then every
// section takes the series' type. A damaged file appends nothing.
// What went wrong is noted in report; review is asked for by a legacy body.
ReadOutcome ParseNativeFile(std::string_view bytes, SeriesDocument& doc, ReadPurpose purpose,
                            const std::string& fileName, FileReport& report,
                            const ReviewProperties& review = {});
// The same from bytes handed over a piece at a time.
ReadOutcome ParseNativeSource(ByteSource& source, SeriesDocument& doc, ReadPurpose purpose,
                              const std::string& fileName, FileReport& report,
                              const ReviewProperties& review = {});

// Open and import from a file (11030 when it cannot be opened or read).
ReadOutcome ReadNativeFile(SeriesDocument& doc, const std::string& fileName, FileReport& report,
                           const ReviewProperties& review = {});
ReadOutcome ImportNativeFile(SeriesDocument& doc, const std::string& fileName, FileReport& report);

// Writes the current layout with the program's version on a stream.
bool WriteNativeImage(const TSerie& serie, std::FILE* out);

// Saves beside the target and replaces it only when complete; on failure
// notes 11031 (flags 48), leaves the old file as it was and returns false.
bool WriteNativeFile(const SeriesDocument& doc, const std::string& fileName, FileReport& report);

}  // namespace zq
