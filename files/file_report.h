// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/read_outcome.h"
#include "model/serie.h"
#include "platform/messages.h"

// What a reader or writer found, handed back to its caller instead of shown:
// the readers and writers show nothing, so that the command-line tool, the
// desktop program and the tests each decide how a message reaches the user.
namespace zq {

// One message as the user is to see it.
struct FileNote {
  MessageId id{};
  std::string argument;  // UTF-8
  unsigned flags = kFlagsFileError;
};

// How a read or a write went. outcome follows the reader's rules
// (read_outcome.h); a write is kOk or kFailed. notes are in the order they
// are to be shown; skippedLines are the line numbers of rows a table reader
// left out (also named in its note).
struct FileReport {
  ReadOutcome outcome = ReadOutcome::kOk;
  std::vector<FileNote> notes;
  std::vector<size_t> skippedLines;

  void Note(MessageId id, std::string_view argument = {}, unsigned flags = kFlagsFileError) {
    notes.push_back(FileNote{id, std::string(argument), flags});
  }
  // Notes the message and ends the read as refused.
  ReadOutcome Fail(MessageId id, std::string_view argument = {}, unsigned flags = kFlagsFileError) {
    Note(id, argument, flags);
    return outcome = ReadOutcome::kFailed;
  }
  // Notes 11032 for the file and ends the read as damaged.
  ReadOutcome Damaged(std::string_view fileName) {
    Note(MessageId::kFileDamaged, fileName);
    return outcome = ReadOutcome::kDamaged;
  }
  // Takes the notes of a read done on the way (a library a file refers to),
  // after this report's own; its outcome stays that read's alone.
  void TakeNotes(FileReport& other) {
    for (FileNote& note : other.notes) notes.push_back(std::move(note));
    other.notes.clear();
  }
  bool Ok() const { return outcome == ReadOutcome::kOk; }
};

// Shows the notes in their order (MessageById) and forgets them, so that a
// report shown in part while a read goes on never shows a note twice.
void PresentFileReport(FileReport& report);

// The review a reader asks for while it reads (a legacy file's type, flag and
// material, before its sections are decoded with that type). Empty: the
// values read stay.
using ReviewProperties = std::function<void(TSerie&)>;

}  // namespace zq
