// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/wait_cursor_hooks.h"

#include <QApplication>
#include <QCursor>

#include "platform/wait_cursor.h"

namespace zq {

void InstallWaitCursorHooks() {
  WaitCursor::SetHooks([] { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); },
                       [] { QApplication::restoreOverrideCursor(); });
}

}  // namespace zq
