#pragma once

// Installs the series window's sheets, dialogs and printing (SeriesWindowHooks)
// from the parts of the program that supply them.
namespace zq {
void InstallStartupHooks();
}
