// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>

#include "files/file_report.h"
#include "files/series_files.h"
#include "model/serie.h"

// What a save keeps of the series. The native format keeps all of it. The
// text and PRF formats store one type for the whole file, and reading gives
// every section that one, so a section of another type comes back as a
// different shape (and Recalculate then computes that shape). PRF also has no
// room for the material's name, its strengths or the automatic calculation
// flag, and a CSV table holds the sections alone: no material, no flag, and
// the series takes the type of its first row. Numbers a format rounds (six
// digits in text, single precision and whole millimetres in PRF) are not
// counted as lost: the format exists to carry them so.
namespace zq {

// How many sections would come back with another type after a save in the
// format and a new open of the file.
size_t SectionsLosingType(const TSerie& serie, SeriesFormat format);

// What a save in the format and a new open of the file would not give back,
// in the order the question names it; empty when nothing is lost.
SeriesLoss WhatSavingLoses(const TSerie& serie, SeriesFormat format);

// The items named as the user reads them, UTF-8: "el material A42, el
// cálculo automático y el tipo propio de 2 secciones".
std::string LossText(const SeriesLoss& loss);

// The one question asked before a save that would lose part of the series
// (flags 36, Yes and No): 11034 with the number of sections when only
// section types would be lost, else 11040 naming every item.
FileNote LossQuestion(const SeriesLoss& loss);

}  // namespace zq
