// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "model/serie.h"
#include "model/unit_system.h"
#include "platform/decimal_mark.h"

class QWidget;

// The series properties sheet: "Seccion", "Material" and "Estadísticas" on
// working copies of the series type, flag and material.
namespace zq {

// Runs the sheet captioned with the series name (Windows-1252). On OK the
// working values replace the series' and Modificada is set; true then.
// Cancel changes nothing. Also the review of a series read from a legacy
// file (SeriesDocument::Review).
bool RunSerieProperties(QWidget* parent, TSerie& serie, const std::string& serieName, UnitSystem units,
                        DecimalMark mark = DecimalMark::kPoint);

}  // namespace zq
