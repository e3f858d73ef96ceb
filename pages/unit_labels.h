// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/unit_system.h"

class QWidget;

namespace zq {

// Gives every label under a page or dialog that names a shown number (a
// section or material field, a property: "a (cm):" in the dialog resource)
// that number's label built from its quantity in the system ("a (mm):"),
// widening a label to the left where its new text is longer; nothing for the
// classic system, in which the resources are written.
void RelabelUnits(QWidget* root, UnitSystem system);

}  // namespace zq
