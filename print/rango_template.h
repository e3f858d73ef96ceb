// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "resources/dialog_templates.h"

namespace zq {

// Control ids of the range dialog.
inline constexpr int kRangoLabelFirst = 350;
inline constexpr int kRangoEditFirst = 351;
inline constexpr int kRangoLabelLast = 352;
inline constexpr int kRangoEditLast = 353;

// The range dialog "RANGO": two numbered edits in a group box.
const DialogTemplate& RangoTemplate();

}  // namespace zq
