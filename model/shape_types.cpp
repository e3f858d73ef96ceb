// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#include "model/shape_types.h"

#include "model/filleted_sections.h"
#include "model/shape_functions.h"
#include "model/shown_fields.h"
#include "resources/string_table.h"

namespace zq {
namespace {

// A dimension under the label of its letter (the list's column header).
constexpr ShapeDimension Dim(double TSeccion::*field) { return {field, FindShownField(field)->headerId}; }

constexpr ShapeDimension kA = Dim(&TSeccion::a), kB = Dim(&TSeccion::b), kC = Dim(&TSeccion::c),
                         kD = Dim(&TSeccion::d), kE = Dim(&TSeccion::e), kF = Dim(&TSeccion::f),
                         kG = Dim(&TSeccion::g), kH = Dim(&TSeccion::h);

using C = CondicionForma;
using LM = LegacyMeasures;
using S = TSeccion;

// What the plate shapes share: flange width a, depth b, flange c, web d,
// then the root radius e (T), the root radius e and the flange slope f (I,
// U), or e and f (the L's root and toe, the box's outer and inner corner),
// or the gap e and the root radius f of a pair. A radius of 0 is a sharp
// corner, a slope of 0 parallel flanges.
constexpr ShapeDimensions kPlates{kA, kB, kC, kD, kE}, kPlatesTwoRadii{kA, kB, kC, kD, kE, kF},
                          kPair{kA, kB, kC, kD, kE, kF}, kEvery{kA, kB, kC, kD, kE, kF, kG, kH};
constexpr ShapeRules kPlatesPositive{C::kAPositiva, C::kBPositiva, C::kCPositiva, C::kDPositiva,
                                     C::kRadioNoNegativo, C::kRadioCabe};
constexpr ShapeRules kTaperedPositive{C::kAPositiva,       C::kBPositiva,    C::kCPositiva, C::kDPositiva,
                                      C::kRadioNoNegativo, C::kPendienteAla, C::kRadioCabe};
constexpr ShapeRules kPairPositive{C::kAPositiva, C::kBPositiva, C::kCPositiva, C::kDPositiva, C::kENoNegativa,
                                   C::kRadioNoNegativo, C::kRadioCabe};

// PRF fields: height, width, then the plate thicknesses (or what stands for them).
constexpr PrfFields kPrfPlates{&S::b, &S::a, &S::c, &S::d};
constexpr PrfFields kPrfSolid{&S::b, &S::a, &S::b, &S::a};
constexpr PrfFields kPrfRound{&S::a, &S::a, &S::a, &S::a};
constexpr PrfFields kPrfTube{&S::a, &S::a, &S::b, &S::b};
constexpr PrfFields kPrfHollowEllipse{&S::b, &S::a, &S::c, &S::c};
constexpr PrfFields kPrfPair{&S::b, &S::a, &S::c, &S::d, true};

// The rows in code order. Columns: code, name, dimensions; rules for the
// shape, for the formulas, for drawing; centroid, terms, properties,
// outline; legacy measures; PRF shape, fields, reads-as, hollow.
constexpr ShapeType kRows[kShapeTypeCount] = {
    {kGenerica, 15000, kEvery,
     {}, {}, {},
     centroid::Generica, nullptr, nullptr, nullptr,
     LM::kAsStored, kPrfRectangle, kPrfPlates, false, false},
    {kRectangular, 15001, {kA, kB},
     {C::kAPositiva, C::kBPositiva}, {}, {},
     centroid::Centred, terms::Rectangular, properties::Rectangular, outline::Rectangular,
     LM::kRectangle, kPrfRectangle, kPrfSolid, true, false},
    {kSeccionT, 15002, kPlates,
     kPlatesPositive, {C::kBMayorQueC}, {C::kDNoMayorQueA},
     centroid::SeccionT, terms::SeccionT, properties::SeccionT, outline::SeccionT,
     LM::kFlangeAndWeb, kPrfT, kPrfPlates, true, false},
    {kSeccionL, 15003, kPlatesTwoRadii,
     kPlatesPositive, {C::kBMayorQueC}, {C::kDNoMayorQueA},
     centroid::SeccionL, terms::SeccionL, properties::SeccionL, outline::SeccionL,
     LM::kFlangeAndWeb, kPrfL, kPrfPlates, true, false},
    {kCajon, 15004, kPlatesTwoRadii,
     {C::kAPositiva, C::kBPositiva, C::kCPositiva, C::kDPositiva, C::kDosDNoMayorQueA, C::kDosCNoMayorQueB,
      C::kRadioNoNegativo, C::kRadioCabe, C::kEsquinaInterior}, {}, {},
     centroid::Centred, terms::Cajon, properties::Cajon, outline::Cajon,
     LM::kAsStored, kPrfRectangle, kPrfPlates, false, true},
    {kSeccionI, 15005, kPlatesTwoRadii,
     kTaperedPositive, {C::kBMayorQueDosC}, {C::kDNoMayorQueA},
     centroid::SeccionI, terms::SeccionI, properties::SeccionI, outline::SeccionI,
     LM::kFlangesAndWeb, kPrfI, kPrfPlates, true, false},
    {kCircular, 15006, {kA},
     {C::kAPositiva}, {}, {},
     centroid::Round, terms::Circular, properties::Circular, outline::Circular,
     LM::kRadius, kPrfCircle, kPrfRound, true, false},
    {kTubular, 15007, {kA, kB},
     {C::kAPositiva, C::kBPositiva, C::kDosBMenorQueA}, {}, {},
     centroid::Round, terms::Tubular, properties::Tubular, outline::Tubular,
     LM::kRadiusAndInner, kPrfCircle, kPrfTube, false, true},
    {kSeccionU, 15008, kPlatesTwoRadii,
     kTaperedPositive, {C::kBMayorQueDosC}, {C::kDNoMayorQueA},
     centroid::SeccionU, terms::SeccionU, properties::SeccionU, outline::SeccionU,
     LM::kFlangesAndWeb, kPrfU, kPrfPlates, true, false},
    {kEliptica, 15009, {kA, kB},
     {C::kAPositiva, C::kBPositiva}, {}, {},
     centroid::Centred, terms::Eliptica, properties::Eliptica, outline::Eliptica,
     LM::kSemiAxes, kPrfCircle, kPrfSolid, false, false},
    {kElipticaHueca, 15010, {kA, kB, kC},
     {C::kAPositiva, C::kBPositiva, C::kCPositiva}, {C::kAMayorQueDosC, C::kBMayorQueDosC}, {},
     centroid::Centred, terms::ElipticaHueca, properties::ElipticaHueca, outline::ElipticaHueca,
     LM::kNone, kPrfCircle, kPrfHollowEllipse, false, false},
    {kDobleUTipoI, 15011, kPair,
     kPairPositive, {C::kBMayorQueDosC}, {C::kDNoMayorQueA},
     centroid::DobleU, terms::DobleUTipoI, properties::DobleUTipoI, outline::DobleUTipoI,
     LM::kFlangesAndWeb, kPrfI, kPrfPair, false, false},
    {kDobleUTipoII, 15012, kPair,
     kPairPositive, {C::kBMayorQueDosC}, {C::kDNoMayorQueA},
     centroid::DobleU, terms::DobleUTipoII, properties::DobleUTipoII, outline::DobleUTipoII,
     LM::kAsStored, kPrfRectangle, kPrfPair, false, false},
    {kDobleL, 15013, kPair,
     kPairPositive, {C::kBMayorQueC}, {C::kDNoMayorQueA},
     centroid::DobleL, terms::DobleL, properties::DobleL, outline::DobleL,
     LM::kFlangeAndWeb, kPrfT, kPrfPair, false, false},
};

// Codes outside 0..13: every dimension kept as it is, no centroid, no
// terms, nothing drawn.
constexpr ShapeType kUnknown = {
    -1, 0, kEvery,
    {C::kTipoDesconocido}, {}, {},
    nullptr, nullptr, nullptr, nullptr,
    LM::kNone, kPrfRectangle, kPrfPlates, false, false};

constexpr bool RowsInCodeOrder() {
  for (int t = 0; t < kShapeTypeCount; ++t)
    if (kRows[t].code != t) return false;
  return true;
}
static_assert(RowsInCodeOrder());

bool Positive(double x) { return x > 0; }  // false for NaN

// A radius rule holds unless it is the first the radii fail.
bool CheckRadiiRule(const TSeccion& s, CondicionForma rule) {
  switch (CheckRadii(s)) {
    case CondicionRadio::kCumple: return true;
    case CondicionRadio::kRadioNoNegativo: return rule != C::kRadioNoNegativo;
    case CondicionRadio::kRadioCabe: return rule != C::kRadioCabe;
    case CondicionRadio::kEsquinaInterior: return rule != C::kEsquinaInterior;
    case CondicionRadio::kPendienteAla: return rule != C::kPendienteAla;
  }
  return true;
}

bool Holds(const TSeccion& s, CondicionForma rule) {
  switch (rule) {
    case C::kCumple: return true;
    case C::kAPositiva: return Positive(s.a);
    case C::kBPositiva: return Positive(s.b);
    case C::kCPositiva: return Positive(s.c);
    case C::kDPositiva: return Positive(s.d);
    case C::kENoNegativa: return s.e >= 0;
    case C::kDosDNoMayorQueA: return 2 * s.d <= s.a;
    case C::kDosCNoMayorQueB: return 2 * s.c <= s.b;
    case C::kDosBMenorQueA: return 2 * s.b < s.a;
    case C::kBMayorQueC: return Positive(s.b - s.c);
    case C::kBMayorQueDosC: return Positive(s.b - 2 * s.c);
    case C::kAMayorQueDosC: return Positive(s.a - 2 * s.c);
    case C::kDNoMayorQueA: return s.d <= s.a;
    case C::kRadioNoNegativo:
    case C::kEsquinaInterior:
    case C::kPendienteAla:
    case C::kRadioCabe: return CheckRadiiRule(s, rule);
    case C::kTerminosNoFinitos:
    case C::kTipoDesconocido: return false;
  }
  return false;
}

}  // namespace

bool ShapeType::UsesDimension(int index) const {
  constexpr double TSeccion::*kFields[] = {&S::a, &S::b, &S::c, &S::d, &S::e, &S::f, &S::g, &S::h};
  if (index < 0 || index >= 8) return false;
  for (const ShapeDimension& d : dimensions)
    if (d.field == kFields[index]) return true;
  return false;
}

const ShapeType& ShapeTypeRow(int32_t tipo) {
  if (tipo < 0 || tipo >= kShapeTypeCount) return kUnknown;
  return kRows[tipo];
}

CondicionForma FirstFailedRule(const TSeccion& s, const ShapeRules& rules) {
  for (CondicionForma rule : rules)
    if (!Holds(s, rule)) return rule;
  return C::kCumple;
}

std::string ShapeTypeName(int32_t tipo) {
  const ShapeType& row = ShapeTypeRow(tipo);
  return row.nameId ? StringById(row.nameId) : std::string();
}

int UsedDimensions(int32_t tipo) { return ShapeTypeRow(tipo).dimensions.size(); }

}  // namespace zq
// clang-format on
