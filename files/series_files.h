// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "design/extra_columns.h"
#include "files/csv_dialect.h"
#include "files/file_report.h"
#include "model/series_document.h"
#include "model/unit_system.h"

// The document's file operations: open, import, save, save as and
// recalculate, each doing the whole sequence (the name, the read or write in
// the format the name's extension chooses, the series name stamped into the
// sections, the flags) and saying how it went. The desktop program and the
// command-line tool call these and nothing below them. These are the one
// place that shows what the readers and writers report (MessageById);
// what they ask, the caller answers through FileQuestions.
namespace zq {

enum class SeriesFormat { kNative, kText, kPrf, kMtp, kCsv };

// How a save went: kFailed has shown its message (11031) and left the file on
// disk as it was and the flags as they were; kCancelled was refused by the
// caller's answer before anything was written or changed.
enum class WriteOutcome { kOk, kFailed, kCancelled };

// One thing of the series a format cannot keep, so that a new open of the
// saved file gives something else (kept_types.h computes them per format).
// A later kind (a section datum a format lacks) is one more enumerator, one
// more rule per format in kept_types.cpp and one more item text.
enum class LostKind {
  kMaterial,      // name: the material's name (the material comes back otherwise)
  kSeriesType,    // the series' own type
  kSeriesFlag,    // the automatic calculation flag
  kSectionTypes,  // count: sections that come back with another type
  kRadii,         // count: sections whose radii come back as 0 (sharp corners)
  kSlopes,        // count: sections whose flange slopes come back as 0 (parallel flanges)
};
struct LostItem {
  LostKind kind{};
  size_t count = 0;
  std::string name;  // Windows-1252, where the item has one
};
using SeriesLoss = std::vector<LostItem>;

// The caller's answers to what a document operation asks, given with each
// call (the command-line tool and the desktop program answer differently).
// An empty member is answered without asking: the values read stay, and a
// save writes.
struct FileQuestions {
  // While a legacy file is opened: its type, flag and material to review.
  ReviewProperties reviewProperties;
  // Before a save into a format that cannot hold all of the series: true to
  // write it anyway.
  std::function<bool(const SeriesLoss&)> writeLosing;
};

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
// A legacy file's properties go to questions.reviewProperties while it is
// read, after the messages noted up to then have been shown.
ReadOutcome OpenSeries(SeriesDocument& doc, const std::string& fileName, const FileQuestions& questions = {});

// Merges a file into the document; on kOk Modificada is set and the series
// name is stamped into the sections. A damaged file (kDamaged) or one that
// cannot be read or held in memory (kFailed) leaves the document as it was.
ReadOutcome ImportSeries(SeriesDocument& doc, const std::string& fileName);

// Saves the document under its own file name; on kOk SinTitulo is cleared,
// and Modificada too unless the format could not hold all of the series (the
// document then still holds more than its file).
// units: the units of a CSV file's numbers (the other formats have their own).
// When the format cannot hold all of the series, questions.writeLosing is
// asked first; its No gives kCancelled with nothing written or changed.
// A table (".csv") is written in csvDialect, with the check columns of
// csvExtra after its own (FormatCsvFile).
WriteOutcome SaveSeries(SeriesDocument& doc, UnitSystem units = UnitSystem::kClassic,
                        const FileQuestions& questions = {}, CsvDialect csvDialect = CsvDialect::kComma,
                        const ExtraColumnChoice* csvExtra = nullptr);

// Save As: the document takes the new name (title and caption), its series
// name is stamped into every section so that the file holds it, and the
// document is saved in the format of the new name. Asks as SaveSeries, before
// the document takes the name.
WriteOutcome SaveSeriesAs(SeriesDocument& doc, const std::string& fileName,
                          UnitSystem units = UnitSystem::kClassic, const FileQuestions& questions = {},
                          CsvDialect csvDialect = CsvDialect::kComma, const ExtraColumnChoice* csvExtra = nullptr);

// Recomputes every section from its dimensions with the series material (no
// question asked here: the window asks first); the series is marked modified
// when a stored value changed. The records it replaced go to replaced (for
// undo); true when anything changed.
bool RecalculateSeries(SeriesDocument& doc, std::vector<ReplacedSection>* replaced = nullptr);

// The name Save As proposes (no directory): the series name with the default
// extension, or, for a caption that is not a file name (an MTP title), the
// caption with "/" and "\" made "_" and the default extension.
std::string ProposedSaveName(const SeriesDocument& doc);

}  // namespace zq
