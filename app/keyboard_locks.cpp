// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keyboard_locks.h"

#include <QGuiApplication>

// The X headers define names such as KeyRelease: kept to this file.
#ifdef ZENQUIL_HAVE_XKB
#include <X11/XKBlib.h>
#endif

namespace zq {

unsigned ReadKeyboardLocks() {
#ifdef ZENQUIL_HAVE_XKB
  // The X keyboard extension numbers the indicators Caps, Num, Scroll by
  // default.
  if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
    if (Display* display = x11->display()) {
      unsigned state = 0;
      if (XkbGetIndicatorState(display, XkbUseCoreKbd, &state) == Success) return state & 7u;
    }
  }
#endif
  return 0;
}

}  // namespace zq
