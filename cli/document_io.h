#pragma once
#include <string>

#include "model/series_document.h"

// How the commands that work on a series open and save it: as the program's
// Open and Save As do.
namespace zq::cli {

// A new document titled with the name, the file read by its extension, the
// series name stamped into the sections. False when it did not open (the
// message has been shown).
bool OpenDocument(SeriesDocument& doc, const std::string& fileName);

// The new name becomes the title and is stamped into every section, then the
// file is written in the format of its extension. False when it failed.
bool SaveDocumentAs(SeriesDocument& doc, const std::string& fileName);

}  // namespace zq::cli
