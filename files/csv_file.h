// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "design/extra_columns.h"
#include "files/csv_dialect.h"
#include "files/file_report.h"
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

// The exact bytes the writer stores: RFC 4180 with the dialect's separator,
// CR LF line ends, numbers in the units of the system, each the shortest
// decimal that reads back to the stored value (its point moved for the
// unit, never multiplied). A name that a spreadsheet would take for a
// formula gets an apostrophe in front (SpreadsheetSafeText), which the reader
// takes off. The columns yG and zG hold the stored centroid; the other
// property columns are computed from the dimensions and are empty where a
// section has no such value. Every section must be of a type 0..13
// (FirstSectionCsvCannotHold). The classes and resistances among the
// columns extra names (the list's chosen columns; the properties are there
// already) follow the file's own, worked out with the series material and
// empty where there is no figure: derived, for the spreadsheet only, and
// named so that the reader never takes one of them for a term.
std::string FormatCsvFile(const TSerie& serie, UnitSystem units, CsvDialect dialect = CsvDialect::kComma,
                          const ExtraColumnChoice* extra = nullptr);

// The index of the first section whose type is no shape a table can name
// (a code outside 0..13, which a native file may carry); nothing when every
// one can be written.
std::optional<size_t> FirstSectionCsvCannotHold(const TSerie& serie);

// Reads a table into the document. The header row must name "Nombre" and
// "Tipo"; a number column is known by its field name and its unit, any unit
// either system gives that quantity ("a (mm)", "A (cm2)", "A (cm²)",
// "p (kg/m)"), in any order; other columns are ignored. A row takes each
// term and the centroid from its column when the cell is there and not
// empty, and computes the missing ones from the dimensions with the series
// material, as the section page does. The separator is "," or ";",
// whichever the header reads with; cells may be quoted or not. A file may
// use a decimal comma (quoted where "," separates), then in every number of
// the file: spreadsheets in a Spanish locale write either form. UTF-8, with
// or without a byte-order mark; a cell that is not UTF-8 is read as
// Windows-1252 (which Latin-1 text is too). A number is read as the exact
// decimal it writes, its point moved for the unit and rounded once.
// kFailed: 11021, no such header (or one naming a column twice, or a known
// column in an unknown unit). Rows that cannot be read (a type that is no
// code 0..13 or type name, a cell that is no number, a dimension the type
// uses without a value, more cells than the header, a row cut short at the
// end of the file) are skipped and named, each line with its reason, in one
// note 11039 ("línea 7: «b (cm)» no es un número"); the outcome is then
// kDamaged: an open keeps the other rows, an import appends nothing. A series
// that had no sections takes the type of the first row.
ReadOutcome ParseCsvFile(std::string_view bytes, SeriesDocument& doc, ReadPurpose purpose,
                         const std::string& fileName, FileReport& report);

// Reads the file whole (11030 when it cannot be read, 11033 when larger than
// kMaxCsvBytes) and parses it.
ReadOutcome ReadCsvFile(SeriesDocument& doc, const std::string& fileName, ReadPurpose purpose,
                        FileReport& report);

// Saves the series; a failure notes 11031 and returns false, leaving any
// previous file as it was. A series with a section of a type a table cannot
// name is not written: 11031 names the section and its code. Refusing keeps
// the writer and the reader in agreement (every row written reads back) and
// loses nothing: the series stays as it is, in memory and in its own file.
bool WriteCsvFile(const SeriesDocument& doc, const std::string& fileName, FileReport& report, UnitSystem units,
                  CsvDialect dialect = CsvDialect::kComma, const ExtraColumnChoice* extra = nullptr);

}  // namespace zq
