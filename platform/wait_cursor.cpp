// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wait_cursor.h"

#include <utility>

namespace zq {
namespace {
std::function<void()>& BeginHook() {
  static std::function<void()> f;
  return f;
}
std::function<void()>& EndHook() {
  static std::function<void()> f;
  return f;
}
}  // namespace

WaitCursor::WaitCursor() {
  if (BeginHook()) BeginHook()();
}
WaitCursor::~WaitCursor() {
  if (EndHook()) EndHook()();
}

void WaitCursor::SetHooks(std::function<void()> begin, std::function<void()> end) {
  BeginHook() = std::move(begin);
  EndHook() = std::move(end);
}

}  // namespace zq
