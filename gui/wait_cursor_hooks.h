// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes the core's WaitCursor show Qt's busy cursor.
namespace zq {
void InstallWaitCursorHooks();
}
