// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

#include "files/file_report.h"
#include "model/serie.h"
#include "model/series_document.h"

// The text series file (".txt"): a bracketed header, the material on one line
// and one line per section, numbers in the units the user sees, Windows-1252
// text with CR LF line ends.
namespace zq {

// The exact bytes the writer stores for a series.
std::string FormatTextFile(const TSerie& serie);

// Reads the bytes of a text series file into the document: appends the
// sections and takes the file's type, flag and material only into a series
// that had no sections. fileName is only used in the notes of report.
ReadOutcome ParseTextFile(std::string_view bytes, SeriesDocument& doc, ReadPurpose purpose,
                          const std::string& fileName, FileReport& report);

// Reads the file whole (11030 when it cannot be read) and parses it.
ReadOutcome ReadTextFile(SeriesDocument& doc, const std::string& fileName, ReadPurpose purpose,
                         FileReport& report);

// Saves the series; a failure notes 11031 and returns false, leaving any
// previous file as it was.
bool WriteTextFile(const SeriesDocument& doc, const std::string& fileName, FileReport& report);

}  // namespace zq
