// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keyboard's lock state: bit 0 Caps Lock, bit 1 Num Lock, bit 2 Scroll
// Lock; 0 where it cannot be read.
namespace zq {
unsigned ReadKeyboardLocks();
}
