// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/message_recorder.h"

namespace zq::test {

MessageRecorder::MessageRecorder() {
  previous_ = SetMessagePresenter([this](const Message& m) {
    messages_.push_back(m);
    if (!answers_.empty()) {
      const int a = answers_.front();
      answers_.pop_front();
      return a;
    }
    const unsigned buttons = m.flags & 0x0F;
    return (buttons == kMbYesNo || buttons == kMbYesNoCancel) ? int(kIdYes) : int(kIdOk);
  });
}

MessageRecorder::~MessageRecorder() { SetMessagePresenter(previous_); }

}  // namespace zq::test
