// Closed forms for every shape type. A, Iy, Iz and the centroid come from the
// same calculations as the stored terms (run on a fresh copy), so the two
// agree to the last bit; everything else is derived from the dimensions.
#include "model/section_properties.h"

#include <cmath>

namespace zq {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = kPi / 2;

double Sq(double x) { return x * x; }
double Cube(double x) { return x * x * x; }

bool Positive(double x) { return x > 0; }  // false for NaN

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
double FlangedWply(double a, double b, double c, double d) {
  return a * c * (b - c) + d * Sq(b - 2 * c) / 4;
}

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
  for (double x : {p.A, p.Iy, p.Iz, p.yG, p.zG, p.Wely_sup, p.Wely_inf, p.Welz_izq, p.Welz_der,
                   p.Wply, p.Wplz, p.Iyz, p.Iu, p.Iv, p.alfa, p.iy, p.iz, p.iu, p.iv, p.yS, p.zS}) {
    if (!Representable(x)) return false;
  }
  // Positive quantities that underflowed to zero.
  for (double x : {p.Wply, p.Wplz, p.Iv, p.iv}) {
    if (!(x > 0)) return false;
  }
  return !p.Iw || Representable(*p.Iw);
}

}  // namespace

bool IsDrawableShape(const TSeccion& s) {
  const double a = s.a, b = s.b, c = s.c, d = s.d, e = s.e;
  const int used = UsedDimensions(s.Tipo);
  const double dims[] = {a, b, c, d, e};
  for (int i = 0; i < used && i < 5; ++i) {
    if (!std::isfinite(dims[i])) return false;
  }
  const bool abcd = Positive(a) && Positive(b) && Positive(c) && Positive(d);
  switch (s.Tipo) {
    case kRectangular: case kEliptica: return Positive(a) && Positive(b);
    case kCircular: return Positive(a);
    case kTubular: return Positive(a) && Positive(b) && 2 * b < a;
    case kCajon: return abcd && 2 * d <= a && 2 * c <= b;
    case kElipticaHueca:
      return Positive(a) && Positive(b) && Positive(c) && Positive(a - 2 * c) && Positive(b - 2 * c);
    case kSeccionT: case kSeccionL: return abcd && Positive(b - c) && d <= a;
    case kSeccionI: case kSeccionU: return abcd && Positive(b - 2 * c) && d <= a;
    case kDobleUTipoI: case kDobleUTipoII: return abcd && e >= 0 && Positive(b - 2 * c) && d <= a;
    case kDobleL: return abcd && e >= 0 && Positive(b - c) && d <= a;
    default: return false;
  }
}

