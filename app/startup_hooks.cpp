#include "app/startup_hooks.h"

#include "print/print_hooks.h"

namespace zq {

// Each part that supplies series-window operations adds its install call
// here (pages: section and properties sheets; print: page set-up, print,
// preview and the printer check).
void InstallStartupHooks() { InstallPrintHooks(); }

}  // namespace zq
