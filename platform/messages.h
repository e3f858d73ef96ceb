// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/message_ids.h"

// Every user message of the system goes through MessageById: the text comes
// from the string table, the installed presenter shows it (a message box in
// the desktop program, standard error in the command-line tool, a recorder in
// the tests) and answers which button was pressed.
namespace zq {

// Message-box flags in use.
enum MessageFlags : unsigned {
  kMbOk = 0x00,
  kMbYesNoCancel = 0x03,
  kMbYesNo = 0x04,
  kMbIconStop = 0x10,
  kMbIconQuestion = 0x20,
  kMbIconExclamation = 0x30,
  kFlagsFileError = 48,     // exclamation, OK
  kFlagsStop = 16,          // stop, OK
  kFlagsSaveQuestion = 35,  // question; Yes, No, Cancel
  kFlagsYesNoQuestion = 36  // question; Yes, No
};

// Buttons a message box answers with.
enum MessageAnswer : int { kIdOk = 1, kIdCancel = 2, kIdYes = 6, kIdNo = 7 };

// One message as shown: its id (the string id of its text), the argument
// (UTF-8), the final text (UTF-8, with the argument in place of "%s") and the
// flags.
struct Message {
  MessageId id{};
  std::string argument;
  std::string text;
  unsigned flags = 0;
};

using MessagePresenter = std::function<int(const Message&)>;

// Installs a presenter and returns the one it replaces. The default writes
// the text on standard error and answers the first button (OK or Yes).
MessagePresenter SetMessagePresenter(MessagePresenter presenter);

// The string id's text (at most 255 characters) with the argument in place of
// its "%s" (the result cut to 511 characters), handed to the presenter.
// The argument is UTF-8, as file names are on this platform.
int MessageById(MessageId id, std::string_view argument = {}, unsigned flags = kFlagsFileError);

// The formatted UTF-8 text alone, for callers that need it (window captions,
// lines on standard error); any string id with its "%s" filled.
std::string FormatMessageText(int id, std::string_view argument = {});
inline std::string FormatMessageText(MessageId id, std::string_view argument = {}) {
  return FormatMessageText(Number(id), argument);
}

}  // namespace zq
