// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/calc_command.h"

#include <cstdio>
#include <string>

#include "cli/arguments.h"
#include "cli/check_json.h"
#include "cli/json_writer.h"
#include "cli/record_json.h"
#include "design/cross_section_check.h"
#include "model/accuracy_notes.h"
#include "model/material.h"
#include "model/seccion.h"
#include "model/section_properties.h"
#include "model/shown_fields.h"
#include "platform/c_numbers.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "resources/string_table.h"

namespace zq::cli {
namespace {

constexpr std::string_view kUsage =
    "zenquil-cli calc --type N --dims a,b,c,d,e,f,g,h [--pe PE] [--centroid YG,ZG]\n"
    "      [--units clasicas|eurocodigo] [--json]\n"
    "      [--check [--steel S235|S275|S355|S460] [--gamma-m0 X] [--eta X] [--cte]]\n"
    "      dimensions and centroid in cm, PE in kp/m\u00B3 (default 7850); --units: the output's units;\n"
    "      the radii are dimensions: e of I, T and U, e and f of L and box, f of the double types;\n"
    "      --check: the EN 1993-1-1 check, in the default material A42 unless --steel";

// Specific weight of the default material, kp/m3.
constexpr double kDefaultPe = 7850;
// kp/m3 -> t/m3
constexpr double kFactorSpecificWeight = 0.001;

// A steel of an EN 10025-2 grade: the default material's constants with
// the grade's name and fy (t <= 40 mm) as fk.
TMaterial SteelGradeMaterial(const std::string& name) {
  TMaterial m = DefaultMaterial();
  m.SetNombre(name);
  const int grade = design::GradeOf(m);
  m.fk = grade / design::kNmm2PerTm2;
  return m;
}

// The ten terms as the section page labels and shows them, in its order.
void PrintTerms(const TSeccion& s, UnitSystem units) {
  double TSeccion::*const terms[] = {&TSeccion::A,  &TSeccion::Avy, &TSeccion::Avz, &TSeccion::It,
                                     &TSeccion::Iy, &TSeccion::Iz,  &TSeccion::Wt,  &TSeccion::Wy,
                                     &TSeccion::Wz, &TSeccion::p};
  for (double TSeccion::*term : terms) {
    const ShownField& f = *FindShownField(term);
    const std::string label = FieldLabel(f, units) + ":";
    // Stored / stored-per-shown, as this output has always divided.
    const double shown = s.*term / UnitFor(f.quantity, units).storedPerShown;
    std::printf("%s %s\n", Cp1252ToUtf8(label).c_str(), FormatG(shown).c_str());
  }
}

// The properties after the terms, with the labels of the properties page;
// a value the section does not have is left empty.
void PrintProperties(const TSeccion& s, UnitSystem units) {
  const auto properties = ComputeSectionProperties(s);
  for (int i = 0; i < kPropertyCount; ++i) {
    const PropertyField& field = PropertyFields()[i];
    const std::string label = Cp1252ToUtf8(PropertyLabel(field, units)) + ":";
    const auto value = properties ? PropertyValue(*properties, i) : std::nullopt;
    if (value) {
      std::printf("%s %s\n", label.c_str(),
                  FormatG(ShownPropertyValue(*value, field.quantity, units)).c_str());
    } else {
      std::printf("%s\n", label.c_str());
    }
  }
}

int RunCalc(std::span<const std::string> args) {
  std::string error;
  const auto parsed =
      Arguments::Parse(args, {"--type", "--dims", "--pe", "--centroid", "--units", "--steel", "--gamma-m0", "--eta"},
                       {"--json", "--check", "--cte"}, &error);
  if (!parsed) return UsageError(kUsage, error);
  const auto units = UnitsArgument(*parsed, &error);
  if (!units) return UsageError(kUsage, error);
  if (!parsed->Positional().empty())
    return UsageError(kUsage, "unexpected argument " + parsed->Positional().front());

  const bool check = parsed->Has("--check");
  if (!check && (parsed->Value("--steel") || parsed->Value("--gamma-m0") || parsed->Value("--eta") || parsed->Has("--cte")))
    return UsageError(kUsage, "--steel, --gamma-m0, --eta and --cte go with --check");
  const auto options = CheckOptionsArgument(*parsed, &error);
  if (!options) return UsageError(kUsage, error);
  TMaterial material = DefaultMaterial();
  if (const auto steel = parsed->Value("--steel")) {
    material = SteelGradeMaterial(*steel);
    if (design::GradeOf(material) == 0)
      return UsageError(kUsage, "--steel must be S235, S275, S355 or S460, not \"" + *steel + "\"");
  }

  const auto typeText = parsed->Value("--type");
  if (!typeText) return UsageError(kUsage, "--type is missing");
  const auto tipo = IntegerArgument(*typeText);
  if (!tipo || *tipo < 0 || *tipo >= kShapeTypeCount)
    return UsageError(kUsage, "--type must be a shape type code from 0 to 13, not \"" + *typeText + "\"");

  const auto dimsText = parsed->Value("--dims");
  if (!dimsText) return UsageError(kUsage, "--dims is missing");
  const auto dims = NumberListArgument(*dimsText, 8);
  if (!dims) return UsageError(kUsage, "malformed --dims \"" + *dimsText + "\"");

  double pe = kDefaultPe;
  if (const auto peText = parsed->Value("--pe")) {
    const auto value = NumberArgument(*peText);
    if (!value) return UsageError(kUsage, "malformed number \"" + *peText + "\" for --pe");
    pe = *value;
  }

  TSeccion s;
  s.Tipo = *tipo;
  double* fields[] = {&s.a, &s.b, &s.c, &s.d, &s.e, &s.f, &s.g, &s.h};
  for (size_t i = 0; i < dims->size(); ++i) *fields[i] = (*dims)[i] * kFactorLength;

  if (const auto centroidText = parsed->Value("--centroid")) {
    // A stored centroid, as Recalculate of a series finds it.
    const auto centroid = NumberListArgument(*centroidText, 2);
    if (!centroid || centroid->size() != 2)
      return UsageError(kUsage, "--centroid needs two numbers YG,ZG, not \"" + *centroidText + "\"");
    s.yG = (*centroid)[0] * kFactorLength;
    s.zG = (*centroid)[1] * kFactorLength;
  } else {
    // As the section page does it: centroid from (0, 0), then the terms.
    // The properties compute their own centroid either way.
    CalcularCentro(s);
  }
  CalcularTerminos(s, pe * kFactorSpecificWeight);

  if (parsed->Has("--json")) {
    JsonWriter json;
    json.BeginObject();
    WriteSeccionFields(json, s, /*withProperties=*/true);
    if (check) WriteComprobacion(json, design::CheckCrossSection(s, material, *options));
    json.EndObject();
    std::fputs(json.Text().c_str(), stdout);
  } else {
    PrintTerms(s, *units);
    PrintProperties(s, *units);
    if (check) PrintComprobacion(design::CheckCrossSection(s, material, *options), *units);
  }
  // Why the terms are 0, on standard error: a generic section has no formulas,
  // any other fails a condition of its shape. The result stays the system's.
  const int reason = s.Tipo == kGenerica
                         ? Number(StringId::kGenericHasNoFormulas)
                         : CondicionFormaStringId(CondicionDeTerminos(s, pe * kFactorSpecificWeight));
  if (reason != 0)
    std::fprintf(stderr, "%s\n",
                 FormatMessageText(MessageId::kTermsAreZero, FormatMessageText(reason)).c_str());
  // Two parts touching are still computed as two loose parts: said as the
  // section page says it, the output unchanged.
  if (IsTouchingPair(s)) std::fprintf(stderr, "%s\n", Cp1252ToUtf8(StringById(kNoteTouchingPair)).c_str());
  return kExitOk;
}

}  // namespace

const CliCommand kCalcCommand{"calc", kUsage, RunCalc};

}  // namespace zq::cli
