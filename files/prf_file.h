// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

#include "files/file_report.h"
#include "model/serie.h"
#include "model/series_document.h"
#include "model/shape_types.h"  // PrfShape, the codes of the six shapes

// The PRF profile file (".prf"): a 14-byte header with the material and one
// profile shape for the whole file, then 56-byte records with four dimensions
// in whole millimetres and the ten terms in single precision. The format
// knows six shapes; the other section types are mapped onto them.
namespace zq {

inline constexpr size_t kPrfHeaderSize = 14;
inline constexpr size_t kPrfRecordSize = 56;

// The shape code a series type is written with.
unsigned char PrfShapeOf(int32_t tipo);
// The type a shape code reads as, before any hollow profile changes it.
int32_t TipoOfPrfShape(unsigned shape);

// The exact bytes the writer stores for a series.
std::string FormatPrfFile(const TSerie& serie);

// Reads the bytes of a PRF file into the document: appends the profiles and
// takes the file's type and material only into a series that had no
// sections. A file shorter than its header is refused (11021, noted in report).
ReadOutcome ParsePrfFile(std::string_view bytes, SeriesDocument& doc, ReadPurpose purpose,
                         const std::string& fileName, FileReport& report);

// Reads the file whole (11030 when it cannot be read) and parses it.
ReadOutcome ReadPrfFile(SeriesDocument& doc, const std::string& fileName, ReadPurpose purpose,
                        FileReport& report);

// Saves the series; a failure notes 11031 and returns false, leaving any
// previous file as it was.
bool WritePrfFile(const SeriesDocument& doc, const std::string& fileName, FileReport& report);

}  // namespace zq
