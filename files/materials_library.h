// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

#include "files/file_report.h"
#include "model/material.h"
#include "model/record_list.h"

// The materials library written by the Morvex program (".mvx"): signature
// "Morvex", a version from "2.00" to "2.10", a count and 102-byte material
// images. Read only.
namespace zq {

// Reads library bytes into list. On kOk the list holds exactly the file's
// materials; otherwise the message is noted in report and the list is
// unchanged (a count larger than the data is damage: 11032).
ReadOutcome ParseMaterialsLibrary(std::string_view bytes, RecordList<TMaterial>& list,
                                  const std::string& fileName, FileReport& report);

// Opens and reads a library file (11030 when it cannot be opened, 11033 when
// it does not fit in memory). True on success; on failure the list is
// unchanged and report says why. The caller shows the report.
bool ReadMaterialsLibrary(const std::string& fileName, RecordList<TMaterial>& list, FileReport& report);

// The library a new series' default material is chosen from: Materiales.mvx
// in the materials directory, else the one installed with the program.
std::string DefaultMaterialsLibraryFile(const std::string& materialsDir);

// The library's materials without any message: empty when the file cannot
// be read (a missing library only leaves the choice at its default).
RecordList<TMaterial> ReadMaterialsLibraryQuietly(const std::string& fileName);

// The material of a new series: the first of the library's materials named
// name, else the default A42 (an empty name, one the library lacks, or a
// library that cannot be read).
TMaterial NewSeriesMaterial(const RecordList<TMaterial>& library, std::string_view name);

}  // namespace zq
