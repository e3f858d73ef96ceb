// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/messages.h"

// Messages go nowhere while fuzzing: every question is answered with its
// first button, as the recorder of the tests does.
namespace zq::fuzz {

inline void SilenceMessages() {
  static const bool once = [] {
    SetMessagePresenter([](const Message& m) {
      const unsigned buttons = m.flags & 0x0F;
      return (buttons == kMbYesNo || buttons == kMbYesNoCancel) ? int(kIdYes) : int(kIdOk);
    });
    return true;
  }();
  (void)once;
}

}  // namespace zq::fuzz
