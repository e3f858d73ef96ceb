// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>

#include "gui/command_ids.h"

// The program's own pictures, drawn in code: the toolbar buttons (by command
// id), the main window icon and the series window icon.
namespace zq {

// The button picture of a toolbar command; a null icon for other ids.
QIcon CommandIcon(CommandId id);
// Icon 1001: the main window.
QIcon ProgramIcon();
// Icon 1002: a series window.
QIcon SeriesWindowIcon();

}  // namespace zq
