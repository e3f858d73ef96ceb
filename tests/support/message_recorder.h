// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <deque>
#include <ostream>
#include <vector>

#include "platform/messages.h"

namespace zq {
// Failed expectations show a message by its number.
inline void PrintTo(MessageId id, std::ostream* os) { *os << Number(id); }
}  // namespace zq

// Records every message shown while it lives and answers with queued buttons
// (OK, or Yes for questions, when none is queued).
namespace zq::test {

class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  void QueueAnswer(int answer) { answers_.push_back(answer); }
  const std::vector<Message>& Messages() const { return messages_; }
  void Clear() { messages_.clear(); }

 private:
  std::vector<Message> messages_;
  std::deque<int> answers_;
  MessagePresenter previous_;
};

}  // namespace zq::test
