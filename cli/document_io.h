// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "files/series_files.h"
#include "model/series_document.h"

// How the commands that rewrite a series open and save it: as the program's
// Open and Save As do.
namespace zq::cli {

// The tool's answers to what a document operation asks: a legacy file's
// properties stay as read, and a format that cannot hold all of the series
// is written all the same (SaveWithoutAsking also says what was left out).
FileQuestions CliQuestions();

// Opens fileName to be saved later as out. False when it did not open, or
// was damaged: what could be read is less than the file holds, so it is not
// saved (the messages have been shown).
bool OpenDocument(SeriesDocument& doc, const std::string& fileName, const std::string& out);

// Save As out in units (those of a CSV file's numbers), written without a
// question even where its format cannot hold all of the series; what it
// left out is then said on standard error.
WriteOutcome SaveWithoutAsking(SeriesDocument& doc, const std::string& out, UnitSystem units,
                               CsvDialect dialect = CsvDialect::kComma);

// Save As out, a CSV out in units and dialect; false when it failed (the
// message has been shown).
bool SaveDocumentAs(SeriesDocument& doc, const std::string& out, UnitSystem units = UnitSystem::kClassic,
                    CsvDialect dialect = CsvDialect::kComma);

}  // namespace zq::cli
