// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>

#include "files/file_report.h"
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

// What a save in the format and a new open of the file would not give back,
// in the order the question names it; empty when nothing is lost.
SeriesLoss WhatSavingLoses(const TSerie& serie, SeriesFormat format);

// The question that asks whether to save all the same: 11034 with the
// number of sections (flags 36, Yes and No).
FileNote LossQuestion(const SeriesLoss& loss);

}  // namespace zq
