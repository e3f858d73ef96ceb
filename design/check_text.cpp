// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/check_text.h"

#include "platform/c_numbers.h"

#include "resources/string_table.h"

namespace zq::design {
namespace {

// Four significant digits, in the C locale whatever the program's.
std::string Num(double v, DecimalMark mark) { return FormatG(v, 4, mark); }

}  // namespace

std::string LimitsText(const PartRow& p, DecimalMark mark) {
  std::string text;
  for (int i = 0; i < 3; ++i) {
    if (i) text += " / ";
    text += p.limit[i] ? Num(*p.limit[i], mark) : std::string("-");
  }
  return text;
}

std::string ClassText(const Classification& k, DecimalMark mark) {
  if (!k.clase) return k.reasonId ? "- (" + StringById(k.reasonId) + ")" : std::string("-");
  std::string text = StringById(StringId::kCheckClass) + " " + std::to_string(*k.clase);
  if (k.governing >= 0) {
    const PartRow& p = k.parts[k.governing];
    text += ": " + StringById(p.nameId) + " c/t = " + Num(p.ratio, mark) + " (" + LimitsText(p, mark) + ")";
  } else if (k.reasonId) {
    text += " (" + StringById(k.reasonId) + ")";
  }
  return text;
}

std::vector<ResultLine> ResultLines(const CheckResult& r) {
  std::vector<ResultLine> lines = {
      {r.nIsClass4 ? "Nc,Rd" : "Npl,Rd", ResultKind::kForce, r.N_Rd, r.class4NotComputed[0]},
      {"Mc,Rd,y", ResultKind::kMoment, r.Mc_Rd_y, r.class4NotComputed[1]},
      {"Mc,Rd,z", ResultKind::kMoment, r.Mc_Rd_z, r.class4NotComputed[2]},
      {"Vpl,Rd,z", ResultKind::kForce, r.Vpl_Rd_z, false},
      {"Vpl,Rd,y", ResultKind::kForce, r.Vpl_Rd_y, false},
      {"Av,z (6.2.6(3))", ResultKind::kArea, r.Av_z, false},
      {"Av,y (6.2.6(3))", ResultKind::kArea, r.Av_y, false},
  };
  if (r.Aeff) lines.push_back({"Aeff", ResultKind::kArea, r.Aeff, false});
  if (r.Weff_y) lines.push_back({"Weff,y", ResultKind::kModulus, r.Weff_y, false});
  return lines;
}

namespace {
Quantity QuantityOf(ResultKind kind) {
  switch (kind) {
    case ResultKind::kForce:
      return Quantity::kForce;
    case ResultKind::kMoment:
      return Quantity::kMoment;
    case ResultKind::kArea:
      return Quantity::kArea;
    case ResultKind::kModulus:
      return Quantity::kModulus;
  }
  return Quantity::kPlain;
}
}  // namespace

double ShownResult(ResultKind kind, double stored, UnitSystem units) {
  return stored * UnitFor(QuantityOf(kind), units).shownPerStored;
}

std::string ResultUnit(ResultKind kind, UnitSystem units) {
  return std::string(UnitFor(QuantityOf(kind), units).label);
}

double ShownStrength(const CheckResult& r, UnitSystem units) {
  return r.fyStored * UnitFor(Quantity::kStress, units).shownPerStored;
}

std::string StrengthUnit(UnitSystem units) { return std::string(UnitFor(Quantity::kStress, units).label); }

std::string ResultLineText(const ResultLine& line, UnitSystem units, DecimalMark mark) {
  std::string text = line.label + " (" + ResultUnit(line.kind, units) + "):";
  if (line.value) {
    text += " " + FormatG(ShownResult(line.kind, *line.value, units), 6, mark);
  } else if (line.class4NotComputed) {
    text += " " + StringById(kClass4NotComputedId);
  }
  return text;
}

std::string ShearBucklingText(const CheckResult& r, DecimalMark mark) {
  std::string text = r.abolladuraCortante ? "s\xED" : "no";
  if (r.hw_tw)
    text += " (hw/tw = " + Num(*r.hw_tw, mark) + (r.abolladuraCortante ? " > " : " <= ") + Num(r.hw_tw_limit, mark) + ")";
  return text;
}

}  // namespace zq::design
