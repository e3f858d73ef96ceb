// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>

#include "files/series_files.h"
#include "model/serie.h"

// Whether a save keeps each section's own type. The native format stores a
// type per section; the text and PRF formats store one for the whole file,
// and reading gives every section that one, so a section of another type
// comes back as a different shape (and Recalculate then computes that shape).
namespace zq {

// How many sections would come back with another type after a save in the
// format and a new open of the file.
size_t SectionsLosingType(const TSerie& serie, SeriesFormat format);

// Before a save under fileName: when sections would lose their type, asks
// 11034 with their number. True to go on (nothing lost, or Yes).
bool ConfirmTypesLost(const TSerie& serie, const std::string& fileName);

}  // namespace zq
