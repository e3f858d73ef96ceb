// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messages.h"

#include <cstdio>
#include <utility>

#include "platform/cp1252.h"
#include "resources/string_table.h"

namespace zq {
namespace {

int WriteToStandardError(const Message& message) {
  std::fprintf(stderr, "%s\n", message.text.c_str());
  const unsigned buttons = message.flags & 0x0F;
  return (buttons == kMbYesNo || buttons == kMbYesNoCancel) ? kIdYes : kIdOk;
}

MessagePresenter& Presenter() {
  static MessagePresenter presenter = WriteToStandardError;
  return presenter;
}

}  // namespace

MessagePresenter SetMessagePresenter(MessagePresenter presenter) {
  if (!presenter) presenter = WriteToStandardError;
  return std::exchange(Presenter(), std::move(presenter));
}

std::string FormatMessageText(int id, std::string_view argument) {
  std::string pattern = StringById(id);
  if (pattern.size() > 255) pattern.resize(255);
  std::string text = Cp1252ToUtf8(pattern);
  const auto at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, argument);
  return CutUtf8(std::move(text), 511);
}

int MessageById(MessageId id, std::string_view argument, unsigned flags) {
  Message message{id, std::string(argument), FormatMessageText(id, argument), flags};
  return Presenter()(message);
}

}  // namespace zq
