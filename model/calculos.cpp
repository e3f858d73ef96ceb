// SPDX-License-Identifier: GPL-3.0-or-later
// Centroid and section terms of the fourteen shape types. Every formula is
// evaluated as written, term by term and left to right, with the constants
// below, so that results agree with any other faithful double evaluation to
// the last few bits (the build forbids fused multiply-add contraction).
#include <cmath>

#include "model/seccion.h"
#include "model/section_formulas.h"

namespace zq {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kPi2 = 9.869604401089358;
constexpr double kPi4 = 0.7853981633974483;
constexpr double kPi16 = 0.19634954084936207;
constexpr double kPi64 = 0.04908738521234052;
constexpr double kInvPi = 0.3183098861837907;
// The torsion formulas use this decimal, not 1/3.
constexpr double kTercio = 0.333333333333;
// 4/7 of the flange width: where the shear flow of a Doble U tipo I is taken.
constexpr double kCuatroSeptimos = 0.5714285714285714;

using namespace formulas;
double Min(double x, double y) { return x < y ? x : y; }
double Max(double x, double y) { return x > y ? x : y; }

// Torsion constant of a p x q rectangle with both short ends free.
double KLibre(double p, double q) {
  const double t = Min(p, q), s = Max(p, q);
  return (kTercio - 0.21 * (t / s) * (1 - Pow4(t) / (12 * Pow4(s)))) * s * Cube(t);
}

// The same for a rectangle joined to the rest of the shape at one end.
double KUnido(double p, double q) {
  const double t = Min(p, q), s = Max(p, q);
  return (kTercio - 0.105 * (t / s) * (1 - Pow4(t) / (192 * Pow4(s)))) * s * Cube(t);
}

// Divides a torsion constant into the torsional modulus, for a joint of
// inscribed-circle diameter d in a shape of area area.
double FactorC(double d, double area) {
  const double u = kPi2 * Pow4(d) / (16 * Sq(area));
  return d / (1 + u) * (1 + 0.15 * u);
}

// Joint of a T or an I: inscribed-circle diameter and correction factor.
struct Union {
  double D, alfa;
};
Union UnionT(double q, double r) { return {(Sq(q) + Sq(r) / 4) / q, 0.15 * Min(q, r) / Max(q, r)}; }
// Joint of an L or of a channel taken as two angles.
Union UnionL(double q, double r) {
  return {2 * (q + r - std::sqrt(2 * q * r)), 0.07 * Min(q, r) / Max(q, r)};
}

// The nine terms A..Wz, in the order of the record.
struct Terminos {
  double A = 0, Avy = 0, Avz = 0, It = 0, Iy = 0, Iz = 0, Wt = 0, Wy = 0, Wz = 0;
};

bool Positive(double x) { return x > 0; }  // false for NaN

// The first of a, b, c, d (count of them) that is not > 0.
CondicionForma FirstNotPositive(const TSeccion& s, int count) {
  const double dims[] = {s.a, s.b, s.c, s.d};
  constexpr CondicionForma conditions[] = {CondicionForma::kAPositiva, CondicionForma::kBPositiva,
                                           CondicionForma::kCPositiva, CondicionForma::kDPositiva};
  for (int i = 0; i < count; ++i)
    if (!Positive(dims[i])) return conditions[i];
  return CondicionForma::kCumple;
}

// The shape conditions, shared by the centroid and the terms: the first one
// the section fails.
CondicionForma CondicionIncumplida(const TSeccion& s) {
  using C = CondicionForma;
  switch (s.Tipo) {
    case kGenerica: return C::kCumple;
    case kRectangular:
    case kEliptica: return FirstNotPositive(s, 2);
    case kSeccionT:
    case kSeccionL:
    case kSeccionI:
    case kSeccionU: return FirstNotPositive(s, 4);
    case kCajon:
      if (const C c = FirstNotPositive(s, 4); c != C::kCumple) return c;
      if (!(2 * s.d <= s.a)) return C::kDosDNoMayorQueA;
      if (!(2 * s.c <= s.b)) return C::kDosCNoMayorQueB;
      return C::kCumple;
    case kCircular: return FirstNotPositive(s, 1);
    case kTubular:
      if (const C c = FirstNotPositive(s, 2); c != C::kCumple) return c;
      return 2 * s.b < s.a ? C::kCumple : C::kDosBMenorQueA;
    case kElipticaHueca: return FirstNotPositive(s, 3);
    case kDobleUTipoI:
    case kDobleUTipoII:
    case kDobleL:
      if (const C c = FirstNotPositive(s, 4); c != C::kCumple) return c;
      return s.e >= 0 ? C::kCumple : C::kENoNegativa;
    default: return C::kTipoDesconocido;
  }
}

bool CumpleCondiciones(const TSeccion& s) { return CondicionIncumplida(s) == CondicionForma::kCumple; }

// Where the shape conditions let through a section whose formulas have no
// meaning: a web or leg of no depth, a hollow ellipse with no hole left.
CondicionForma FormulaSinSentido(const TSeccion& s) {
  using C = CondicionForma;
  switch (s.Tipo) {
    case kSeccionT:
    case kSeccionL:
    case kDobleL: return Positive(s.b - s.c) ? C::kCumple : C::kBMayorQueC;
    case kSeccionI:
    case kSeccionU:
    case kDobleUTipoI:
    case kDobleUTipoII: return Positive(s.b - 2 * s.c) ? C::kCumple : C::kBMayorQueDosC;
    case kElipticaHueca:
      if (!Positive(s.a - 2 * s.c)) return C::kAMayorQueDosC;
      return Positive(s.b - 2 * s.c) ? C::kCumple : C::kBMayorQueDosC;
    default: return C::kCumple;
  }
}

void ZeroUnusedDimensions(TSeccion& s) {
  double* dims[] = {&s.a, &s.b, &s.c, &s.d, &s.e, &s.f, &s.g, &s.h};
  for (int i = UsedDimensions(s.Tipo); i < 8; ++i) *dims[i] = 0;
}

Terminos Rectangular(double a, double b) {
  const double t = Min(a, b), s = Max(a, b);
  Terminos r;
  r.A = r.Avy = r.Avz = a * b;
  r.Iy = a * Cube(b) / 12;
  r.Iz = b * Cube(a) / 12;
  r.It = KLibre(a, b);
  r.Wt = (Sq(t) * Sq(s) / 2) / (1.5 * s + 0.9 * t);
  r.Wy = a * Sq(b) / 6;
  r.Wz = Sq(a) * b / 6;
  return r;
}

// Area, shear areas and Iy of a T or an L: flange a x c on top of a web or
// leg d x w, w = b - c.
struct FlangeAndWeb {
  double A, Avy, Avz, Iy;
};
FlangeAndWeb TeeOrAngle(double a, double b, double c, double d) {
  const double w = b - c;
  FlangeAndWeb r;
  r.A = a * c + w * d;
  r.Avy = b * d;
  r.Avz = a * c;
  const double z0 = (Sq(w) * d + 2 * a * c * w + a * Sq(c)) / (2 * r.A);
  r.Iy = a * c * Sq(w + c / 2 - z0) + a * Cube(c) / 12 + w * d * Sq(w) / 12 + w * d * Sq(z0 - w / 2);
  return r;
}

// The terms a T and an L share, the joint of flange and web or leg taken as
// joint describes it; Iz and Wz are each shape's own.
Terminos TeeOrAngleTerms(const TSeccion& s, Union (*joint)(double, double)) {
  const double a = s.a, b = s.b, c = s.c, d = s.d, w = b - c;
  const FlangeAndWeb fw = TeeOrAngle(a, b, c, d);
  Terminos r;
  r.A = fw.A;
  r.Avy = fw.Avy;
  r.Avz = fw.Avz;
  r.Iy = fw.Iy;
  const Union u = joint(Min(a, c), Min(d, w));
  r.It = KLibre(a, c) + KUnido(d, w) + u.alfa * Pow4(u.D);
  r.Wt = r.It / FactorC(u.D, r.A);
  r.Wy = r.Iy / Max(s.zG, b - s.zG);
  return r;
}

Terminos SeccionT(const TSeccion& s) {
  const double a = s.a, d = s.d, w = s.b - s.c;
  Terminos r = TeeOrAngleTerms(s, UnionT);
  r.Iz = s.c * Cube(a) / 12 + w * Cube(d) / 12;
  r.Wz = r.Iz / (a / 2);
  return r;
}

Terminos SeccionL(const TSeccion& s) {
  Terminos r = TeeOrAngleTerms(s, UnionL);
  r.Iz = AngleIz(s.a, s.b, s.c, s.d, r.A);
  r.Wz = r.Iz / Max(s.yG, s.a - s.yG);
  return r;
}

Terminos Cajon(double a, double b, double c, double d) {
  Terminos r;
  r.A = (b - 2 * c) * 2 * d + 2 * a * c;
  r.Avy = r.A * b / (a + b);
  r.Avz = r.A * a / (a + b);
  r.Iy = a * Cube(b) / 12 - (a - 2 * d) * Cube(b - 2 * c) / 12;
  r.Iz = b * Cube(a) / 12 - (b - 2 * c) * Cube(a - 2 * d) / 12;
  r.It = 2 * d * c * Sq(a - d) * Sq(b - c) / (a * d + b * c - Sq(d) - Sq(c));
  r.Wt = 2 * Max(c, d) * (a - d) * (b - c);  // the thicker wall, as the system has it
  r.Wy = 2 * r.Iy / b;
  r.Wz = 2 * r.Iz / a;
  return r;
}

Terminos SeccionI(const TSeccion& s) {
  const double a = s.a, b = s.b, c = s.c, d = s.d, w = b - 2 * c;
  Terminos r;
  r.A = w * d + 2 * a * c;
  r.Avy = w * d;
  r.Avz = 2 * a * c;
  r.Iy = a * Cube(b) / 12 - (a - d) * Cube(w) / 12;
  r.Iz = w * Cube(d) / 12 + 2 * c * Cube(a) / 12;
  const Union u = UnionT(Min(a, c), Min(d, w));
  // The web term uses 1/3 itself and has no end correction.
  r.It = 2 * KLibre(a, c) + Max(d, w) * Cube(Min(d, w)) / 3 + 2 * u.alfa * Pow4(u.D);
  r.Wt = r.It / FactorC(u.D, r.A);
  r.Wy = r.Iy / Max(s.zG, b - s.zG);
  r.Wz = r.Iz / (a / 2);
  return r;
}

Terminos Circular(double a) {
  Terminos r;
  r.A = r.Avy = r.Avz = kPi * Sq(a) / 4;
  r.It = r.A * Sq(a) / 8;
  r.Iy = r.Iz = r.It / 2;
  r.Wt = r.A * a / 4;
  r.Wy = r.Wz = 2 * r.Iy / a;
  return r;
}

Terminos Tubular(double a, double b) {
  const double R = a / 2, rr = a / 2 - b;
  Terminos r;
  r.A = kPi * (Sq(R) - Sq(rr));
  r.Avy = r.Avz = 2 * r.A * kInvPi;
  r.It = kPi * (Pow4(R) - Pow4(rr)) / 2;
  r.Iy = r.Iz = kPi4 * (Pow4(R) - Pow4(rr));
  r.Wt = 2 * r.It / a;
  r.Wy = r.Wz = 2 * r.Iy / a;
  return r;
}

// One channel (web d x w on the left, flanges a x c), with the horizontal
// centroid distance y from the outer face of the web.
struct Canal {
  double A, Iy, Iz, It, Wt, Wy;
};
Canal Channel(double a, double b, double c, double d, double y) {
  const double w = b - 2 * c, L = w / 2;
  Canal r;
  r.A = w * d + 2 * a * c;
  r.Iy = a * Cube(b) / 12 - (a - d) * Cube(w) / 12;
  r.Iz = ChannelIz(a, b, c, d, y);
  // Taken as two angles, each a flange and half the web.
  const Union u = UnionL(Min(a, c), Min(d, L));
  r.It = 2 * (KLibre(a, c) + KUnido(d, L) + u.alfa * Pow4(u.D));
  r.Wt = r.It / FactorC(u.D, r.A);
  r.Wy = r.Iy / (w / 2 + c);
  return r;
}

Terminos SeccionU(const TSeccion& s) {
  const double a = s.a, b = s.b, c = s.c, d = s.d, w = b - 2 * c;
  const Canal k = Channel(a, b, c, d, s.yG);
  Terminos r;
  r.A = k.A;
  r.Avy = w * d;
  r.Avz = 2 * a * c;
  r.Iy = k.Iy;
  r.Iz = k.Iz;
  r.It = k.It;
  r.Wt = k.Wt;
  r.Wy = k.Wy;
  r.Wz = r.Iz / Max(s.yG, a - s.yG);
  return r;
}

Terminos Eliptica(double a, double b) {
  Terminos r;
  r.A = r.Avy = r.Avz = kPi * a * b / 4;
  r.It = kPi16 * Cube(a) * Cube(b) / (Sq(a) + Sq(b));
  r.Iy = kPi64 * a * Cube(b);
  r.Iz = kPi64 * Cube(a) * b;
  r.Wt = kPi16 * a * Sq(b);
  r.Wy = 2 * r.Iy / b;
  r.Wz = 2 * r.Iz / a;
  return r;
}

Terminos ElipticaHueca(double a, double b, double c) {
  const double ai = a - 2 * c, bi = b - 2 * c;
  Terminos r;
  r.A = kPi4 * (a * b - ai * bi);
  r.Avy = r.Avz = 2 * r.A * kInvPi;
  r.It = kPi16 * (Cube(a) * Cube(b) / (Sq(a) + Sq(b)) - Cube(ai) * Cube(bi) / (Sq(ai) + Sq(bi)));
  r.Iy = kPi64 * (a * Cube(b) - ai * Cube(bi));
  r.Iz = kPi64 * (Cube(a) * b - Cube(ai) * bi);
  r.Wt = r.It * (Sq(a) + Sq(b)) / (Sq(a) * b);
  r.Wy = 2 * r.Iy / b;
  r.Wz = 2 * r.Iz / a;
  return r;
}

// Two channels side by side with the clear gap e: webs towards the gap
// (tipo I) or flange tips towards it (tipo II).
Terminos DobleU(const TSeccion& s) {
  const double a = s.a, b = s.b, c = s.c, d = s.d, e = s.e, w = b - 2 * c;
  const double A1 = w * d + 2 * a * c;
  const double y1 = (w * Sq(d) / 2 + Sq(a) * c) / A1;
  const Canal k = Channel(a, b, c, d, y1);
  const bool tipoI = s.Tipo == kDobleUTipoI;
  const double dist = tipoI ? e / 2 + y1 : e / 2 + a - y1;
  Terminos r;
  r.A = 2 * A1;
  r.Avy = 2 * w * d;
  r.Iz = 2 * (A1 * Sq(dist) + k.Iz);
  r.Iy = 2 * k.Iy;
  r.It = 2 * k.It;
  r.Wt = 2 * k.Wt;
  r.Wy = 2 * k.Wy;
  r.Wz = r.Iz / (e / 2 + a);
  double S;
  if (tipoI) {
    const double kk = kCuatroSeptimos * a, m = a - kk;
    S = 2 * m * c * (e / 2 + kk + m / 2);
  } else {
    S = A1 * dist;
  }
  r.Avz = r.Iz * 2 * c / S;
  return r;
}

// Two angles with their vertical legs back to back and the clear gap e.
Terminos DobleL(const TSeccion& s) {
  const double a = s.a, b = s.b, c = s.c, d = s.d, e = s.e, w = b - c;
  const double A1 = a * c + w * d;
  const double y1 = (Sq(d) * w / 2 + Sq(a) * c / 2) / A1;
  const double z1 = (a * c * (b - c / 2) + Sq(w) * d / 2) / A1;
  const double Iz1 = AngleIz(a, b, c, d, A1);
  const double Iy1 = TeeOrAngle(a, b, c, d).Iy;
  const Union u = UnionL(Min(a, c), Min(d, w));
  const double It1 = KLibre(a, c) + KUnido(d, w) + u.alfa * Pow4(u.D);
  const double Wt1 = It1 / FactorC(u.D, A1);
  const double Wy1 = Iy1 / Max(z1, b - z1);
  const double dist = e / 2 + y1;
  Terminos r;
  r.A = 2 * A1;
  r.Avy = 2 * b * d;
  r.Iz = 2 * (A1 * Sq(dist) + Iz1);
  r.Iy = 2 * Iy1;
  r.It = 2 * It1;
  r.Wt = 2 * Wt1;
  r.Wy = 2 * Wy1;
  r.Wz = r.Iz / (e / 2 + a);
  const double S = (a - d) * c * (e / 2 + d + (a - d) / 2);
  r.Avz = r.Iz * c / S;
  return r;
}

Terminos Calcular(const TSeccion& s) {
  switch (s.Tipo) {
    case kRectangular: return Rectangular(s.a, s.b);
    case kSeccionT: return SeccionT(s);
    case kSeccionL: return SeccionL(s);
    case kCajon: return Cajon(s.a, s.b, s.c, s.d);
    case kSeccionI: return SeccionI(s);
    case kCircular: return Circular(s.a);
    case kTubular: return Tubular(s.a, s.b);
    case kSeccionU: return SeccionU(s);
    case kEliptica: return Eliptica(s.a, s.b);
    case kElipticaHueca: return ElipticaHueca(s.a, s.b, s.c);
    case kDobleUTipoI:
    case kDobleUTipoII: return DobleU(s);
    case kDobleL: return DobleL(s);
    default: return {};
  }
}

bool AllFinite(const Terminos& t, double p) {
  for (double x : {t.A, t.Avy, t.Avz, t.It, t.Iy, t.Iz, t.Wt, t.Wy, t.Wz, p}) {
    if (!std::isfinite(x)) return false;
  }
  return true;
}

// The terms of a section of a known type with a formula (its unused
// dimensions already 0), or zeros and the condition that kept them zero.
CondicionForma Evaluar(const TSeccion& s, double pe, Terminos& t, double& p) {
  t = Terminos{};
  p = 0;
  CondicionForma c = CondicionIncumplida(s);
  if (c == CondicionForma::kCumple) c = FormulaSinSentido(s);
  if (c != CondicionForma::kCumple) return c;
  t = Calcular(s);
  p = t.A * pe;
  // A division by zero, a negative root or an overflow the conditions did
  // not foresee: the section counts as impossible rather than store it.
  if (!AllFinite(t, p)) {
    t = Terminos{};
    p = 0;
    return CondicionForma::kTerminosNoFinitos;
  }
  return CondicionForma::kCumple;
}

}  // namespace

