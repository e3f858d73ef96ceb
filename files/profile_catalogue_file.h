// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_report.h"
#include "model/profile_catalogue.h"

// The profile catalogue file: comma-separated text, a header naming the
// columns ("family", "name", "h_mm"...; see ProfileNumberColumns), then one
// profile per line.
namespace zq {

// Larger files are refused unread: the catalogue has a few hundred rows.
inline constexpr size_t kMaxCatalogueBytes = 16u << 20;

// The catalogue the program reads: ProgramDir + "profiles.csv".
std::string ProfileCatalogueFileName(const std::string& programDir);

// Reads the rows of a catalogue. False, with nothing read, when the header
// lacks one of "family", "name", "h_mm", "b_mm", "tw_mm", "tf_mm" or names a
// column twice. A malformed row is skipped and its line number (from 1, the
// header being line 1) added to skippedLines: a cell count other than the
// header's, an empty family or name, a control character in either, a name
// longer than 20 characters or already given, a number that is not a finite, non-negative decimal, or a
// row of a known family without the dimensions its shape needs, or with
// dimensions no section may have (SeccionOfProfile). Blank lines
// are ignored. The columns are found by name; unknown ones are ignored.
bool ParseProfileCatalogue(std::string_view bytes, std::vector<CatalogueProfile>& profiles,
                           std::vector<size_t>& skippedLines);

// Reads a catalogue file (a regular file of at most kMaxCatalogueBytes).
// False with a note in report (flags 48) when it cannot be opened (11035), is
// too large (11036) or is no catalogue (11037). True when read; the skipped
// rows, if any, are then in report.skippedLines and named together in one
// note (11038). The caller shows the report.
bool ReadProfileCatalogue(const std::string& fileName, std::vector<CatalogueProfile>& profiles,
                          FileReport& report);

}  // namespace zq