std::optional<SectionProperties> ComputeSectionProperties(const TSeccion& section) {
  if (!IsDrawableShape(section)) return std::nullopt;
  // A fresh copy of the type and dimensions: the centroid computed anew,
  // the stored one never read.
  TSeccion s;
  s.Tipo = section.Tipo;
  s.a = section.a;
  s.b = section.b;
  s.c = section.c;
  s.d = section.d;
  s.e = section.e;
  CalcularCentro(s);
  CalcularTerminos(s, 0);
  if (!(s.A > 0 && s.Iy > 0 && s.Iz > 0)) return std::nullopt;

  const double a = s.a, b = s.b, c = s.c, d = s.d, e = s.e;
  SectionProperties p;
  p.A = s.A;
  p.Iy = s.Iy;
  p.Iz = s.Iz;
  p.yG = s.yG;
  p.zG = s.zG;
  // The enclosing rectangle; shear centre at the centroid unless set below.
  double width = a, height = b;
  p.yS = p.yG;
  p.zS = p.zG;
  p.Iw = 0.0;

  switch (s.Tipo) {
    case kRectangular:
      p.Wply = a * Sq(b) / 4;
      p.Wplz = Sq(a) * b / 4;
      break;
    case kSeccionT:
      p.Wply = TeeWply(a, b, c, d);
      p.Wplz = c * Sq(a) / 4 + (b - c) * Sq(d) / 4;
      // All walls meet where the mid-lines cross: no warping.
      p.zS = b - c / 2;
      break;
    case kSeccionL: {
      const double w = b - c;
      p.Wply = TeeWply(a, b, c, d);
      p.Wplz = AngleWplz(a, b, c, d);
      // The two legs as two areas: their product of inertia about the
      // centroid is A1*A2/A times the offsets of their centroids.
      p.Iyz = a * c * (w * d) * (a - d) * b / (4 * p.A);
      p.yS = d / 2;
      p.zS = b - c / 2;
      break;
    }
    case kCajon:
      p.Wply = a * c * (b - c) + d * Sq(b - 2 * c) / 2;
      p.Wplz = b * d * (a - d) + c * Sq(a - 2 * d) / 2;
      if (2 * d < a && 2 * c < b) {
        p.Iw = BoxWarping(a - d, b - c, c, d);
      } else {
        p.Iw.reset();  // the walls fill the box: no cell left to warp
      }
      break;
    case kSeccionI:
      p.Wply = FlangedWply(a, b, c, d);
      p.Wplz = c * Sq(a) / 2 + (b - 2 * c) * Sq(d) / 4;
      // Two flanges a x c, their mid-lines b - c apart.
      p.Iw = c * Cube(a) * Sq(b - c) / 24;
      if (!(*p.Iw > 0)) return std::nullopt;  // underflowed
      break;
    case kCircular:
      height = a;
      p.Wply = p.Wplz = Cube(a) / 6;
      break;
    case kTubular:
      height = a;
      p.Wply = p.Wplz = (Cube(a) - Cube(a - 2 * b)) / 6;
      break;
    case kSeccionU: {
      // Mid-lines: flanges bf long from the web's mid-line, h apart.
      const double h = b - c, bf = a - d / 2, tf = c, tw = d;
      p.Wply = FlangedWply(a, b, c, d);
      p.Wplz = ChannelWplz(a, b, c, d);
      const double ratio = 6 * bf * tf + h * tw;
      p.yS = d / 2 - 3 * Sq(bf) * tf / ratio;
      p.Iw = tf * Cube(bf) * Sq(h) / 12 * (3 * bf * tf + 2 * h * tw) / ratio;
      if (!(*p.Iw > 0)) return std::nullopt;  // underflowed
      break;
    }
    case kEliptica:
      p.Wply = a * Sq(b) / 6;
      p.Wplz = Sq(a) * b / 6;
      break;
    case kElipticaHueca: {
      const double ai = a - 2 * c, bi = b - 2 * c;
      p.Wply = (a * Sq(b) - ai * Sq(bi)) / 6;
      p.Wplz = (Sq(a) * b - Sq(ai) * bi) / 6;
      break;
    }
    case kDobleUTipoI: case kDobleUTipoII: {
      const double w = b - 2 * c, A1 = w * d + 2 * a * c;
      const double y1 = (w * Sq(d) / 2 + Sq(a) * c) / A1;  // from the web's outer face
      const double arm = s.Tipo == kDobleUTipoI ? e / 2 + y1 : e / 2 + a - y1;
      width = 2 * a + e;
      p.Wply = 2 * FlangedWply(a, b, c, d);
      p.Wplz = 2 * A1 * arm;
      // The two channels warp together only through the connections that
      // join them, which the section does not describe.
      p.Iw.reset();
      break;
    }
    case kDobleL: {
      const double w = b - c, A1 = a * c + w * d;
      const double y1 = (Sq(d) * w / 2 + Sq(a) * c / 2) / A1;
      width = 2 * a + e;
      p.Wply = 2 * TeeWply(a, b, c, d);
      p.Wplz = 2 * A1 * (e / 2 + y1);
      // The pair taken as the T it forms when the angles act together (the
      // two vertical legs one web): the crossing of the mid-lines.
      p.zS = b - c / 2;
      p.Iw.reset();
      break;
    }
    default: return std::nullopt;
  }

  p.Wely_sup = p.Iy / (height - p.zG);
  p.Wely_inf = p.Iy / p.zG;
  p.Welz_izq = p.Iz / p.yG;
  p.Welz_der = p.Iz / (width - p.yG);

  if (p.Iyz == 0) {
    // A symmetric section: y and z are the principal axes.
    if (p.Iy >= p.Iz) {
      p.Iu = p.Iy;
      p.Iv = p.Iz;
      p.alfa = 0;
    } else {
      p.Iu = p.Iz;
      p.Iv = p.Iy;
      p.alfa = kHalfPi;
    }
  } else {
    const double mean = (p.Iy + p.Iz) / 2;
    const double radius = std::hypot((p.Iy - p.Iz) / 2, p.Iyz);
    p.Iu = mean + radius;
    p.Iv = mean - radius;
    p.alfa = 0.5 * std::atan2(-2 * p.Iyz, p.Iy - p.Iz);
    if (p.alfa <= -kHalfPi) p.alfa += kPi;
  }
  p.iy = std::sqrt(p.Iy / p.A);
  p.iz = std::sqrt(p.Iz / p.A);
  p.iu = std::sqrt(p.Iu / p.A);
  p.iv = std::sqrt(p.Iv / p.A);

  if (!AllRepresentable(p)) return std::nullopt;
  return p;
}

const std::array<PropertyField, kPropertyCount>& PropertyFields() {
  using U = PropertyUnit;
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
  const double* values[] = {&p.yG,  &p.zG,  &p.Wely_sup, &p.Wely_inf, &p.Welz_izq, &p.Welz_der,
                            &p.Wply, &p.Wplz, &p.Iyz,    &p.Iu,       &p.Iv,       &p.alfa,
                            &p.iy,  &p.iz,  &p.iu,       &p.iv,       &p.yS,       &p.zS};
  if (i >= 0 && i < kPropertyCount - 1) return *values[i];
  if (i == kPropertyCount - 1) return p.Iw;
  return std::nullopt;
}

double ShownPropertyValue(double stored, PropertyUnit unit) {
  switch (unit) {
    case PropertyUnit::kLength: return stored / kFactorLength;
    case PropertyUnit::kModulus: return stored / kFactorModulus;
    case PropertyUnit::kInertia: return stored / kFactorInertia;
    case PropertyUnit::kWarping: return stored / 1e-12;  // m6 -> cm6
    case PropertyUnit::kAngle: return stored * (180 / kPi);
  }
  return stored;
}

}  // namespace zq
