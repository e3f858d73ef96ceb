// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "design/cross_section_check.h"
#include "model/unit_system.h"
#include "platform/decimal_mark.h"

// The check as the page and the ficha show it (Windows-1252): one line per
// action with its class and governing part, and the resistances as labelled
// values in stored units for the caller to show in its units. The texts take
// the decimal mark of the screen and the reports; the command line keeps
// the point.
namespace zq::design {

// "clase 3: Alma c/t = 79.17 (66.56 / 76.73 / 114.6)", or "-" and why.
std::string ClassText(const Classification& k, DecimalMark mark = DecimalMark::kPoint);

// A part row's limits as "66.56 / 76.73 / 114.6" ("-" where none).
std::string LimitsText(const PartRow& p, DecimalMark mark = DecimalMark::kPoint);

enum class ResultKind { kForce, kMoment, kArea, kModulus };

struct ResultLine {
  std::string label;            // "Npl,Rd", "Mc,Rd,y", "Av,z (6.2.6(3))"...
  ResultKind kind;
  std::optional<double> value;  // stored units (t, t*m, m2, m3)
  bool class4NotComputed = false;
};

// Npl,Rd (or Nc,Rd), Mc,Rd,y, Mc,Rd,z, Vpl,Rd,z, Vpl,Rd,y, Av,z, Av,y, and
// Aeff and Weff,y where computed.
std::vector<ResultLine> ResultLines(const CheckResult& r);

// A result in a unit system's units, and the unit's label (Windows-1252):
// forces t or kN, moments t·m or kN·m, areas cm², moduli cm³.
double ShownResult(ResultKind kind, double stored, UnitSystem units);
std::string ResultUnit(ResultKind kind, UnitSystem units);
// fy in kp/cm² or N/mm², and its unit.
double ShownStrength(const CheckResult& r, UnitSystem units);
std::string StrengthUnit(UnitSystem units);
// "Npl,Rd (kN): 1234" or "Mc,Rd,z (kN·m): resistencia de clase 4 no calculada".
std::string ResultLineText(const ResultLine& line, UnitSystem units, DecimalMark mark = DecimalMark::kPoint);

// "sí (hw/tw = 79.17 > 55.46)" or "no ..." for 6.2.6(6).
std::string ShearBucklingText(const CheckResult& r, DecimalMark mark = DecimalMark::kPoint);

}  // namespace zq::design
