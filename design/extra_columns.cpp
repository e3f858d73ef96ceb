// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/extra_columns.h"

#include <algorithm>
#include <cmath>

#include "model/section_properties.h"
#include "platform/c_numbers.h"
#include "platform/ini_file.h"
#include "platform/settings.h"
#include "resources/string_table.h"

namespace zq {
namespace {

// The resistances in the order of ResultLines: symbol, key, quantity.
struct ResistanceRow {
  const char* symbol;
  const char* key;
  Quantity quantity;
};
constexpr ResistanceRow kResistances[] = {
    {"Npl,Rd/Nc,Rd", "Npl_Rd", Quantity::kForce},  {"Mc,Rd,y", "Mc_Rd_y", Quantity::kMoment},
    {"Mc,Rd,z", "Mc_Rd_z", Quantity::kMoment},     {"Vpl,Rd,z", "Vpl_Rd_z", Quantity::kForce},
    {"Vpl,Rd,y", "Vpl_Rd_y", Quantity::kForce},    {"Av,z", "Av_z", Quantity::kArea},
    {"Av,y", "Av_y", Quantity::kArea},
};
constexpr int kResistanceCount = static_cast<int>(std::size(kResistances));
constexpr const char* kClassKeys[design::kActionCount] = {"Clase_compresion", "Clase_flexion_y",
                                                          "Clase_flexion_z"};
static_assert(kPropertyCount + design::kActionCount + kResistanceCount == kExtraColumnCount);

bool Valid(int column) { return column >= 0 && column < kExtraColumnCount; }

// A resistance of the check, or why there is none.
ExtraValue Resistance(const design::CheckResult& r, int index) {
  if (r.reasonId) return {std::nullopt, r.reasonId};
  const std::optional<double>* values[] = {&r.N_Rd, &r.Mc_Rd_y, &r.Mc_Rd_z, &r.Vpl_Rd_z,
                                           &r.Vpl_Rd_y, &r.Av_z, &r.Av_y};
  const std::optional<double>& value = *values[index];
  if (value) return {value, 0};
  // The bending and compression figures are missing for a class 4 part the
  // effective section does not cover, or where the class is not known.
  if (index <= 2) {
    if (r.class4NotComputed[index]) return {std::nullopt, design::kClass4NotComputedId};
    return {std::nullopt, r.clase[static_cast<size_t>(index)].reasonId};
  }
  return {};
}

int Decimals(Quantity quantity, UnitSystem units) {
  switch (quantity) {
    case Quantity::kLength: return units == UnitSystem::kEurocode ? 1 : 2;
    case Quantity::kAngle: return 2;
    // A tonne-force is about ten kilonewtons: one more decimal keeps the
    // small sections' figures alike in both systems.
    case Quantity::kForce:
    case Quantity::kMoment: return units == UnitSystem::kEurocode ? 2 : 3;
    case Quantity::kPlain: return 0;
    default: return 3;
  }
}

}  // namespace

const std::array<ExtraColumn, kExtraColumnCount>& ExtraColumns() {
  static const std::array<ExtraColumn, kExtraColumnCount> columns = [] {
    std::array<ExtraColumn, kExtraColumnCount> c{};
    int n = 0;
    for (int i = 0; i < kPropertyCount; ++i) {
      const PropertyField& f = PropertyFields()[static_cast<size_t>(i)];
      c[n++] = {f.key, ExtraColumnKind::kProperty, i, f.quantity};
    }
    for (int a = 0; a < design::kActionCount; ++a)
      c[n++] = {kClassKeys[a], ExtraColumnKind::kClass, a, Quantity::kPlain};
    for (int i = 0; i < kResistanceCount; ++i)
      c[n++] = {kResistances[i].key, ExtraColumnKind::kResistance, i, kResistances[i].quantity};
    return c;
  }();
  return columns;
}

std::string ExtraColumnName(int column) {
  if (!Valid(column)) return {};
  const ExtraColumn& c = ExtraColumns()[static_cast<size_t>(column)];
  switch (c.kind) {
    case ExtraColumnKind::kProperty: {
      std::string name = c.key;
      std::replace(name.begin(), name.end(), '_', ' ');  // as the Propiedades page writes it
      return name;
    }
    case ExtraColumnKind::kClass: return StringById(kClassHeaderIds[c.index]);
    case ExtraColumnKind::kResistance: return kResistances[c.index].symbol;
  }
  return {};
}

std::string ExtraColumnHeader(int column, UnitSystem units) {
  if (!Valid(column)) return {};
  return QuantityLabel(ExtraColumnName(column), ExtraColumns()[static_cast<size_t>(column)].quantity, units);
}

std::vector<ExtraValue> ExtraValues(const TSeccion& s, const TMaterial& material,
                                    const ExtraColumnChoice& choice) {
  std::vector<ExtraValue> out(choice.columns.size());
  bool checked = false;
  for (int column : choice.columns)
    checked = checked || (Valid(column) && ExtraColumns()[static_cast<size_t>(column)].kind !=
                                               ExtraColumnKind::kProperty);
  const std::optional<SectionProperties> props = ComputeSectionProperties(s);
  std::optional<design::CheckResult> check;
  if (checked) {
    check = props ? design::CheckCrossSection(s, *props, material, choice.check)
                  : design::CheckCrossSection(s, material, choice.check);
  }
  for (size_t i = 0; i < choice.columns.size(); ++i) {
    if (!Valid(choice.columns[i])) continue;
    const ExtraColumn& c = ExtraColumns()[static_cast<size_t>(choice.columns[i])];
    switch (c.kind) {
      case ExtraColumnKind::kProperty:
        if (props) out[i].value = PropertyValue(*props, c.index);
        break;
      case ExtraColumnKind::kClass: {
        const design::Classification& k = check->clase[static_cast<size_t>(c.index)];
        if (k.clase && !check->reasonId)
          out[i].value = *k.clase;
        else
          out[i].reasonId = check->reasonId ? check->reasonId : k.reasonId;
        break;
      }
      case ExtraColumnKind::kResistance: out[i] = Resistance(*check, c.index); break;
    }
  }
  return out;
}

std::string ExtraCellText(int column, const ExtraValue& v, UnitSystem units) {
  if (!Valid(column) || !v.value || !std::isfinite(*v.value)) return "-";
  const ExtraColumn& c = ExtraColumns()[static_cast<size_t>(column)];
  // A property as the Propiedades page converts it, a figure of the check as
  // the Comprobación page does.
  const double shown = c.kind == ExtraColumnKind::kProperty
                           ? ShownPropertyValue(*v.value, c.quantity, units)
                           : *v.value * UnitFor(c.quantity, units).shownPerStored;
  std::string text = FormatFixed(shown, Decimals(c.quantity, units));
  // A cell holds at most 255 characters, as the list's own.
  if (text.size() > 255) text.resize(255);
  return text;
}

std::string ChosenColumnsText(const std::vector<int>& columns) {
  std::string text;
  for (int column : columns) {
    if (!Valid(column)) continue;
    if (!text.empty()) text += ',';
    text += ExtraColumns()[static_cast<size_t>(column)].key;
  }
  return text;
}

std::vector<int> ChosenColumnsFromText(std::string_view text) {
  std::array<bool, kExtraColumnCount> chosen{};
  while (!text.empty()) {
    const size_t comma = text.find(',');
    std::string_view key = text.substr(0, comma);
    while (!key.empty() && key.front() == ' ') key.remove_prefix(1);
    while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
    for (int c = 0; c < kExtraColumnCount; ++c)
      if (key == ExtraColumns()[static_cast<size_t>(c)].key) chosen[static_cast<size_t>(c)] = true;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  std::vector<int> columns;
  for (int c = 0; c < kExtraColumnCount; ++c)
    if (chosen[static_cast<size_t>(c)]) columns.push_back(c);
  return columns;
}

std::vector<int> LoadChosenColumns() {
  return ChosenColumnsFromText(ReadProfileString(kSettingsFile, kSectionColumns, kKeyChosenColumns, ""));
}

void SaveChosenColumns(const std::vector<int>& columns) {
  WriteProfileString(kSettingsFile, kSectionColumns, kKeyChosenColumns, ChosenColumnsText(columns));
}

}  // namespace zq
