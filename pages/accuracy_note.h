// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include "model/seccion.h"

class QLabel;

// The line under the terms of the section page that says where the formulas
// are far from the exact values (the hollow ellipse's torsion, thick walls)
// and warns of a double section whose parts touch.
namespace zq {

// The notes for the section, one per line; empty when none applies.
QString AccuracyNoteText(const TSeccion& s);
// Shows them in the label (hidden without notes).
void ShowAccuracyNote(QLabel* label, const TSeccion& s);

}  // namespace zq