void CalcularCentro(TSeccion& s) {
  if (s.Tipo < 0 || s.Tipo >= kShapeTypeCount || !CumpleCondiciones(s)) return;
  const double a = s.a, b = s.b, c = s.c, d = s.d, e = s.e;
  double y = 0, z = 0;
  switch (s.Tipo) {
    case kGenerica:
      // A generic section without a size sits one centimetre from each edge.
      if (Positive(a) && Positive(b)) {
        y = a / 2;
        z = b / 2;
      } else {
        y = z = 0.01;
      }
      break;
    case kRectangular:
    case kCajon:
    case kEliptica:
    case kElipticaHueca:
      y = a / 2;
      z = b / 2;
      break;
    case kSeccionT: {
      const double A1 = a * c + (b - c) * d;
      y = a / 2;
      z = (d * Sq(b - c) / 2 + a * c * (b - c / 2)) / A1;
      break;
    }
    case kSeccionL: {
      const double A1 = a * c + (b - c) * d;
      y = (Sq(d) * (b - c) / 2 + Sq(a) * c / 2) / A1;
      z = (a * c * (b - c / 2) + d * Sq(b - c) / 2) / A1;
      break;
    }
    case kSeccionI:
      y = a / 2;
      z = c + (b - 2 * c) / 2;
      break;
    case kCircular:
    case kTubular: y = z = a / 2; break;
    case kSeccionU: {
      const double A1 = (b - 2 * c) * d + 2 * a * c;
      y = ((b - 2 * c) * Sq(d) / 2 + Sq(a) * c) / A1;
      z = c + (b - 2 * c) / 2;
      break;
    }
    case kDobleUTipoI:
    case kDobleUTipoII:
      y = a + e / 2;
      z = b / 2;
      break;
    case kDobleL: {
      // The pair's height is that of one angle.
      const double A1 = a * c + (b - c) * d;
      y = a + e / 2;
      z = (a * c * (b - c / 2) + d * Sq(b - c) / 2) / A1;
      break;
    }
    default: return;
  }
  s.yG = y;
  s.zG = z;
}

