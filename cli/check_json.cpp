// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/check_json.h"

#include <cstdio>

#include "model/material.h"
#include "platform/c_numbers.h"
#include "platform/cp1252.h"
#include "resources/string_table.h"

namespace zq::cli {
namespace {

using design::CheckResult;
using design::Classification;
using design::PartRow;

constexpr const char* kActionKeys[] = {"compresion", "flexion_y", "flexion_z"};

void NumberOrNull(JsonWriter& json, const char* key, const std::optional<double>& v) {
  json.Key(key);
  if (v) {
    json.Number(*v);
  } else {
    json.Null();
  }
}

const char* RuleKey(design::PartRule rule) {
  switch (rule) {
    case design::PartRule::kInternal:
      return "interior";
    case design::PartRule::kOutstand:
      return "voladizo";
    case design::PartRule::kAngle:
      return "angular";
    case design::PartRule::kTube:
      return "tubo";
  }
  return "";
}

void WriteParts(JsonWriter& json, const Classification& k) {
  json.BeginArray();
  for (int i = 0; i < k.count; ++i) {
    const PartRow& p = k.parts[i];
    json.BeginObject();
    json.Key("parte");
    json.Cp1252String(StringById(p.nameId));
    json.Key("regla");
    json.String(RuleKey(p.rule));
    json.Key("c");
    json.Number(p.c);
    json.Key("t");
    json.Number(p.t);
    json.Key("c_t");
    json.Number(p.ratio);
    json.Key("psi");
    json.Number(p.psi);
    json.Key("alfa");
    json.Number(p.alpha);
    json.Key("limites");
    json.BeginArray();
    for (const auto& l : p.limit) {
      if (l) {
        json.Number(*l);
      } else {
        json.Null();
      }
    }
    json.EndArray();
    json.Key("clase");
    json.Integer(p.clase);
    json.Key("rho");
    json.Number(p.rho);
    json.Key("gobierna");
    json.Bool(i == k.governing);
    json.EndObject();
  }
  json.EndArray();
}

std::string Text(int id) { return Cp1252ToUtf8(StringById(id)); }

}  // namespace

std::optional<design::CheckOptions> CheckOptionsArgument(const Arguments& parsed, std::string* error) {
  design::CheckOptions o;
  const std::pair<const char*, double*> values[] = {{"--gamma-m0", &o.gammaM0}, {"--eta", &o.eta}};
  for (const auto& [option, field] : values) {
    const auto text = parsed.Value(option);
    if (!text) continue;
    const auto value = NumberArgument(*text);
    if (!value || !(*value > 0) || *value > 10) {
      *error = std::string(option) + " must be a number above 0, not \"" + *text + "\"";
      return std::nullopt;
    }
    *field = *value;
  }
  if (parsed.Has("--cte")) {
    if (parsed.Value("--gamma-m0")) {
      *error = "--cte sets gammaM0 = 1.05: give --gamma-m0 or --cte, not both";
      return std::nullopt;
    }
    o.norma = design::DesignCode::kCteDbSeA;
  }
  return o;
}

void WriteComprobacion(JsonWriter& json, const CheckResult& r) {
  json.Key("comprobacion");
  json.BeginObject();
  NumberOrNull(json, "fy", r.fy ? std::optional<double>(r.fyStored) : std::nullopt);
  NumberOrNull(json, "epsilon", r.fy ? std::optional<double>(r.epsilon) : std::nullopt);
  json.Key("gammaM0");
  json.Number(r.gammaM0);
  json.Key("eta");
  json.Number(r.eta);
  json.Key("clase");
  json.BeginObject();
  for (int a = 0; a < design::kActionCount; ++a) {
    json.Key(kActionKeys[a]);
    if (r.clase[a].clase) {
      json.Integer(*r.clase[a].clase);
    } else {
      json.Null();
    }
  }
  json.EndObject();
  NumberOrNull(json, r.nIsClass4 ? "Nc_Rd" : "Npl_Rd", r.N_Rd);
  NumberOrNull(json, "Mc_Rd_y", r.Mc_Rd_y);
  NumberOrNull(json, "Mc_Rd_z", r.Mc_Rd_z);
  NumberOrNull(json, "Vpl_Rd_z", r.Vpl_Rd_z);
  NumberOrNull(json, "Vpl_Rd_y", r.Vpl_Rd_y);
  NumberOrNull(json, "Av_z", r.Av_z);
  NumberOrNull(json, "Av_y", r.Av_y);
  json.Key("abolladura_cortante");
  json.Bool(r.abolladuraCortante);
  NumberOrNull(json, "Aeff", r.Aeff);
  NumberOrNull(json, "Weff_y", r.Weff_y);
  json.Key("partes");
  json.BeginObject();
  for (int a = 0; a < design::kActionCount; ++a) {
    json.Key(kActionKeys[a]);
    WriteParts(json, r.clase[a]);
  }
  json.EndObject();
  // Why something is not given: the section, the material or class 4.
  json.Key("notas");
  json.BeginArray();
  if (r.reasonId) json.Cp1252String(StringById(r.reasonId));
  for (int a = 0; a < design::kActionCount && !r.reasonId; ++a)
    if (r.clase[a].reasonId) {
      json.Cp1252String(StringById(r.clase[a].reasonId));
      break;
    }
  for (int a = 0; a < design::kActionCount; ++a)
    if (r.class4NotComputed[a])
      json.Cp1252String(StringById(design::kActionNameIds[a]) + ": " + StringById(design::kClass4NotComputedId));
  json.EndArray();
  json.EndObject();
}

void PrintComprobacion(const CheckResult& r, UnitSystem units) {
  // Classic units: kp/cm2, t, t*m; Eurocode units: N/mm2, kN, kN*m.
  const std::string forceLabel = Cp1252ToUtf8(UnitFor(Quantity::kForce, units).label);
  const std::string momentLabel = Cp1252ToUtf8(UnitFor(Quantity::kMoment, units).label);
  const char* force = forceLabel.c_str();
  const char* moment = momentLabel.c_str();
  const double perTonne = UnitFor(Quantity::kForce, units).shownPerStored;
  auto F = [&](double t) { return t * perTonne; };
  if (r.reasonId) {
    std::printf("%s\n", Text(r.reasonId).c_str());
    return;
  }
  const ShownUnit stress = UnitFor(Quantity::kStress, units);
  std::printf("fy (%s): %s\n", Cp1252ToUtf8(stress.label).c_str(),
              FormatG(units == UnitSystem::kEurocode ? *r.fy : r.fyStored * stress.shownPerStored).c_str());
  if (r.strength.reduced) std::printf("  EN 1993-1-1 Tabla 3.1: t > 40 mm\n");
  std::printf("epsilon: %s\ngammaM0: %s\neta: %s\n", FormatG(r.epsilon).c_str(), FormatG(r.gammaM0).c_str(),
              FormatG(r.eta).c_str());
  for (int a = 0; a < design::kActionCount; ++a) {
    const Classification& k = r.clase[a];
    std::string line = Text(design::kActionNameIds[a]) + ": ";
    if (!k.clase) {
      line += "-";
      if (k.reasonId) line += " (" + Text(k.reasonId) + ")";
    } else {
      line += "clase " + std::to_string(*k.clase);
      if (k.governing >= 0) {
        const PartRow& p = k.parts[k.governing];
        line += ", " + Text(p.nameId) + " c/t " + FormatG(p.ratio) + " (";
        for (int i = 0; i < 3; ++i) {
          if (i) line += " / ";
          line += p.limit[i] ? FormatG(*p.limit[i]) : std::string("-");
        }
        line += ")";
      } else if (k.reasonId) {
        line += " (" + Text(k.reasonId) + ")";
      }
    }
    std::printf("%s\n", line.c_str());
  }
  auto Print = [&](const char* label, const char* unit, const std::optional<double>& v, double factor,
                   bool class4) {
    std::string line = std::string(label) + " (" + unit + "):";
    if (v)
      line += " " + FormatG(*v * factor);
    else if (class4)
      line += " " + Text(design::kClass4NotComputedId);
    std::printf("%s\n", line.c_str());
  };
  Print(r.nIsClass4 ? "Nc,Rd" : "Npl,Rd", force, r.N_Rd ? std::optional<double>(F(*r.N_Rd)) : std::nullopt, 1,
        r.class4NotComputed[0]);
  Print("Mc,Rd,y", moment, r.Mc_Rd_y ? std::optional<double>(F(*r.Mc_Rd_y)) : std::nullopt, 1,
        r.class4NotComputed[1]);
  Print("Mc,Rd,z", moment, r.Mc_Rd_z ? std::optional<double>(F(*r.Mc_Rd_z)) : std::nullopt, 1,
        r.class4NotComputed[2]);
  Print("Vpl,Rd,z", force, r.Vpl_Rd_z ? std::optional<double>(F(*r.Vpl_Rd_z)) : std::nullopt, 1, false);
  Print("Vpl,Rd,y", force, r.Vpl_Rd_y ? std::optional<double>(F(*r.Vpl_Rd_y)) : std::nullopt, 1, false);
  Print("Av,z EN 1993-1-1 6.2.6(3)", "cm\u00B2", r.Av_z, 1e4, false);
  Print("Av,y EN 1993-1-1 6.2.6(3)", "cm\u00B2", r.Av_y, 1e4, false);
  if (r.Aeff) Print("Aeff", "cm\u00B2", r.Aeff, 1e4, false);
  if (r.Weff_y) Print("Weff,y", "cm\u00B3", r.Weff_y, 1e6, false);
  std::printf("abolladura por cortante (6.2.6(6)): %s", r.abolladuraCortante ? "s\u00ED" : "no");
  if (r.hw_tw)
    std::printf(" (hw/tw %s %s 72 epsilon/eta = %s)", FormatG(*r.hw_tw).c_str(), r.abolladuraCortante ? ">" : "<=",
                FormatG(r.hw_tw_limit).c_str());
  std::printf("\n");
}

}  // namespace zq::cli
