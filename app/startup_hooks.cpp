#include "app/startup_hooks.h"

#include "pages/page_hooks.h"
#include "print/print_hooks.h"

namespace zq {

// The sheets (section and series properties) and the printing commands
// (page set-up, print, preview and the printer check) of the series window.
void InstallStartupHooks() {
  InstallPageHooks();
  InstallPrintHooks();
}

}  // namespace zq
