// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/unit_system.h"

class QWidget;

namespace zq {

// Rewrites the units in parentheses of every label under a page or dialog
// built in the classic units ("a (cm):" becomes "a (mm):"); nothing for the
// classic system.
void RelabelUnits(QWidget* root, UnitSystem system);

}  // namespace zq
