#pragma once
#include <string>

#include "model/series_document.h"

// The three entry points through which a series is opened, merged and saved:
// the format follows the file name's extension (".txt" text, ".prf" PRF,
// ".mtp" MTP, anything else the native format) and the document flags change
// only after success.
namespace zq {

enum class SeriesFormat { kNative, kText, kPrf, kMtp };

// The format a name chooses: the text from the last "." of the whole name
// (directories included), lower-cased, is ".txt", ".prf" or ".mtp"; anything
// else, or no ".", is native.
SeriesFormat SeriesFormatOf(const std::string& fileName);

// Opens a file into the document. On success SinTitulo and Modificada are
// cleared (an MTP file keeps SinTitulo: its caption is no file name). A
// damaged file keeps what was read, is reported, and leaves the document
// untitled and modified so that a later Save asks for a name; it still
// returns true so the window opens with what was read.
bool ReadSeriesFile(SeriesDocument& doc, const std::string& fileName);

// Merges a file into the document; on success Modificada is set. A damaged
// file merges nothing and returns false.
bool ImportSeriesFile(SeriesDocument& doc, const std::string& fileName);

// Saves the document under fileName; on success both flags are cleared. A
// failed save leaves the previous file as it was and the flags as they were.
bool WriteSeriesFile(SeriesDocument& doc, const std::string& fileName);

// The name Save As proposes (no directory): the series name with the default
// extension, or, for a caption that is not a file name (an MTP title), the
// caption with "/" and "\" made "_" and the default extension.
std::string ProposedSaveName(const SeriesDocument& doc);

}  // namespace zq
