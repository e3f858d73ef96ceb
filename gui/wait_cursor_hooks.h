#pragma once

// Makes the core's WaitCursor show Qt's busy cursor.
namespace zq {
void InstallWaitCursorHooks();
}
