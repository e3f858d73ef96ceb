// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

#include "files/file_report.h"
#include "model/series_document.h"

// The MTP file (".mtp"), read only: a title, then one line per profile with
// its name and ten numbers, of which three dimensions and five section terms
// are taken. The series keeps its own type, flag and material.
namespace zq {

// Reads the bytes of an MTP file into the document: appends the profiles
// with the series' type. On open the file's title becomes the document's
// caption (UTF-8); it never becomes its file name, so a file cannot choose
// where the series is saved. An import leaves caption and file name alone.
// What went wrong is noted in report.
ReadOutcome ParseMtpFile(std::string_view bytes, SeriesDocument& doc, ReadPurpose purpose,
                         const std::string& fileName, FileReport& report);

// Reads the file whole (11030 when it cannot be read) and parses it.
ReadOutcome ReadMtpFile(SeriesDocument& doc, const std::string& fileName, ReadPurpose purpose,
                        FileReport& report);

}  // namespace zq
