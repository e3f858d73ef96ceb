// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_report.h"

namespace zq {

void PresentFileReport(FileReport& report) {
  // Moved out first: a presenter that reads further files cannot disturb it.
  const std::vector<FileNote> notes = std::move(report.notes);
  report.notes.clear();
  for (const FileNote& note : notes) MessageById(note.id, note.argument, note.flags);
}

}  // namespace zq
