// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/page_values.h"

#include "model/shape_types.h"
#include "model/shown_fields.h"
#include "platform/c_numbers.h"
#include "resources/string_table.h"

namespace zq {

namespace {

// An edit of a section field, with the field's factors: shown = stored x 100
// and stored = typed x 0.01, not a division by one factor, so stored values
// are exactly what those products give.
constexpr SeccionEdit Edit(int id, double TSeccion::*field) {
  const ShownField& f = *FindShownField(field);
  return {id, field, f.shownPerStored, f.storedPerShown};
}

constexpr MaterialEdit Edit(int id, double TMaterial::*field) {
  const ShownMaterialField& f = *FindShownMaterialField(field);
  return {id, field, f.shownPerStored, f.storedPerShown};
}

constexpr MaterialValue Value(int id, double TMaterial::*field) {
  const ShownMaterialField& f = *FindShownMaterialField(field);
  return {id, field, f.shownPerStored, f.libraryDecimals};
}

}  // namespace

constinit const std::array<SeccionEdit, 8> kDimensionEdits = {{
    Edit(5005, &TSeccion::a),
    Edit(5006, &TSeccion::b),
    Edit(5007, &TSeccion::c),
    Edit(5008, &TSeccion::d),
    Edit(5009, &TSeccion::e),
    Edit(5010, &TSeccion::f),
    Edit(5011, &TSeccion::g),
    Edit(5012, &TSeccion::h),
}};

constinit const std::array<SeccionEdit, 10> kTermEdits = {{
    Edit(5013, &TSeccion::A),
    Edit(5014, &TSeccion::Avy),
    Edit(5015, &TSeccion::Avz),
    Edit(5016, &TSeccion::It),
    Edit(5017, &TSeccion::Iy),
    Edit(5018, &TSeccion::Iz),
    Edit(5019, &TSeccion::Wt),
    Edit(5020, &TSeccion::Wy),
    Edit(5021, &TSeccion::Wz),
    Edit(5022, &TSeccion::p),
}};

constinit const std::array<MaterialEdit, 8> kMaterialEdits = {{
    Edit(5104, &TMaterial::E),
    Edit(5106, &TMaterial::Poisson),
    Edit(5107, &TMaterial::Pe),
    Edit(5108, &TMaterial::at),
    Edit(5109, &TMaterial::fk),
    Edit(5110, &TMaterial::ft),
    Edit(5111, &TMaterial::ff),
    Edit(5112, &TMaterial::fv),
}};

constinit const std::array<MaterialValue, 9> kLibraryValues = {{
    Value(5104, &TMaterial::E),
    Value(5105, &TMaterial::G),
    Value(5106, &TMaterial::Poisson),
    Value(5107, &TMaterial::Pe),
    Value(5108, &TMaterial::at),
    Value(5109, &TMaterial::fk),
    Value(5110, &TMaterial::ft),
    Value(5111, &TMaterial::ff),
    Value(5112, &TMaterial::fv),
}};

SeccionEdit InUnitSystem(const SeccionEdit& edit, UnitSystem system) {
  const ShownUnit u = UnitOf(*FindShownField(edit.field), system);
  return {edit.id, edit.field, u.shownPerStored, u.storedPerShown};
}

MaterialEdit InUnitSystem(const MaterialEdit& edit, UnitSystem system) {
  const ShownUnit u = UnitOf(*FindShownMaterialField(edit.field), system);
  return {edit.id, edit.field, u.shownPerStored, u.storedPerShown};
}

MaterialValue InUnitSystem(const MaterialValue& value, UnitSystem system) {
  const ShownMaterialField& f = *FindShownMaterialField(value.field);
  return {value.id, value.field, UnitOf(f, system).shownPerStored, LibraryDecimals(f, system)};
}

std::string ShownText(double stored, double show) { return FormatG(stored * show); }

double ReadText(std::string_view text, double read) { return ParseLeadingNumber(text) * read; }

bool DimensionUsed(int32_t tipo, int index) { return ShapeTypeRow(tipo).UsesDimension(index); }

std::string ProposedSectionName(size_t count) {
  std::string name = StringById(15053);
  const auto pos = name.find("%d");
  if (pos != std::string::npos) name.replace(pos, 2, std::to_string(count));
  return name;
}

double DerivedShearModulus(double E, double Poisson, double G) {
  const double divisor = (1 + Poisson) * 2;
  if (divisor == 0) return G;
  return E / divisor;
}

std::string LibraryEntryText(const TMaterial& m) {
  const std::string type = MaterialTypeName(m.Tipo);
  if (type.empty()) return std::string(m.NombreText());
  return type + " " + std::string(m.NombreText());
}

}  // namespace zq
