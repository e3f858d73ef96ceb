#include "pages/page_values.h"

#include "platform/c_numbers.h"
#include "resources/string_table.h"

namespace zq {

// The factors as the pages apply them: shown = stored x 100 and stored =
// typed x 0.01, not a division by one factor, so stored values are exactly
// what those products give.
const std::array<SeccionEdit, 8> kDimensionEdits = {{
    {5005, &TSeccion::a, 100, 0.01}, {5006, &TSeccion::b, 100, 0.01},
    {5007, &TSeccion::c, 100, 0.01}, {5008, &TSeccion::d, 100, 0.01},
    {5009, &TSeccion::e, 100, 0.01}, {5010, &TSeccion::f, 100, 0.01},
    {5011, &TSeccion::g, 100, 0.01}, {5012, &TSeccion::h, 100, 0.01},
}};

const std::array<SeccionEdit, 10> kTermEdits = {{
    {5013, &TSeccion::A, 10000, 0.0001},
    {5014, &TSeccion::Avy, 10000, 0.0001},
    {5015, &TSeccion::Avz, 10000, 0.0001},
    {5016, &TSeccion::It, 100000000, 0.00000001},
    {5017, &TSeccion::Iy, 100000000, 0.00000001},
    {5018, &TSeccion::Iz, 100000000, 0.00000001},
    {5019, &TSeccion::Wt, 1000000, 0.000001},
    {5020, &TSeccion::Wy, 1000000, 0.000001},
    {5021, &TSeccion::Wz, 1000000, 0.000001},
    {5022, &TSeccion::p, 1000, 0.001},
}};

const std::array<MaterialEdit, 8> kMaterialEdits = {{
    {5104, &TMaterial::E, 0.1, 10},
    {5106, &TMaterial::Poisson, 1, 1},
    {5107, &TMaterial::Pe, 1000, 0.001},
    {5108, &TMaterial::at, 1, 1},
    {5109, &TMaterial::fk, 0.1, 10},
    {5110, &TMaterial::ft, 0.1, 10},
    {5111, &TMaterial::ff, 0.1, 10},
    {5112, &TMaterial::fv, 0.1, 10},
}};

const std::array<MaterialValue, 9> kLibraryValues = {{
    {5104, &TMaterial::E, 0.1, 1},
    {5105, &TMaterial::G, 0.1, 1},
    {5106, &TMaterial::Poisson, 1, 2},
    {5107, &TMaterial::Pe, 1000, 1},
    {5108, &TMaterial::at, 1, 6},
    {5109, &TMaterial::fk, 0.1, 1},
    {5110, &TMaterial::ft, 0.1, 1},
    {5111, &TMaterial::ff, 0.1, 1},
    {5112, &TMaterial::fv, 0.1, 1},
}};

std::string ShownText(double stored, double show) { return FormatG(stored * show); }

double ReadText(std::string_view text, double read) { return ParseLeadingNumber(text) * read; }

bool DimensionUsed(int32_t tipo, int index) { return index < UsedDimensions(tipo); }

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
