// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

// Shows the wait cursor for the life of the guard; the desktop program
// installs what "show" means, elsewhere it does nothing. Guards nest.
namespace zq {

class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

  static void SetHooks(std::function<void()> begin, std::function<void()> end);
};

}  // namespace zq
