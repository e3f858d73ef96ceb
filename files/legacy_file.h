// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "files/byte_cursor.h"
#include "files/file_report.h"
#include "model/series_document.h"

// The body of native files of versions "2.40" to "2.99": a material index into
// the library "Quidol106.mvx", the type code plus one, a count and 90-byte
// section records in centimetres and single precision. Open only.
namespace zq {

inline constexpr size_t kLegacyRecordSize = 90;
inline constexpr const char* kLegacyLibrary = "Quidol106.mvx";

// Reads the legacy body after the header. The material comes from the library
// in the materials directory of the settings, as they are when the file is
// read (a library that cannot be read notes why in report); review, when
// given, then lets the user change type, flag and material before the
// sections are decoded with that type and appended. A damaged body keeps
// what was read.
ReadOutcome ReadLegacyBody(ByteCursor& cursor, SeriesDocument& doc, const std::string& fileName,
                           FileReport& report, const ReviewProperties& review = {});

// The dimensions a..e (metres) of a legacy section of a type from its four
// measures (centimetres). Types without a rule give zeros.
void LegacyDimensions(int32_t tipo, const float measures[4], double dims[5]);

}  // namespace zq
