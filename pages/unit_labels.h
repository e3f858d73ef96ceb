// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/unit_system.h"

class QWidget;

namespace zq {

// Rewrites the units in parentheses of every label under a page or dialog
// built in the classic units ("a (cm):" becomes "a (mm):"), widening a label
// to the left where its new text is longer; nothing for the classic system.
void RelabelUnits(QWidget* root, UnitSystem system);

}  // namespace zq
