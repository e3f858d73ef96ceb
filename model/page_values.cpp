// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/page_values.h"

#include "model/shape_types.h"
#include "model/shown_fields.h"
#include "platform/c_numbers.h"
#include "resources/string_table.h"

namespace zq {

namespace {

// An edit of a field with the factors of its quantity in a system: shown =
// stored x 100 and stored = typed x 0.01 for a classic length, not a division
// by one factor, so stored values are exactly what those products give.
SectionEdit Edit(int id, double TSeccion::*field, UnitSystem system) {
  const ShownUnit u = UnitFor(FindShownField(field)->quantity, system);
  return {id, field, u.shownPerStored, u.storedPerShown};
}

MaterialEdit Edit(int id, double TMaterial::*field, UnitSystem system) {
  const ShownUnit u = UnitFor(FindShownMaterialField(field)->quantity, system);
  return {id, field, u.shownPerStored, u.storedPerShown};
}

MaterialValue Value(int id, double TMaterial::*field, UnitSystem system) {
  const ShownMaterialField& f = *FindShownMaterialField(field);
  return {id, field, UnitFor(f.quantity, system).shownPerStored, LibraryDecimals(f, system)};
}

}  // namespace

SectionEdits SectionEditsIn(UnitSystem u) {
  return {{{
              Edit(5005, &TSeccion::a, u),
              Edit(5006, &TSeccion::b, u),
              Edit(5007, &TSeccion::c, u),
              Edit(5008, &TSeccion::d, u),
              Edit(5009, &TSeccion::e, u),
              Edit(5010, &TSeccion::f, u),
              Edit(5011, &TSeccion::g, u),
              Edit(5012, &TSeccion::h, u),
          }},
          {{
              Edit(5013, &TSeccion::A, u),
              Edit(5014, &TSeccion::Avy, u),
              Edit(5015, &TSeccion::Avz, u),
              Edit(5016, &TSeccion::It, u),
              Edit(5017, &TSeccion::Iy, u),
              Edit(5018, &TSeccion::Iz, u),
              Edit(5019, &TSeccion::Wt, u),
              Edit(5020, &TSeccion::Wy, u),
              Edit(5021, &TSeccion::Wz, u),
              Edit(5022, &TSeccion::p, u),
          }}};
}

std::array<MaterialEdit, 8> MaterialEditsIn(UnitSystem u) {
  return {{
      Edit(5104, &TMaterial::E, u),
      Edit(5106, &TMaterial::Poisson, u),
      Edit(5107, &TMaterial::Pe, u),
      Edit(5108, &TMaterial::at, u),
      Edit(5109, &TMaterial::fk, u),
      Edit(5110, &TMaterial::ft, u),
      Edit(5111, &TMaterial::ff, u),
      Edit(5112, &TMaterial::fv, u),
  }};
}

std::array<MaterialValue, 9> LibraryValuesIn(UnitSystem u) {
  return {{
      Value(5104, &TMaterial::E, u),
      Value(5105, &TMaterial::G, u),
      Value(5106, &TMaterial::Poisson, u),
      Value(5107, &TMaterial::Pe, u),
      Value(5108, &TMaterial::at, u),
      Value(5109, &TMaterial::fk, u),
      Value(5110, &TMaterial::ft, u),
      Value(5111, &TMaterial::ff, u),
      Value(5112, &TMaterial::fv, u),
  }};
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
