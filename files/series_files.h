#pragma once
#include <string>

#include "model/series_document.h"

// The three entry points through which a series is opened, merged and saved:
// the format follows the file name's extension (".txt" text, ".prf" PRF,
// ".mtp" MTP, anything else the native format) and the document flags change
// only after success.
namespace zq {

// Opens a file into the document. On success SinTitulo and Modificada are
// cleared. A damaged file keeps what was read, is reported, and leaves the
// document untitled and modified so that a later Save asks for a name.
bool ReadSeriesFile(SeriesDocument& doc, const std::string& fileName);

// Merges a file into the document; on success Modificada is set.
bool ImportSeriesFile(SeriesDocument& doc, const std::string& fileName);

// Saves the document under fileName; on success both flags are cleared.
bool WriteSeriesFile(SeriesDocument& doc, const std::string& fileName);

}  // namespace zq
