// SPDX-License-Identifier: GPL-3.0-or-later
// Centroid and section terms of the fourteen shape types. Every formula is
// evaluated as written, term by term and left to right, with the constants
// below, so that results agree with any other faithful double evaluation to
// the last few bits (the build forbids fused multiply-add contraction).
#include <cmath>
#include <limits>

#include "model/filleted_sections.h"
#include "model/seccion.h"
#include "model/section_formulas.h"
#include "model/shape_functions.h"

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

bool Positive(double x) { return x > 0; }  // false for NaN

// The shape conditions, shared by the centroid and the terms: the first one
// the section fails.
CondicionForma CondicionIncumplida(const TSeccion& s) {
  return FirstFailedRule(s, ShapeTypeRow(s.Tipo).shape);
}

bool CumpleCondiciones(const TSeccion& s) { return CondicionIncumplida(s) == CondicionForma::kCumple; }

void ZeroUnusedDimensions(TSeccion& s) {
  double* dims[] = {&s.a, &s.b, &s.c, &s.d, &s.e, &s.f, &s.g, &s.h};
  const ShapeType& row = ShapeTypeRow(s.Tipo);
  for (int i = 0; i < 8; ++i)
    if (!row.UsesDimension(i)) *dims[i] = 0;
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

// One channel (web d x w on the left, flanges a x c), with the horizontal
// centroid distance y from the outer face of the web.
struct ChannelTerms {
  double A, Iy, Iz, It, Wt, Wy;
};
ChannelTerms Channel(double a, double b, double c, double d, double y) {
  const double w = b - 2 * c, L = w / 2;
  ChannelTerms r;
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

// Two channels side by side with the clear gap e: webs towards the gap
// (tipo I) or flange tips towards it (tipo II).
Terminos DobleU(const TSeccion& s, bool tipoI) {
  const double a = s.a, b = s.b, c = s.c, d = s.d, e = s.e, w = b - 2 * c;
  const double A1 = w * d + 2 * a * c;
  const double y1 = (w * Sq(d) / 2 + Sq(a) * c) / A1;
  const ChannelTerms k = Channel(a, b, c, d, y1);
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
  const ShapeType& row = ShapeTypeRow(s.Tipo);
  CondicionForma c = FirstFailedRule(s, row.shape);
  if (c == CondicionForma::kCumple) c = FirstFailedRule(s, row.formulas);
  if (c != CondicionForma::kCumple) return c;
  // A root fillet or a rounded corner: the exact shape's terms (nothing
  // here when every radius is 0, so those stay the sharp formulas').
  if (HasRadii(s)) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const auto r = FilletedTerms(s);
    t = r ? Terminos{r->A, r->Avy, r->Avz, r->It, r->Iy, r->Iz, r->Wt, r->Wy, r->Wz}
          : Terminos{kNaN, 0, 0, 0, 0, 0, 0, 0, 0};
  } else {
    t = row.terms(s);
  }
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

namespace terms {

Terminos Rectangular(const TSeccion& sec) {
  const double a = sec.a, b = sec.b;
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

Terminos Cajon(const TSeccion& s) {
  const double a = s.a, b = s.b, c = s.c, d = s.d;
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

Terminos Circular(const TSeccion& s) {
  const double a = s.a;
  Terminos r;
  r.A = r.Avy = r.Avz = kPi * Sq(a) / 4;
  r.It = r.A * Sq(a) / 8;
  r.Iy = r.Iz = r.It / 2;
  r.Wt = r.A * a / 4;
  r.Wy = r.Wz = 2 * r.Iy / a;
  return r;
}

Terminos Tubular(const TSeccion& s) {
  const double a = s.a, b = s.b;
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

Terminos SeccionU(const TSeccion& s) {
  const double a = s.a, b = s.b, c = s.c, d = s.d, w = b - 2 * c;
  const ChannelTerms k = Channel(a, b, c, d, s.yG);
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

Terminos Eliptica(const TSeccion& s) {
  const double a = s.a, b = s.b;
  Terminos r;
  r.A = r.Avy = r.Avz = kPi * a * b / 4;
  r.It = kPi16 * Cube(a) * Cube(b) / (Sq(a) + Sq(b));
  r.Iy = kPi64 * a * Cube(b);
  r.Iz = kPi64 * Cube(a) * b;
  // The largest shear stress is at the ends of the minor axis (Roark,
  // Table 10.7, case 2), whichever of a and b that is.
  const double major = Max(a, b), minor = Min(a, b);
  r.Wt = kPi16 * major * Sq(minor);
  r.Wy = 2 * r.Iy / b;
  r.Wz = 2 * r.Iz / a;
  return r;
}

Terminos ElipticaHueca(const TSeccion& s) {
  const double a = s.a, b = s.b, c = s.c;
  const double ai = a - 2 * c, bi = b - 2 * c;
  Terminos r;
  r.A = kPi4 * (a * b - ai * bi);
  r.Avy = r.Avz = 2 * r.A * kInvPi;
  r.It = kPi16 * (Cube(a) * Cube(b) / (Sq(a) + Sq(b)) - Cube(ai) * Cube(bi) / (Sq(ai) + Sq(bi)));
  r.Iy = kPi64 * (a * Cube(b) - ai * Cube(bi));
  r.Iz = kPi64 * (Cube(a) * b - Cube(ai) * bi);
  // As the solid ellipse: the largest stress at the ends of the minor axis.
  const double major = Max(a, b), minor = Min(a, b);
  r.Wt = r.It * (Sq(a) + Sq(b)) / (Sq(major) * minor);
  r.Wy = 2 * r.Iy / b;
  r.Wz = 2 * r.Iz / a;
  return r;
}

Terminos DobleUTipoI(const TSeccion& s) { return DobleU(s, true); }
Terminos DobleUTipoII(const TSeccion& s) { return DobleU(s, false); }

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

}  // namespace terms

namespace centroid {

ShapeCentroid Generica(const TSeccion& s) {
  // A generic section without a size sits one centimetre from each edge.
  if (Positive(s.a) && Positive(s.b)) return {s.a / 2, s.b / 2};
  return {0.01, 0.01};
}

ShapeCentroid Centred(const TSeccion& s) { return {s.a / 2, s.b / 2}; }

ShapeCentroid SeccionT(const TSeccion& s) {
  const double a = s.a, b = s.b, c = s.c, d = s.d;
  const double A1 = a * c + (b - c) * d;
  return {a / 2, (d * Sq(b - c) / 2 + a * c * (b - c / 2)) / A1};
}

ShapeCentroid SeccionL(const TSeccion& s) {
  const double a = s.a, b = s.b, c = s.c, d = s.d;
  const double A1 = a * c + (b - c) * d;
  return {(Sq(d) * (b - c) / 2 + Sq(a) * c / 2) / A1, (a * c * (b - c / 2) + d * Sq(b - c) / 2) / A1};
}

ShapeCentroid SeccionI(const TSeccion& s) { return {s.a / 2, s.c + (s.b - 2 * s.c) / 2}; }

ShapeCentroid Round(const TSeccion& s) { return {s.a / 2, s.a / 2}; }

ShapeCentroid SeccionU(const TSeccion& s) {
  const double a = s.a, b = s.b, c = s.c, d = s.d;
  const double A1 = (b - 2 * c) * d + 2 * a * c;
  return {((b - 2 * c) * Sq(d) / 2 + Sq(a) * c) / A1, c + (b - 2 * c) / 2};
}

ShapeCentroid DobleU(const TSeccion& s) { return {s.a + s.e / 2, s.b / 2}; }

ShapeCentroid DobleL(const TSeccion& s) {
  // The pair's height is that of one angle.
  const double a = s.a, b = s.b, c = s.c, d = s.d;
  const double A1 = a * c + (b - c) * d;
  return {a + s.e / 2, (a * c * (b - c / 2) + d * Sq(b - c) / 2) / A1};
}

}  // namespace centroid

void CalcularCentro(TSeccion& s) {
  const ShapeType& row = ShapeTypeRow(s.Tipo);
  if (!row.centroid || !CumpleCondiciones(s)) return;
  if (HasRadii(s)) {
    // The exact shape's centroid, when its formulas have a shape to work on.
    if (const auto g = FilletedCentroid(s)) {
      s.yG = g->y;
      s.zG = g->z;
    }
    return;
  }
  const ShapeCentroid g = row.centroid(s);
  s.yG = g.y;
  s.zG = g.z;
}

void CalcularTerminos(TSeccion& s, double pe) {
  const ShapeType& row = ShapeTypeRow(s.Tipo);
  if (!row.Known()) {
    const double p = s.A * pe;
    s.p = std::isfinite(p) ? p : 0;
    return;
  }
  if (!row.terms) return;  // typed by the user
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
  const ShapeType& row = ShapeTypeRow(s.Tipo);
  if (!row.Known() || !row.terms) return CondicionForma::kCumple;
  TSeccion copy = s;
  ZeroUnusedDimensions(copy);
  Terminos t;
  double p = 0;
  return Evaluar(copy, pe, t, p);
}

int CondicionFormaStringId(CondicionForma c) {
  switch (c) {
    case CondicionForma::kCumple:
    case CondicionForma::kTipoDesconocido:
    case CondicionForma::kDNoMayorQueA: return 0;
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
    case CondicionForma::kRadioNoNegativo: return 15424;
    case CondicionForma::kRadioCabe: return 15425;
    case CondicionForma::kEsquinaInterior: return 15426;
    case CondicionForma::kPendienteAla: return 15433;
  }
  return 0;
}

}  // namespace zq
