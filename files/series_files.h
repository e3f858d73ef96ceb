// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "files/csv_dialect.h"
#include "files/read_outcome.h"
#include "model/series_document.h"
#include "model/unit_system.h"

// The document's file operations: open, import, save, save as and
// recalculate, each doing the whole sequence (the name, the read or write in
// the format the name's extension chooses, the series name stamped into the
// sections, the flags) and saying how it went. The desktop program and the
// command-line tool call these and nothing below them.
namespace zq {

enum class SeriesFormat { kNative, kText, kPrf, kMtp, kCsv };

// How a save went: kFailed has shown its message (11031) and left the file on
// disk as it was and the flags as they were.
enum class WriteOutcome { kOk, kFailed };

// The format a name chooses: the text from the last "." of the whole name
// (directories included), lower-cased, is ".txt", ".prf", ".mtp" or ".csv";
// anything else, or no ".", is native.
SeriesFormat SeriesFormatOf(const std::string& fileName);

// Opens a file into a new document: it takes the file name (title and
// caption), the file is read, and the series name is stamped into the
// sections.
// kOk: SinTitulo and Modificada cleared (an MTP file keeps SinTitulo: its
// caption is no file name).
// kDamaged: 11032 shown; what was read is kept, untitled and modified, so
// that a later Save asks for a name.
// kFailed: the message shown (11030, 11021, 11026...; 11033 for a file
// larger than memory); the document is not to be shown.
ReadOutcome OpenSeries(SeriesDocument& doc, const std::string& fileName);

// Merges a file into the document; on kOk Modificada is set and the series
// name is stamped into the sections. A damaged file (kDamaged) or one that
// cannot be read or held in memory (kFailed) leaves the document as it was.
ReadOutcome ImportSeries(SeriesDocument& doc, const std::string& fileName);

// Saves the document under its own file name; on kOk both flags are cleared.
// units: the units of a CSV file's numbers (the other formats have their own).
WriteOutcome SaveSeries(SeriesDocument& doc, UnitSystem units = UnitSystem::kClassic,
                        CsvDialect csvDialect = CsvDialect::kComma);

// Save As: the document takes the new name (title and caption), its series
// name is stamped into every section so that the file holds it, and the
// document is saved in the format of the new name.
// A table (".csv") is written in csvDialect.
WriteOutcome SaveSeriesAs(SeriesDocument& doc, const std::string& fileName,
                          UnitSystem units = UnitSystem::kClassic,
                          CsvDialect csvDialect = CsvDialect::kComma);

// Recomputes every section from its dimensions with the series material (no
// question asked here: the window asks first); the series is marked modified
// when a stored value changed. The records it replaced go to replaced (for
// undo); true when anything changed.
bool RecalculateSeries(SeriesDocument& doc, std::vector<ReplacedSeccion>* replaced = nullptr);

// The name Save As proposes (no directory): the series name with the default
// extension, or, for a caption that is not a file name (an MTP title), the
// caption with "/" and "\" made "_" and the default extension.
std::string ProposedSaveName(const SeriesDocument& doc);

}  // namespace zq
