// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "files/read_outcome.h"
#include "model/serie.h"
#include "model/series_document.h"
#include "model/unit_system.h"

// The spreadsheet table (".csv"): UTF-8 text, a header row, then one row per
// section with its name, its own type, the eight dimensions, the ten terms
// and the properties of its shape, each number column headed "name (unit)".
// It carries the sections alone: no material, no series flags.
namespace zq {

// Larger files are refused unread (11033): a million sections with every
// column written take less than this.
inline constexpr size_t kMaxCsvBytes = size_t{1} << 30;

// The exact bytes the writer stores: RFC 4180 with "," between fields, CR LF
// line ends, numbers in the units of the system with "." as the decimal
// point. The columns yG and zG hold the stored centroid; the other property
// columns are computed from the dimensions and are empty where a section
// has no such value.
std::string FormatCsvFile(const TSerie& serie, UnitSystem units);

// Reads a table into the document. The header row must name "Nombre" and
// "Tipo"; a number column is known by its field name and its unit, any unit
// either system gives that quantity ("a (mm)", "A (cm2)", "A (cm²)",
// "p (kg/m)"), in any order; other columns are ignored. A row takes each
// term and the centroid from its column when the cell is there and not
// empty, and computes the missing ones from the dimensions with the series
// material, as the section page does. A file separated by ";" (one whose
// header does not read with ",") may use a decimal comma, then in every
// number of the file. UTF-8, with or without a byte-order mark; a cell that
// is not UTF-8 is read as Windows-1252. A number of 17 significant digits is
// read as the exact decimal it writes; a shorter one as the section page
// reads a typed one (shown x factor). The writer chooses between the two so
// that every stored value reads back to the same bits.
// kFailed: 11021, no such header (or one naming a column twice, or a known
// column in an unknown unit). Rows that cannot be read (a type that is no
// code 0..13 or type name, a cell that is no number, a dimension the type
// uses without a value, more cells than the header, a row cut short at the
// end of the file) are skipped and their line numbers named in one message
// 11039; the outcome is then kDamaged: an open keeps the other rows, an
// import appends nothing. A series that had no sections takes the type of
// the first row.
ReadOutcome ParseCsvFile(std::string_view bytes, SeriesDocument& doc, ReadPurpose purpose,
                         const std::string& fileName);

// Reads the file whole (11030 when it cannot be read, 11033 when larger than
// kMaxCsvBytes) and parses it.
ReadOutcome ReadCsvFile(SeriesDocument& doc, const std::string& fileName, ReadPurpose purpose);

// Saves the series; a failure shows 11031 and returns false, leaving any
// previous file as it was.
bool WriteCsvFile(const SeriesDocument& doc, const std::string& fileName, UnitSystem units);

}  // namespace zq
