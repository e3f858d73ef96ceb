#pragma once

// Installs the section sheet and the series properties sheet as the series
// window's EditSection and Properties hooks (gui/series_hooks.h).
namespace zq {
void InstallPageHooks();
}