void CalcularTerminos(TSeccion& s, double pe) {
  if (s.Tipo == kGenerica) return;  // its terms are typed by the user
  if (s.Tipo < 0 || s.Tipo >= kShapeTypeCount) {
    const double p = s.A * pe;
    s.p = std::isfinite(p) ? p : 0;
    return;
  }
  ZeroUnusedDimensions(s);
  Terminos t;
  double p = 0;
  Evaluar(s, pe, t, p);
  s.A = t.A;
  s.Avy = t.Avy;
  s.Avz = t.Avz;
  s.It = t.It;
  s.Iy = t.Iy;
  s.Iz = t.Iz;
  s.Wt = t.Wt;
  s.Wy = t.Wy;
  s.Wz = t.Wz;
  s.p = p;
}

CondicionForma CondicionDeTerminos(const TSeccion& s, double pe) {
  if (s.Tipo == kGenerica || s.Tipo < 0 || s.Tipo >= kShapeTypeCount) return CondicionForma::kCumple;
  TSeccion copy = s;
  ZeroUnusedDimensions(copy);
  Terminos t;
  double p = 0;
  return Evaluar(copy, pe, t, p);
}

int CondicionFormaStringId(CondicionForma c) {
  switch (c) {
    case CondicionForma::kCumple:
    case CondicionForma::kTipoDesconocido: return 0;
    case CondicionForma::kAPositiva: return 15382;
    case CondicionForma::kBPositiva: return 15383;
    case CondicionForma::kCPositiva: return 15384;
    case CondicionForma::kDPositiva: return 15385;
    case CondicionForma::kENoNegativa: return 15386;
    case CondicionForma::kDosDNoMayorQueA: return 15387;
    case CondicionForma::kDosCNoMayorQueB: return 15388;
    case CondicionForma::kDosBMenorQueA: return 15389;
    case CondicionForma::kBMayorQueC: return 15390;
    case CondicionForma::kBMayorQueDosC: return 15391;
    case CondicionForma::kAMayorQueDosC: return 15392;
    case CondicionForma::kTerminosNoFinitos: return 15393;
  }
  return 0;
}

}  // namespace zq
