// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <string>

#include "gui/series_services.h"

namespace zq {

class ZenquilApp;

// The services the desktop program gives its series windows: the section
// and properties sheets of pages/ and the printing commands of print/.
std::unique_ptr<SeriesServices> MakeProgramServices();

// The program as main builds it: the application object with the program's
// services, which it owns. Not started yet.
std::unique_ptr<ZenquilApp> BuildZenquilApp(std::string commandLineFile);

}  // namespace zq
