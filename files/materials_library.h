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

}  // namespace zq
