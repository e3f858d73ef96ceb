// SPDX-License-Identifier: GPL-3.0-or-later
// Closed forms for every shape type, straight from the dimensions.
#include "model/section_properties.h"

#include <cmath>

#include "model/filleted_sections.h"
#include "model/section_formulas.h"
#include "model/shape_functions.h"
#include "resources/string_table.h"

namespace zq {
namespace {

// The constants of the stored terms.
constexpr double kPi = 3.141592653589793;
constexpr double kPi4 = 0.7853981633974483;
constexpr double kPi64 = 0.04908738521234052;
constexpr double kHalfPi = kPi / 2;

using namespace formulas;

// A band of constant width across the axis of bending, from..to along it.
struct Band {
  double from, to, width;
};

// Plastic modulus of bands sorted along the axis (gaps allowed): the neutral
// axis is where the area on each side is half the total, and the modulus is
// the first moment of both sides about it.
double PlasticModulus(const Band* bands, int n) {
  double total = 0;
  for (int i = 0; i < n; ++i) total += (bands[i].to - bands[i].from) * bands[i].width;
  const double half = total / 2;
  double below = 0, axis = bands[n - 1].to;
  for (int i = 0; i < n; ++i) {
    const double area = (bands[i].to - bands[i].from) * bands[i].width;
    if (below + area >= half) {
      axis = bands[i].from + (half - below) / bands[i].width;
      break;
    }
    below += area;
  }
  double w = 0;
  for (int i = 0; i < n; ++i) {
    const Band& k = bands[i];
    if (axis <= k.from) {
      w += k.width * (k.to - k.from) * ((k.from - axis) + (k.to - axis)) / 2;
    } else if (axis >= k.to) {
      w += k.width * (k.to - k.from) * ((axis - k.from) + (axis - k.to)) / 2;
    } else {
      w += k.width * (Sq(axis - k.from) + Sq(k.to - axis)) / 2;
    }
  }
  return w;
}

// Flange a x c on top of a web or leg d x (b - c): the bands along z.
double TeeWply(double a, double b, double c, double d) {
  const Band bands[] = {{0, b - c, d}, {b - c, b, a}};
  return PlasticModulus(bands, 2);
}

// Flanges a x c at top and bottom, web of thickness d between them: the
// plastic modulus about the horizontal middle (I, channel).
double FlangedWply(double a, double b, double c, double d) { return a * c * (b - c) + d * Sq(b - 2 * c) / 4; }

// Angle: vertical leg d wide over the full depth b, then the horizontal leg
// c thick out to a; the bands along y.
double AngleWplz(double a, double b, double c, double d) {
  const Band bands[] = {{0, d, b}, {d, a, c}};
  return PlasticModulus(bands, 2);
}

// Channel, web on the left: the bands along y.
double ChannelWplz(double a, double b, double c, double d) {
  const Band bands[] = {{0, d, b}, {d, a, 2 * c}};
  return PlasticModulus(bands, 2);
}

// Thin-walled closed rectangle on the mid-lines: width bm between the side
// walls (thickness tw), height hm between the top and bottom walls
// (thickness tf). Zero only when bm/tf = hm/tw.
double BoxWarping(double bm, double hm, double tf, double tw) {
  const double k = hm * tf - bm * tw;
  return Sq(bm) * Sq(hm) * Sq(k) * (bm * tf + hm * tw) / (24 * Sq(bm * tw + hm * tf));
}

// Finite, and either zero or a normal double: a size at the ends of the
// double range overflows or loses its digits in a subnormal.
bool Representable(double x) { return x == 0 || std::isnormal(x); }

bool AllRepresentable(const SectionProperties& p) {
  for (double x :
       {p.A,   p.Iy, p.Iz, p.yG,   p.zG, p.Wely_sup, p.Wely_inf, p.Welz_izq, p.Welz_der, p.Wply, p.Wplz,
        p.Iyz, p.Iu, p.Iv, p.alfa, p.iy, p.iz,       p.iu,       p.iv,       p.yS,       p.zS}) {
    if (!Representable(x)) return false;
  }
  // Positive quantities that underflowed to zero.
  for (double x : {p.Wply, p.Wplz, p.Iv, p.iv}) {
    if (!(x > 0)) return false;
  }
  return !p.Iw || Representable(*p.Iw);
}

}  // namespace

namespace properties {

bool Rectangular(const TSeccion& s, ShapeProperties& out) {
  const double a = s.a, b = s.b;
  SectionProperties& p = out.p;
  p.yG = a / 2;
  p.zG = b / 2;
  p.A = a * b;
  p.Iy = a * Cube(b) / 12;
  p.Iz = b * Cube(a) / 12;
  p.Wply = a * Sq(b) / 4;
  p.Wplz = Sq(a) * b / 4;
  return true;
}

namespace {

// What a T and an L share: area, Iy, Wply, and a shear centre where the
// mid-lines of all walls meet (no warping).
void TeeOrAngle(const TSeccion& s, ShapeProperties& out) {
  const double a = s.a, b = s.b, c = s.c, d = s.d;
  SectionProperties& p = out.p;
  const double w = b - c;
  p.A = a * c + w * d;
  const double z0 = (Sq(w) * d + 2 * a * c * w + a * Sq(c)) / (2 * p.A);
  p.Iy = a * c * Sq(w + c / 2 - z0) + a * Cube(c) / 12 + w * d * Sq(w) / 12 + w * d * Sq(z0 - w / 2);
  p.Wply = TeeWply(a, b, c, d);
  out.shearAtCentroid = false;
  p.zS = b - c / 2;
}

// Two channels side by side with the clear gap e, webs towards the gap
// (tipo I) or flange tips towards it (tipo II).
void DobleU(const TSeccion& s, bool tipoI, ShapeProperties& out) {
  const double a = s.a, b = s.b, c = s.c, d = s.d, e = s.e;
  SectionProperties& p = out.p;
  const double w = b - 2 * c, A1 = w * d + 2 * a * c;
  const double y1 = (w * Sq(d) / 2 + Sq(a) * c) / A1;  // from the web's outer face
  const double arm = tipoI ? e / 2 + y1 : e / 2 + a - y1;
  out.width = 2 * a + e;
  p.yG = a + e / 2;
  p.zG = b / 2;
  p.A = 2 * A1;
  p.Iz = 2 * (A1 * Sq(arm) + ChannelIz(a, b, c, d, y1));
  p.Iy = 2 * (a * Cube(b) / 12 - (a - d) * Cube(w) / 12);
  p.Wply = 2 * FlangedWply(a, b, c, d);
  p.Wplz = 2 * A1 * arm;
  // The two channels warp together only through the connections that
  // join them, which the section does not describe.
  p.Iw.reset();
}

}  // namespace

bool SeccionT(const TSeccion& s, ShapeProperties& out) {
  const double a = s.a, b = s.b, c = s.c, d = s.d, w = b - c;
  SectionProperties& p = out.p;
  TeeOrAngle(s, out);
  p.yG = a / 2;
  p.zG = (d * Sq(b - c) / 2 + a * c * (b - c / 2)) / (a * c + (b - c) * d);
  p.Iz = c * Cube(a) / 12 + w * Cube(d) / 12;
  p.Wplz = c * Sq(a) / 4 + w * Sq(d) / 4;
  p.yS = p.yG;
  return true;
}

bool SeccionL(const TSeccion& s, ShapeProperties& out) {
  const double a = s.a, b = s.b, c = s.c, d = s.d, w = b - c;
  SectionProperties& p = out.p;
  TeeOrAngle(s, out);
  p.yG = (Sq(d) * (b - c) / 2 + Sq(a) * c / 2) / (a * c + (b - c) * d);
  p.zG = (a * c * (b - c / 2) + d * Sq(b - c) / 2) / (a * c + (b - c) * d);
  p.Iz = AngleIz(a, b, c, d, p.A);
  p.Wplz = AngleWplz(a, b, c, d);
  // The two legs as two areas: their product of inertia about the
  // centroid is A1*A2/A times the offsets of their centroids.
  p.Iyz = a * c * (w * d) * (a - d) * b / (4 * p.A);
  out.symmetric = false;
  p.yS = d / 2;
  return true;
}

bool Cajon(const TSeccion& s, ShapeProperties& out) {
  const double a = s.a, b = s.b, c = s.c, d = s.d;
  SectionProperties& p = out.p;
  p.yG = a / 2;
  p.zG = b / 2;
  p.A = (b - 2 * c) * 2 * d + 2 * a * c;
  p.Iy = a * Cube(b) / 12 - (a - 2 * d) * Cube(b - 2 * c) / 12;
  p.Iz = b * Cube(a) / 12 - (b - 2 * c) * Cube(a - 2 * d) / 12;
  p.Wply = a * c * (b - c) + d * Sq(b - 2 * c) / 2;
  p.Wplz = b * d * (a - d) + c * Sq(a - 2 * d) / 2;
  if (2 * d < a && 2 * c < b) {
    p.Iw = BoxWarping(a - d, b - c, c, d);
  } else {
    p.Iw.reset();  // the walls fill the box: no cell left to warp
  }
  return true;
}

bool SeccionI(const TSeccion& s, ShapeProperties& out) {
  const double a = s.a, b = s.b, c = s.c, d = s.d;
  SectionProperties& p = out.p;
  const double w = b - 2 * c;
  p.yG = a / 2;
  p.zG = c + (b - 2 * c) / 2;
  p.A = w * d + 2 * a * c;
  p.Iy = a * Cube(b) / 12 - (a - d) * Cube(w) / 12;
  p.Iz = w * Cube(d) / 12 + 2 * c * Cube(a) / 12;
  p.Wply = FlangedWply(a, b, c, d);
  p.Wplz = c * Sq(a) / 2 + w * Sq(d) / 4;
  // Two flanges a x c, their mid-lines b - c apart.
  p.Iw = c * Cube(a) * Sq(b - c) / 24;
  return *p.Iw > 0;  // else underflowed
}

bool Circular(const TSeccion& s, ShapeProperties& out) {
  const double a = s.a;
  SectionProperties& p = out.p;
  out.height = a;
  p.yG = p.zG = a / 2;
  p.A = kPi * Sq(a) / 4;
  p.Iy = p.Iz = p.A * Sq(a) / 8 / 2;
  p.Wply = p.Wplz = Cube(a) / 6;
  return true;
}

bool Tubular(const TSeccion& s, ShapeProperties& out) {
  const double a = s.a, b = s.b;
  SectionProperties& p = out.p;
  const double R = a / 2, r = a / 2 - b;
  out.height = a;
  p.yG = p.zG = a / 2;
  p.A = kPi * (Sq(R) - Sq(r));
  p.Iy = p.Iz = kPi4 * (Pow4(R) - Pow4(r));
  p.Wply = p.Wplz = (Cube(a) - Cube(a - 2 * b)) / 6;
  return true;
}

bool SeccionU(const TSeccion& s, ShapeProperties& out) {
  const double a = s.a, b = s.b, c = s.c, d = s.d;
  SectionProperties& p = out.p;
  // Mid-lines: flanges bf long from the web's mid-line, h apart.
  const double w = b - 2 * c, h = b - c, bf = a - d / 2, tf = c, tw = d;
  p.yG = ((b - 2 * c) * Sq(d) / 2 + Sq(a) * c) / ((b - 2 * c) * d + 2 * a * c);
  p.zG = c + (b - 2 * c) / 2;
  p.A = w * d + 2 * a * c;
  p.Iy = a * Cube(b) / 12 - (a - d) * Cube(w) / 12;
  p.Iz = ChannelIz(a, b, c, d, p.yG);
  p.Wply = FlangedWply(a, b, c, d);
  p.Wplz = ChannelWplz(a, b, c, d);
  const double ratio = 6 * bf * tf + h * tw;
  out.shearAtCentroid = false;
  p.yS = d / 2 - 3 * Sq(bf) * tf / ratio;
  p.zS = p.zG;
  p.Iw = tf * Cube(bf) * Sq(h) / 12 * (3 * bf * tf + 2 * h * tw) / ratio;
  return *p.Iw > 0;  // else underflowed
}

bool Eliptica(const TSeccion& s, ShapeProperties& out) {
  const double a = s.a, b = s.b;
  SectionProperties& p = out.p;
  p.yG = a / 2;
  p.zG = b / 2;
  p.A = kPi * a * b / 4;
  p.Iy = kPi64 * a * Cube(b);
  p.Iz = kPi64 * Cube(a) * b;
  p.Wply = a * Sq(b) / 6;
  p.Wplz = Sq(a) * b / 6;
  return true;
}

bool ElipticaHueca(const TSeccion& s, ShapeProperties& out) {
  const double a = s.a, b = s.b, c = s.c;
  SectionProperties& p = out.p;
  const double ai = a - 2 * c, bi = b - 2 * c;
  p.yG = a / 2;
  p.zG = b / 2;
  p.A = kPi4 * (a * b - ai * bi);
  p.Iy = kPi64 * (a * Cube(b) - ai * Cube(bi));
  p.Iz = kPi64 * (Cube(a) * b - Cube(ai) * bi);
  p.Wply = (a * Sq(b) - ai * Sq(bi)) / 6;
  p.Wplz = (Sq(a) * b - Sq(ai) * bi) / 6;
  return true;
}

bool DobleUTipoI(const TSeccion& s, ShapeProperties& out) {
  DobleU(s, true, out);
  return true;
}

bool DobleUTipoII(const TSeccion& s, ShapeProperties& out) {
  DobleU(s, false, out);
  return true;
}

bool DobleL(const TSeccion& s, ShapeProperties& out) {
  const double a = s.a, b = s.b, c = s.c, d = s.d, e = s.e;
  SectionProperties& p = out.p;
  const double w = b - c, A1 = a * c + w * d;
  const double y1 = (Sq(d) * w / 2 + Sq(a) * c / 2) / A1;
  const double z0 = (Sq(w) * d + 2 * a * c * w + a * Sq(c)) / (2 * A1);
  const double Iy1 =
      a * c * Sq(w + c / 2 - z0) + a * Cube(c) / 12 + w * d * Sq(w) / 12 + w * d * Sq(z0 - w / 2);
  out.width = 2 * a + e;
  p.yG = a + e / 2;
  p.zG = (a * c * (b - c / 2) + d * Sq(b - c) / 2) / A1;
  p.A = 2 * A1;
  p.Iz = 2 * (A1 * Sq(e / 2 + y1) + AngleIz(a, b, c, d, A1));
  p.Iy = 2 * Iy1;
  p.Wply = 2 * TeeWply(a, b, c, d);
  p.Wplz = 2 * A1 * (e / 2 + y1);
  // The pair taken as the T it forms when the angles act together (the
  // two vertical legs one web): the crossing of the mid-lines.
  out.shearAtCentroid = false;
  p.yS = p.yG;
  p.zS = b - c / 2;
  p.Iw.reset();
  return true;
}

}  // namespace properties

bool IsDrawableShape(const TSeccion& s) {
  const ShapeType& row = ShapeTypeRow(s.Tipo);
  if (!row.properties) return false;
  for (const ShapeDimension& dim : row.dimensions) {
    if (!std::isfinite(s.*dim.field)) return false;
  }
  for (const ShapeRules* rules : {&row.shape, &row.formulas, &row.drawing}) {
    if (FirstFailedRule(s, *rules) != CondicionForma::kCumple) return false;
  }
  return true;
}

void SetPrincipalAxesFromProduct(SectionProperties& p) {
  const double mean = (p.Iy + p.Iz) / 2;
  const double radius = std::hypot((p.Iy - p.Iz) / 2, p.Iyz);
  p.Iu = mean + radius;
  p.Iv = mean - radius;
  p.alfa = 0.5 * std::atan2(-2 * p.Iyz, p.Iy - p.Iz);
  if (p.alfa <= -kHalfPi) p.alfa += kPi;
  if (p.alfa == 0) p.alfa = 0;  // never -0
}

void SetPrincipalAxesAndRadii(SectionProperties& p, bool alongYZ) {
  if (!alongYZ) {
    SetPrincipalAxesFromProduct(p);
  } else if (p.Iy >= p.Iz) {
    p.Iu = p.Iy;
    p.Iv = p.Iz;
    p.alfa = 0;
  } else {
    p.Iu = p.Iz;
    p.Iv = p.Iy;
    p.alfa = kHalfPi;
  }
  p.iy = std::sqrt(p.Iy / p.A);
  p.iz = std::sqrt(p.Iz / p.A);
  p.iu = std::sqrt(p.Iu / p.A);
  p.iv = std::sqrt(p.Iv / p.A);
}

std::optional<SectionProperties> ComputeSectionProperties(const TSeccion& s) {
  if (!IsDrawableShape(s)) return std::nullopt;
  // Root fillets or rounded corners: the exact shape's properties.
  if (HasRadii(s)) return FilletedProperties(s);
  ShapeProperties shape;
  shape.width = s.a;  // the enclosing rectangle
  shape.height = s.b;
  shape.p.Iw = 0.0;
  // Centroid, A, Iy and Iz are the expressions of the centroid and the
  // stored terms, term by term, so that the two agree to the last bit.
  if (!ShapeTypeRow(s.Tipo).properties(s, shape)) return std::nullopt;
  SectionProperties& p = shape.p;
  const double width = shape.width, height = shape.height;
  const bool symmetric = shape.symmetric, shearAtCentroid = shape.shearAtCentroid;
  if (shearAtCentroid) {
    // Doubly symmetric or round: the shear centre is the centroid.
    p.yS = p.yG;
    p.zS = p.zG;
  }

  p.Wely_sup = p.Iy / (height - p.zG);
  p.Wely_inf = p.Iy / p.zG;
  p.Welz_izq = p.Iz / p.yG;
  p.Welz_der = p.Iz / (width - p.yG);

  // With an axis of symmetry, y and z are the principal axes.
  SetPrincipalAxesAndRadii(p, symmetric);

  if (!AllRepresentable(p)) return std::nullopt;
  return p;
}

const std::array<PropertyField, kPropertyCount>& PropertyFields() {
  using U = Quantity;
  static const std::array<PropertyField, kPropertyCount> fields = [] {
    std::array<PropertyField, kPropertyCount> f = {{
        {"yG", 0, U::kLength},        {"zG", 0, U::kLength},        {"Wely_sup", 0, U::kModulus},
        {"Wely_inf", 0, U::kModulus}, {"Welz_izq", 0, U::kModulus}, {"Welz_der", 0, U::kModulus},
        {"Wply", 0, U::kModulus},     {"Wplz", 0, U::kModulus},     {"Iyz", 0, U::kInertia},
        {"Iu", 0, U::kInertia},       {"Iv", 0, U::kInertia},       {"alfa", 0, U::kAngle},
        {"iy", 0, U::kLength},        {"iz", 0, U::kLength},        {"iu", 0, U::kLength},
        {"iv", 0, U::kLength},        {"yS", 0, U::kLength},        {"zS", 0, U::kLength},
        {"Iw", 0, U::kWarping},
    }};
    for (int i = 0; i < kPropertyCount; ++i) f[i].labelId = kFirstPropertyLabelId + i;
    return f;
  }();
  return fields;
}

std::optional<double> PropertyValue(const SectionProperties& p, int i) {
  const double* values[] = {&p.yG,   &p.zG,   &p.Wely_sup, &p.Wely_inf, &p.Welz_izq, &p.Welz_der,
                            &p.Wply, &p.Wplz, &p.Iyz,      &p.Iu,       &p.Iv,       &p.alfa,
                            &p.iy,   &p.iz,   &p.iu,       &p.iv,       &p.yS,       &p.zS};
  if (i >= 0 && i < kPropertyCount - 1) return *values[i];
  if (i == kPropertyCount - 1) return p.Iw;
  return std::nullopt;
}

double ShownPropertyValue(double stored, Quantity quantity, UnitSystem system) {
  const ShownUnit u = UnitFor(quantity, system);
  // The page has always divided by the factor a centimetre value is read
  // with, and multiplied millimetres and degrees: the two can differ in the
  // last bit, and shown values keep theirs.
  if (quantity == Quantity::kAngle || u.name == "mm") return stored * u.shownPerStored;
  return stored / u.storedPerShown;
}

std::string PropertyLabel(const PropertyField& field, UnitSystem system) {
  std::string name = field.key;
  for (char& c : name)
    if (c == '_') c = ' ';
  return QuantityLabel(name, field.quantity, system);
}

}  // namespace zq
