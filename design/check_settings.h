// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "design/cross_section_check.h"

// The check's options in the settings file: section "Comprobación", keys
// "GammaM0" and "Eta" (decimal numbers with a point) and "Norma" (0
// Eurocódigo, 1 CTE DB SE-A). A missing or unreadable value is the default.
namespace zq::design {

inline constexpr const char* kSectionCheck = "Comprobaci\xF3n";  // Windows-1252
inline constexpr const char* kKeyGammaM0 = "GammaM0";
inline constexpr const char* kKeyEta = "Eta";
inline constexpr const char* kKeyNorma = "Norma";

CheckOptions LoadCheckOptions();
void SaveCheckOptions(const CheckOptions& options);

// Whether the values can be used: 0 < gammaM0 <= 10, 0 < eta <= 10.
bool ValidCheckOptions(const CheckOptions& options);

}  // namespace zq::design
