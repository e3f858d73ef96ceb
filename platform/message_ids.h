// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zq {

// The messages the program shows. A message's number is the id of its text
// in the string table, so the values never change.
enum class MessageId : int {
  kImpossibleRange = 10300,        // "Rango imposible."
  kSaveChanges = 11020,            // the series changed: save it?
  kUnknownFormat = 11021,          // a file of no format the program reads
  kOlderSeriesVersion = 11026,     // a series file older than this program reads
  kNewerSeriesVersion = 11027,     // a series file newer than this program
  kOlderMaterialsVersion = 11028,  // a materials library older than it reads
  kNewerMaterialsVersion = 11029,  // a materials library newer than it reads
  kCannotOpen = 11030,             // the file cannot be opened
  kCannotWrite = 11031,            // the file cannot be written
  kFileDamaged = 11032,            // the file is damaged
  kOutOfMemory = 11033,            // not memory enough to open the file
  kTypesLost = 11034,              // sections will lose their own type: continue?
  kCatalogueCannotOpen = 11035,    // the profile catalogue cannot be opened
  kCatalogueTooLarge = 11036,      // the profile catalogue is too large
  kNotACatalogue = 11037,          // the file is no profile catalogue
  kCatalogueRowsSkipped = 11038,   // wrong catalogue rows were left out
  kTableRowsSkipped = 11039,       // unreadable rows of a CSV table were left out
  kFormatLoses = 11040,            // a save would lose more than section types: continue?
  kTermsNotRecomputed = 11042,     // dimensions changed, terms not: compute them?
  kRecalculateAll = 15200,         // every section will be recalculated: continue?
  kCannotDraw = 15336,             // a section's dimensions describe no shape
  kTermsAreZero = 15380,           // why a section's terms are 0 (command line)
};

// The message's number (its string id).
constexpr int Number(MessageId id) { return static_cast<int>(id); }

}  // namespace zq
