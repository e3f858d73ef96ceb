// SPDX-License-Identifier: GPL-3.0-or-later
// Geometry, terms, properties and outline of the shapes with radii.
#include "model/filleted_sections.h"

#include <algorithm>
#include <cmath>

#include "model/tapered_sections.h"

namespace zq {
namespace {

using fillet::Rect;
using fillet::Region;

constexpr double kPi = 3.141592653589793;
constexpr double kPi2 = 9.869604401089358;
constexpr double kHalfPi = kPi / 2;

double Sq(double x) { return x * x; }
double Cube(double x) { return x * x * x; }
double Pow4(double x) { return Sq(Sq(x)); }

double* RadiusField(TSeccion& s, int index) {
  double* dims[] = {&s.a, &s.b, &s.c, &s.d, &s.e, &s.f, &s.g, &s.h};
  return dims[index];
}

// The same section with its radii set to 0: the sharp-cornered shape.
TSeccion Sharp(const TSeccion& s) {
  TSeccion sharp = s;
  const int first = FirstRadiusDimension(s.Tipo);
  if (first >= 0) {
    for (int i = first; i <= LastRadiusDimension(s.Tipo); ++i) *RadiusField(sharp, i) = 0;
  }
  return sharp;
}

bool NonNegative(double x) { return x >= 0 && std::isfinite(x); }

// A channel with its web's outer face at y0, flanges a long towards dir.
void AddChannel(Region& g, double y0, int dir, double a, double b, double c, double d, double r) {
  auto span = [&](double from, double to) { return std::pair{std::min(from, to), std::max(from, to)}; };
  const auto [w0, w1] = span(y0, y0 + dir * d);
  const auto [f0, f1] = span(y0 + dir * d, y0 + dir * a);
  g.Add(Rect{w0, 0, w1, b});
  g.Add(Rect{f0, 0, f1, c});
  g.Add(Rect{f0, b - c, f1, b});
  g.AddFillet(y0 + dir * d, c, r, dir, 1);
  g.AddFillet(y0 + dir * d, b - c, r, dir, -1);
}

// An angle with its vertical leg's outer face at y0, the horizontal leg at
// the top reaching a towards dir; root radius r1, toe radius r2.
void AddAngle(Region& g, double y0, int dir, double a, double b, double c, double d, double r1, double r2) {
  g.Add(Rect{std::min(y0, y0 + dir * d), 0, std::max(y0, y0 + dir * d), b - c});
  g.Add(Rect{std::min(y0, y0 + dir * a), b - c, std::max(y0, y0 + dir * a), b});
  g.AddFillet(y0 + dir * d, b - c, r1, dir, -1);
  // The toes are rounded on their inner edge.
  g.RoundCorner(y0 + dir * a, b - c, r2, dir, -1);
  g.RoundCorner(y0 + dir * d, 0, r2, dir, -1);
}

// The inner corner of a box (walls d along y, c along z, inner radius ri)
// lies within its outer corner (radius ro): every point of the hole's
// corner near the outer arc is no further than ro from the arc's centre.
bool InnerCornerInside(double c, double d, double ro, double ri) {
  if (!(ro > 0)) return true;
  // The ends of the hole's straight sides next to the corner.
  if (d < ro && c + ri < ro && Sq(ro - d) + Sq(ro - c - ri) > Sq(ro)) return false;
  if (d + ri < ro && c < ro && Sq(ro - d - ri) + Sq(ro - c) > Sq(ro)) return false;
  // The inner arc's point furthest from the outer arc's centre.
  const double dy = d + ri - ro, dz = c + ri - ro;
  if (ri > 0 && dy <= 0 && dz <= 0 && std::hypot(dy, dz) + ri > ro) return false;
  return true;
}

// Torsion constant of a p x q rectangle with both short ends free, and with
// one end joined to the rest (Roark's Formulas for Stress and Strain, 7th
// ed., Table 10.7, the thin rectangles of the open shapes).
double RectFree(double p, double q) {
  const double t = std::min(p, q), s = std::max(p, q);
  return (1.0 / 3 - 0.21 * (t / s) * (1 - Pow4(t) / (12 * Pow4(s)))) * s * Cube(t);
}
double RectJoined(double p, double q) {
  const double t = std::min(p, q), s = std::max(p, q);
  return (1.0 / 3 - 0.105 * (t / s) * (1 - Pow4(t) / (192 * Pow4(s)))) * s * Cube(t);
}

// Torsional modulus from the torsion constant: the largest stress sits on
// the joint's inscribed circle of diameter D (Roark, Table 10.7), the same
// factor the sharp-cornered shapes use.
double StressFactor(double D, double area) {
  const double u = kPi2 * Pow4(D) / (16 * Sq(area));
  return D / (1 + u) * (1 + 0.15 * u);
}

// The joint of a flange tf thick and a web tw thick meeting in its middle
// with root radius r: the diameter of the circle inscribed between the
// flange's outer face and the two fillets, and the joint's coefficient, as
// the rolled-section tables use them (ArcelorMittal, Sales programme,
// "Torsion constant It"; after El Darwish and Johnston, "Torsion of
// structural shapes", ASCE J. Struct. Div. 91, 1965).
struct Joint {
  double D, alfa;
};
Joint TeeJoint(double tf, double tw, double r) {
  const double D = (Sq(r + tw / 2) + Sq(r + tf) - Sq(r)) / (2 * r + tf);
  return {D, (tw / tf) * (0.145 + 0.1 * r / tf)};
}

// The corner joint of two plates t1 and t2 thick with root radius r (an
// angle, or a channel taken as two angles): Roark, Table 10.7, L section,
// D = 2 (3r + t1 + t2 - sqrt(2 (2r + t1)(2r + t2))), alfa = (t/t')(0.07 +
// 0.076 r/t') with t <= t'. With r = 0 these are the sharp shapes' values.
Joint CornerJoint(double t1, double t2, double r) {
  const double tmin = std::min(t1, t2), tmax = std::max(t1, t2);
  const double D = 2 * (3 * r + t1 + t2 - std::sqrt(2 * (2 * r + t1) * (2 * r + t2)));
  return {D, (tmin / tmax) * (0.07 + 0.076 * r / tmax)};
}

// Rolled I and H sections (ArcelorMittal tables):
// It = 2/3 (b - 0.63 tf) tf^3 + 1/3 (h - 2 tf) tw^3
//      + 2 (tw/tf)(0.145 + 0.1 r/tf) [((r + tw/2)^2 + (r + tf)^2 - r^2) / (2r + tf)]^4.
Torsion ITorsion(double a, double b, double c, double d, double r, double area) {
  const Joint j = TeeJoint(c, d, r);
  Torsion t;
  t.It = 2.0 / 3 * (a - 0.63 * c) * Cube(c) + (b - 2 * c) * Cube(d) / 3 + 2 * j.alfa * Pow4(j.D);
  t.Wt = t.It / StressFactor(j.D, area);
  return t;
}

// A T: one flange and one joint of the I formula; the web has a free end,
// corrected as Roark's rectangle joined at one end (t^3 (s - 0.315 t)/3).
Torsion TTorsion(double a, double b, double c, double d, double r, double area) {
  const Joint j = TeeJoint(c, d, r);
  Torsion t;
  t.It = (a - 0.63 * c) * Cube(c) / 3 + RectJoined(d, b - c) + j.alfa * Pow4(j.D);
  t.Wt = t.It / StressFactor(j.D, area);
  return t;
}

// An angle: both legs as Roark's rectangles and the corner joint with its
// fillet (the toe radius changes the constant by far less than the
// formula's own accuracy and is left out).
Torsion LTorsion(double a, double b, double c, double d, double r, double area) {
  const Joint j = CornerJoint(c, d, r);
  Torsion t;
  t.It = RectFree(a, c) + RectJoined(d, b - c) + j.alfa * Pow4(j.D);
  t.Wt = t.It / StressFactor(j.D, area);
  return t;
}

// A channel as two angles, each a flange and half the web, the corner
// joints with their fillets (Roark, Table 10.7).
Torsion UTorsion(double a, double b, double c, double d, double r, double area) {
  const Joint j = CornerJoint(c, d, r);
  Torsion t;
  t.It = 2 * (RectFree(a, c) + RectJoined(d, (b - 2 * c) / 2) + j.alfa * Pow4(j.D));
  t.Wt = t.It / StressFactor(j.D, area);
  return t;
}

// Hollow sections with rounded corners, EN 10219-2:2006 Annex B (and
// EN 10210-2 Annex B): on the mid-line with corner radius Rc = (ro + ri)/2,
//   h = 2 ((B - t) + (H - t)) - 2 Rc (4 - pi),   Ah = (B - t)(H - t) - Rc^2 (4 - pi),
//   K = 2 Ah t / h,   It = t^3 h / 3 + 2 K Ah,   Wt = It / (t + K / t).
// Walls of two thicknesses (c top and bottom, d at the sides) enter as the
// sum of length over thickness around the cell, the corners at their mean,
// and t in Wt is the thinner wall; with c = d these are the formulas above.
Torsion BoxTorsion(double a, double b, double c, double d, double ro, double ri) {
  const double rc = (ro + ri) / 2, bm = a - d, hm = b - c;
  const double corners = 4 - kPi;
  const double ah = bm * hm - Sq(rc) * corners;
  const double top = bm - 2 * rc, side = hm - 2 * rc, arcs = 2 * kPi * rc;
  const double overT = 2 * top / c + 2 * side / d + arcs / ((c + d) / 2);
  const double k = 2 * ah / overT;
  const double tmin = std::min(c, d);
  Torsion t;
  t.It = (2 * top * Cube(c) + 2 * side * Cube(d) + arcs * Cube((c + d) / 2)) / 3 + 2 * k * ah;
  t.Wt = t.It / (tmin + k / tmin);
  return t;
}

// The region of a section whose type conditions hold and whose radii fit.
// Built in place: a region is over a kilobyte, not worth a copy.
void BuildRegion(const TSeccion& s, Region& g) {
  const double a = s.a, b = s.b, c = s.c, d = s.d, e = s.e;
  const SectionRadii r = RadiiOf(s);
  switch (s.Tipo) {
    case kSeccionI: {
      const double y0 = a / 2 - d / 2, y1 = a / 2 + d / 2;
      g.Add(Rect{0, 0, a, c});
      g.Add(Rect{0, b - c, a, b});
      g.Add(Rect{y0, c, y1, b - c});
      g.AddFillet(y1, c, r.root, 1, 1);
      g.AddFillet(y0, c, r.root, -1, 1);
      g.AddFillet(y1, b - c, r.root, 1, -1);
      g.AddFillet(y0, b - c, r.root, -1, -1);
      break;
    }
    case kSeccionT: {
      const double y0 = a / 2 - d / 2, y1 = a / 2 + d / 2;
      g.Add(Rect{0, b - c, a, b});
      g.Add(Rect{y0, 0, y1, b - c});
      g.AddFillet(y1, b - c, r.root, 1, -1);
      g.AddFillet(y0, b - c, r.root, -1, -1);
      break;
    }
    case kSeccionU: AddChannel(g, 0, 1, a, b, c, d, r.root); break;
    case kSeccionL: AddAngle(g, 0, 1, a, b, c, d, r.root, r.toe); break;
    case kCajon:
      g.Add(Rect{0, 0, a, b});
      g.RoundCorner(0, 0, r.outer, -1, -1);
      g.RoundCorner(a, 0, r.outer, 1, -1);
      g.RoundCorner(a, b, r.outer, 1, 1);
      g.RoundCorner(0, b, r.outer, -1, 1);
      if (2 * d < a && 2 * c < b) {
        g.Remove(Rect{d, c, a - d, b - c});
        g.AddFillet(d, c, r.inner, 1, 1);
        g.AddFillet(a - d, c, r.inner, -1, 1);
        g.AddFillet(a - d, b - c, r.inner, -1, -1);
        g.AddFillet(d, b - c, r.inner, 1, -1);
      }
      break;
    case kDobleUTipoI:
      AddChannel(g, a, -1, a, b, c, d, r.root);
      AddChannel(g, a + e, 1, a, b, c, d, r.root);
      break;
    case kDobleUTipoII:
      AddChannel(g, 0, 1, a, b, c, d, r.root);
      AddChannel(g, 2 * a + e, -1, a, b, c, d, r.root);
      break;
    case kDobleL:
      AddAngle(g, a, -1, a, b, c, d, r.root, 0);
      AddAngle(g, a + e, 1, a, b, c, d, r.root, 0);
      break;
    default: break;
  }
}

// The conditions of the type without radii: the dimensions positive, a
// web or leg of positive depth, the walls of a box within it, the gap of a
// double shape not negative (the radii's own conditions then keep the web
// no thicker than the flange is wide).
bool SharpShapeHolds(const TSeccion& s) {
  const double a = s.a, b = s.b, c = s.c, d = s.d, e = s.e;
  if (!(a > 0 && b > 0 && c > 0 && d > 0)) return false;
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d)) return false;
  switch (s.Tipo) {
    case kSeccionT:
    case kSeccionL: return b - c > 0;
    case kSeccionI:
    case kSeccionU: return b - 2 * c > 0;
    case kCajon: return 2 * d <= a && 2 * c <= b;
    case kDobleUTipoI:
    case kDobleUTipoII: return e >= 0 && std::isfinite(e) && b - 2 * c > 0;
    case kDobleL: return e >= 0 && std::isfinite(e) && b - c > 0;
    default: return false;
  }
}

// The sharp shape's conditions hold and the radii fit.
bool Computable(const TSeccion& s) {
  return HasRadii(s) && SharpShapeHolds(s) && CheckRadii(s) == CondicionRadio::kCumple;
}

double Width(const TSeccion& s) {
  switch (s.Tipo) {
    case kDobleUTipoI:
    case kDobleUTipoII:
    case kDobleL: return 2 * s.a + s.e;
    default: return s.a;
  }
}

bool AllFinite(const RadiusTerms& t) {
  for (double x : {t.A, t.Avy, t.Avz, t.It, t.Iy, t.Iz, t.Wt, t.Wy, t.Wz})
    if (!std::isfinite(x)) return false;
  return true;
}

}  // namespace

SectionRadii RadiiOf(const TSeccion& s) {
  SectionRadii r;
  switch (s.Tipo) {
    case kSeccionT: r.root = s.e; break;
    case kSeccionI:
    case kSeccionU:
      r.root = s.e;
      r.slope = s.f;
      break;
    case kSeccionL:
      r.root = s.e;
      r.toe = s.f;
      break;
    case kCajon:
      r.outer = s.e;
      r.inner = s.f;
      break;
    case kDobleUTipoI:
    case kDobleUTipoII:
    case kDobleL: r.root = s.f; break;
    default: break;
  }
  return r;
}

bool TypeTakesRadii(int32_t tipo) { return FirstRadiusDimension(tipo) >= 0; }

int FirstRadiusDimension(int32_t tipo) {
  switch (tipo) {
    case kSeccionT:
    case kSeccionL:
    case kCajon:
    case kSeccionI:
    case kSeccionU: return 4;
    case kDobleUTipoI:
    case kDobleUTipoII:
    case kDobleL: return 5;
    default: return -1;
  }
}

int LastRadiusDimension(int32_t tipo) {
  switch (tipo) {
    case kSeccionL:
    case kCajon:
    case kSeccionI:
    case kSeccionU: return 5;
    default: return FirstRadiusDimension(tipo);
  }
}

int RadiusNameId(int32_t tipo, int index) {
  if (index < FirstRadiusDimension(tipo) || index > LastRadiusDimension(tipo)) return 0;
  switch (tipo) {
    case kSeccionL: return index == 4 ? 15420 : 15421;  // root, toes
    case kCajon: return index == 4 ? 15422 : 15423;     // outer, inner
    case kSeccionI:
    case kSeccionU: return index == 4 ? 15420 : 15432;  // root, flange slope
    default: return 15420;
  }
}

int CondicionRadioStringId(CondicionRadio c) {
  switch (c) {
    case CondicionRadio::kCumple: return 0;
    case CondicionRadio::kRadioNoNegativo: return 15424;
    case CondicionRadio::kRadioCabe: return 15425;
    case CondicionRadio::kEsquinaInterior: return 15426;
    case CondicionRadio::kPendienteAla: return 15433;
  }
  return 0;
}

bool HasRadii(const TSeccion& s) {
  const SectionRadii r = RadiiOf(s);
  return r.root != 0 || r.toe != 0 || r.outer != 0 || r.inner != 0 || r.slope != 0;
}

CondicionRadio CheckRadii(const TSeccion& s) {
  using C = CondicionRadio;
  const SectionRadii r = RadiiOf(s);
  for (double x : {r.root, r.toe, r.outer, r.inner})
    if (!NonNegative(x)) return C::kRadioNoNegativo;
  if (IsTapered(s)) {
    // The slope's own range and the tip's thickness, then the radii on the
    // tapered faces.
    const double k = r.slope, out = s.Tipo == kSeccionI ? (s.a - s.d) / 2 : s.a - s.d;
    if (!(k >= 0 && k <= kMaxFlangeSlope) || !(out > 0) || !(TipThickness(s) > 0) ||
        !(s.b - 2 * RootThickness(s) > 0))
      return C::kPendienteAla;
    return TaperFits(s) ? C::kCumple : C::kRadioCabe;
  }
  const double a = s.a, b = s.b, c = s.c, d = s.d;
  bool fits = true;
  switch (s.Tipo) {
    case kSeccionI: fits = 2 * r.root <= a - d && 2 * r.root <= b - 2 * c; break;
    case kSeccionT: fits = 2 * r.root <= a - d && r.root <= b - c; break;
    case kSeccionU:
    case kDobleUTipoI:
    case kDobleUTipoII: fits = r.root <= a - d && 2 * r.root <= b - 2 * c; break;
    case kSeccionL:
    case kDobleL:
      fits = r.root + r.toe <= a - d && r.root + r.toe <= b - c && r.toe <= c && r.toe <= d;
      break;
    case kCajon: {
      fits = 2 * r.outer <= std::min(a, b);
      const bool hole = 2 * d < a && 2 * c < b;
      if (hole) {
        fits = fits && 2 * r.inner <= std::min(a - 2 * d, b - 2 * c);
      } else {
        fits = fits && r.inner == 0;
      }
      if (!fits) return C::kRadioCabe;
      if (hole && !InnerCornerInside(c, d, r.outer, r.inner)) return C::kEsquinaInterior;
      break;
    }
    default: break;
  }
  return fits ? C::kCumple : C::kRadioCabe;
}

namespace {

// The region of a section with radii that fit, its area and centroid.
struct Geometry {
  Region g;
  double A = 0, yG = 0, zG = 0;
  // The first moments, where the centroid took them (0 on an axis of
  // symmetry).
  double My = 0, Mz = 0;
};

bool MakeGeometry(const TSeccion& s, Geometry& r) {
  if (!Computable(s)) return false;
  BuildRegion(s, r.g);
  if (r.g.Overfull()) return false;
  // The symmetric shapes have their centroid on the axis exactly.
  bool acrossY = false, acrossZ = false;
  switch (s.Tipo) {
    case kSeccionI:
    case kCajon:
      r.yG = s.a / 2;
      r.zG = s.b / 2;
      acrossY = acrossZ = true;
      break;
    case kSeccionT:
      r.yG = s.a / 2;
      acrossY = true;
      break;
    case kSeccionU:
      r.zG = s.b / 2;
      acrossZ = true;
      break;
    case kDobleUTipoI:
    case kDobleUTipoII:
      r.yG = s.a + s.e / 2;
      r.zG = s.b / 2;
      acrossY = acrossZ = true;
      break;
    case kDobleL:
      r.yG = s.a + s.e / 2;
      acrossY = true;
      break;
    default: break;
  }
  if (acrossY && acrossZ) {
    r.A = r.g.Area();
  } else {
    r.g.AreaAndMoments(r.A, r.My, r.Mz);
  }
  if (!acrossY) r.yG = r.My / r.A;
  if (!acrossZ) r.zG = r.Mz / r.A;
  return r.A > 0 && std::isfinite(r.A) && std::isfinite(r.yG) && std::isfinite(r.zG);
}

std::optional<Geometry> GeometryOf(const TSeccion& s) {
  std::optional<Geometry> r(std::in_place);
  if (!MakeGeometry(s, *r)) r.reset();
  return r;
}

// The torsion of a section with radii that fit, of the given area.
std::optional<Torsion> TorsionOf(const TSeccion& s, double area) {
  const double a = s.a, b = s.b, c = s.c, d = s.d;
  const SectionRadii r = RadiiOf(s);
  switch (s.Tipo) {
    case kSeccionI: return ITorsion(a, b, c, d, r.root, area);
    case kSeccionT: return TTorsion(a, b, c, d, r.root, area);
    case kSeccionL: return LTorsion(a, b, c, d, r.root, area);
    case kSeccionU: return UTorsion(a, b, c, d, r.root, area);
    case kCajon:
      // Walls that fill the box leave no cell: the sharp shape's value.
      if (!(2 * d < a && 2 * c < b)) return std::nullopt;
      return BoxTorsion(a, b, c, d, r.outer, r.inner);
    case kDobleUTipoI:
    case kDobleUTipoII: {
      // The pair: twice one channel, as for the sharp shapes.
      Torsion t = UTorsion(a, b, c, d, r.root, area / 2);
      t.It *= 2;
      t.Wt *= 2;
      return t;
    }
    case kDobleL: {
      Torsion t = LTorsion(a, b, c, d, r.root, area / 2);
      t.It *= 2;
      t.Wt *= 2;
      return t;
    }
    default: return std::nullopt;
  }
}

// The tapered I or U whose sharp shape holds and whose taper fits.
std::optional<TaperedGeometry> TaperedOf(const TSeccion& s) {
  if (!SharpShapeHolds(s) || CheckRadii(s) != CondicionRadio::kCumple) return std::nullopt;
  return TaperedGeometryOf(s);
}

// Its torsional modulus from the constant as for parallel flanges, on the
// joint at the mean flange thickness.
Torsion TaperedTorsion(const TSeccion& s, double area) {
  Torsion t;
  t.It = TaperedTorsionConstant(s);
  const double D = s.Tipo == kSeccionI ? TeeJoint(s.c, s.d, s.e).D : CornerJoint(s.c, s.d, s.e).D;
  t.Wt = t.It / StressFactor(D, area);
  return t;
}

// The sharp shape's terms, for the shear areas (and the torsion where the
// radii give no formula).
TSeccion SharpTerms(const TSeccion& s) {
  TSeccion sharp = Sharp(s);
  CalcularCentro(sharp);
  CalcularTerminos(sharp, 0);
  return sharp;
}

std::optional<RadiusTerms> TaperedTerms(const TSeccion& s) {
  const auto g = TaperedOf(s);
  if (!g) return std::nullopt;
  const TSeccion sharp = SharpTerms(s);
  RadiusTerms t;
  t.A = g->A;
  t.Avy = sharp.Avy;
  t.Avz = sharp.Avz;
  t.Iy = g->Iy;
  t.Iz = g->Iz;
  t.Wy = t.Iy / std::max(g->zG, s.b - g->zG);
  t.Wz = t.Iz / std::max(g->yG, s.a - g->yG);
  const Torsion torsion = TaperedTorsion(s, t.A);
  t.It = torsion.It;
  t.Wt = torsion.Wt;
  if (!AllFinite(t)) return std::nullopt;
  return t;
}

std::optional<SectionProperties> TaperedProperties(const TSeccion& s) {
  const auto g = TaperedOf(s);
  if (!g) return std::nullopt;
  SectionProperties p;
  p.A = g->A;
  p.yG = g->yG;
  p.zG = g->zG;
  p.Iy = g->Iy;
  p.Iz = g->Iz;
  p.Iyz = 0;
  p.Wely_sup = p.Iy / (s.b - p.zG);
  p.Wely_inf = p.Iy / p.zG;
  p.Welz_izq = p.Iz / p.yG;
  p.Welz_der = p.Iz / (s.a - p.yG);
  p.Wply = g->Wply;
  p.Wplz = g->Wplz;
  SetPrincipalAxesAndRadii(p, true);
  if (s.Tipo == kSeccionI) {
    // Doubly symmetric; the tables' warping constant Iz (h - tf)^2 / 4.
    p.yS = p.yG;
    p.zS = p.zG;
    p.Iw = p.Iz * Sq(s.b - s.c) / 4;
  } else {
    // The channel on the mid-lines with flanges of the mean thickness.
    const double h = s.b - s.c, bf = s.a - s.d / 2, tf = s.c, tw = s.d;
    const double ratio = 6 * bf * tf + h * tw;
    p.yS = s.d / 2 - 3 * Sq(bf) * tf / ratio;
    p.zS = p.zG;
    p.Iw = tf * Cube(bf) * Sq(h) / 12 * (3 * bf * tf + 2 * h * tw) / ratio;
  }
  for (double x : {p.A, p.Iy, p.Iz, p.Wply, p.Wplz, p.Iu, p.Iv, p.iy, p.iz, p.iu, p.iv, p.Wely_sup, p.Wely_inf,
                   p.Welz_izq, p.Welz_der})
    if (!std::isfinite(x) || !(x > 0)) return std::nullopt;
  if (!std::isfinite(*p.Iw)) return std::nullopt;
  return p;
}

}  // namespace

std::optional<fillet::Region> FilletedRegion(const TSeccion& s) {
  if (IsTapered(s)) return std::nullopt;  // not rectangles and quarter discs
  auto geometry = GeometryOf(s);
  if (!geometry) return std::nullopt;
  return geometry->g;
}

std::optional<OutlinePoint> FilletedCentroid(const TSeccion& s) {
  if (IsTapered(s)) {
    const auto g = TaperedOf(s);
    if (!g) return std::nullopt;
    return OutlinePoint{g->yG, g->zG};
  }
  const auto geometry = GeometryOf(s);
  if (!geometry) return std::nullopt;
  return OutlinePoint{geometry->yG, geometry->zG};
}

std::optional<Torsion> FilletedTorsion(const TSeccion& s) {
  if (IsTapered(s)) {
    const auto g = TaperedOf(s);
    if (!g) return std::nullopt;
    return TaperedTorsion(s, g->A);
  }
  const auto geometry = GeometryOf(s);
  if (!geometry) return std::nullopt;
  return TorsionOf(s, geometry->A);
}

std::optional<RadiusTerms> FilletedTerms(const TSeccion& s) {
  if (IsTapered(s)) return TaperedTerms(s);
  Geometry made;
  if (!MakeGeometry(s, made)) return std::nullopt;
  const Geometry* geometry = &made;
  const Region& g = geometry->g;
  // The shear areas keep the sharp-cornered definitions.
  TSeccion sharp = Sharp(s);
  CalcularCentro(sharp);
  CalcularTerminos(sharp, 0);
  const double height = s.b, width = Width(s);
  RadiusTerms t;
  t.A = geometry->A;
  t.Avy = sharp.Avy;
  t.Avz = sharp.Avz;
  g.SecondMoments(geometry->yG, geometry->zG, t.Iz, t.Iy);
  t.Wy = t.Iy / std::max(geometry->zG, height - geometry->zG);
  t.Wz = t.Iz / std::max(geometry->yG, width - geometry->yG);
  if (const auto torsion = TorsionOf(s, t.A)) {
    t.It = torsion->It;
    t.Wt = torsion->Wt;
  } else {
    t.It = sharp.It;
    t.Wt = sharp.Wt;
  }
  if (!AllFinite(t)) return std::nullopt;
  return t;
}

std::optional<SectionProperties> FilletedProperties(const TSeccion& s) {
  if (IsTapered(s)) return TaperedProperties(s);
  Geometry made;
  if (!MakeGeometry(s, made)) return std::nullopt;
  const Geometry* geometry = &made;
  const Region* g = &geometry->g;
  // The shear centre and the warping constant on the mid-lines, which the
  // radii do not move: the sharp shape's for the channel and the box, where
  // they take a formula; the crossing of the walls' mid-lines or the centre
  // of symmetry for the rest.
  SectionProperties p;
  const double width = Width(s), height = s.b;
  switch (s.Tipo) {
    case kSeccionU: {
      // The open channel on the mid-lines: flanges bf long from the web's
      // mid-line, h apart (the sharp shape's expressions, term by term).
      const double h = s.b - s.c, bf = s.a - s.d / 2, tf = s.c, tw = s.d;
      const double ratio = 6 * bf * tf + h * tw;
      p.yS = s.d / 2 - 3 * Sq(bf) * tf / ratio;
      p.zS = geometry->zG;
      p.Iw = tf * Cube(bf) * Sq(h) / 12 * (3 * bf * tf + 2 * h * tw) / ratio;
      break;
    }
    case kCajon: {
      // The single closed cell on the mid-lines; none when the walls fill it.
      p.yS = geometry->yG;
      p.zS = geometry->zG;
      if (2 * s.d < s.a && 2 * s.c < s.b) {
        const double bm = s.a - s.d, hm = s.b - s.c, tf = s.c, tw = s.d;
        const double k = hm * tf - bm * tw;
        p.Iw = Sq(bm) * Sq(hm) * Sq(k) * (bm * tf + hm * tw) / (24 * Sq(bm * tw + hm * tf));
      }
      break;
    }
    case kSeccionT:
      p.yS = s.a / 2;
      p.zS = s.b - s.c / 2;
      p.Iw = 0.0;
      break;
    case kSeccionL:
      p.yS = s.d / 2;
      p.zS = s.b - s.c / 2;
      p.Iw = 0.0;
      break;
    case kDobleL:
      p.yS = geometry->yG;
      p.zS = s.b - s.c / 2;
      break;
    default:  // I and the double channels: doubly symmetric
      p.yS = geometry->yG;
      p.zS = geometry->zG;
      break;
  }
  p.A = geometry->A;
  p.yG = geometry->yG;
  p.zG = geometry->zG;
  g->SecondMoments(p.yG, p.zG, p.Iz, p.Iy);
  p.Iyz = s.Tipo == kSeccionL ? g->Iyz(p.yG, p.zG) : 0;
  p.Wely_sup = p.Iy / (height - p.zG);
  p.Wely_inf = p.Iy / p.zG;
  p.Welz_izq = p.Iz / p.yG;
  p.Welz_der = p.Iz / (width - p.yG);
  // About an axis of symmetry the line that halves the area is that axis.
  const bool upright = s.Tipo == kSeccionI || s.Tipo == kCajon || s.Tipo == kSeccionT ||
                       s.Tipo == kDobleUTipoI || s.Tipo == kDobleUTipoII || s.Tipo == kDobleL;
  const bool level = s.Tipo == kSeccionI || s.Tipo == kCajon || s.Tipo == kSeccionU ||
                     s.Tipo == kDobleUTipoI || s.Tipo == kDobleUTipoII;
  // Off an axis of symmetry the centroid took the first moment.
  p.Wply = level ? g->AbsoluteMomentZ(p.zG, p.A, p.A * p.zG) : g->PlasticModulusZ(0, height, p.zG, p.A, geometry->Mz);
  p.Wplz = upright ? g->AbsoluteMomentY(p.yG, p.A, p.A * p.yG) : g->PlasticModulusY(0, width, p.yG, p.A, geometry->My);
  // Only the angle lacks an axis of symmetry.
  SetPrincipalAxesAndRadii(p, s.Tipo != kSeccionL);
  // The shear centres on the mid-lines do not move with the radii; the
  // tables give rolled I and H sections the warping constant Iz (h - tf)^2/4.
  if (s.Tipo == kSeccionI) p.Iw = p.Iz * Sq(s.b - s.c) / 4;
  for (double x : {p.A, p.Iy, p.Iz, p.Wply, p.Wplz, p.Iu, p.Iv, p.iy, p.iz, p.iu, p.iv, p.Wely_sup, p.Wely_inf,
                   p.Welz_izq, p.Welz_der})
    if (!std::isfinite(x) || !(x > 0)) return std::nullopt;
  if (p.Iw && !std::isfinite(*p.Iw)) return std::nullopt;
  return p;
}

namespace {

// One corner of a ring with axis-parallel sides, rounded with radius r (0:
// sharp).
struct Corner {
  double y, z, r;
};

// The ring through the corners, each rounded corner drawn as a quarter arc
// tangent to both sides: with u the direction of the side that arrives and
// v of the side that leaves, the arc's centre is P - r u + r v and it runs
// from P - r u to P + r v.
OutlineRing Ring(const std::vector<Corner>& corners, int segments, bool hole) {
  OutlineRing ring;
  ring.hole = hole;
  const size_t n = corners.size();
  for (size_t i = 0; i < n; ++i) {
    const Corner& p = corners[i];
    if (!(p.r > 0)) {
      ring.points.push_back({p.y, p.z});
      continue;
    }
    const Corner& prev = corners[(i + n - 1) % n];
    const Corner& next = corners[(i + 1) % n];
    auto unit = [](double dy, double dz) {
      const double len = std::hypot(dy, dz);
      return OutlinePoint{dy / len, dz / len};
    };
    const OutlinePoint u = unit(p.y - prev.y, p.z - prev.z);
    const OutlinePoint v = unit(next.y - p.y, next.z - p.z);
    const double cy = p.y - p.r * u.y + p.r * v.y, cz = p.z - p.r * u.z + p.r * v.z;
    for (int k = 0; k <= segments; ++k) {
      const double t = kHalfPi * k / segments;
      const double cs = std::cos(t), sn = std::sin(t);
      ring.points.push_back({cy + p.r * (-v.y * cs + u.y * sn), cz + p.r * (-v.z * cs + u.z * sn)});
    }
  }
  return ring;
}

std::vector<Corner> ChannelCorners(double y0, int dir, double a, double b, double c, double d, double r) {
  std::vector<Corner> p = {{y0, 0, 0},
                           {y0 + dir * a, 0, 0},
                           {y0 + dir * a, c, 0},
                           {y0 + dir * d, c, r},
                           {y0 + dir * d, b - c, r},
                           {y0 + dir * a, b - c, 0},
                           {y0 + dir * a, b, 0},
                           {y0, b, 0}};
  if (dir < 0) std::reverse(p.begin(), p.end());  // mirrored: keep it counter-clockwise
  return p;
}

std::vector<Corner> AngleCorners(double y0, int dir, double a, double b, double c, double d, double r1,
                                 double r2) {
  std::vector<Corner> p = {{y0, 0, 0},
                           {y0 + dir * d, 0, r2},
                           {y0 + dir * d, b - c, r1},
                           {y0 + dir * a, b - c, r2},
                           {y0 + dir * a, b, 0},
                           {y0, b, 0}};
  if (dir < 0) std::reverse(p.begin(), p.end());
  return p;
}

}  // namespace

SectionOutline FilletedOutlineOf(const TSeccion& s, int arcSegments) {
  SectionOutline out;
  if (!FilletedProperties(s)) return out;
  const int n = std::max(arcSegments, 2);
  const double a = s.a, b = s.b, c = s.c, d = s.d, e = s.e;
  const SectionRadii r = RadiiOf(s);
  out.width = Width(s);
  out.height = b;
  auto& rings = out.rings;
  if (IsTapered(s)) {
    rings.push_back(TaperedRing(s, n));
    if (rings.back().points.empty()) return {};
    return out;
  }
  switch (s.Tipo) {
    case kSeccionI: {
      const double y0 = a / 2 - d / 2, y1 = a / 2 + d / 2, k = r.root;
      rings.push_back(Ring({{0, 0, 0},
                            {a, 0, 0},
                            {a, c, 0},
                            {y1, c, k},
                            {y1, b - c, k},
                            {a, b - c, 0},
                            {a, b, 0},
                            {0, b, 0},
                            {0, b - c, 0},
                            {y0, b - c, k},
                            {y0, c, k},
                            {0, c, 0}},
                           n, false));
      break;
    }
    case kSeccionT: {
      const double y0 = a / 2 - d / 2, y1 = a / 2 + d / 2, w = b - c, k = r.root;
      rings.push_back(Ring(
          {{y0, 0, 0}, {y1, 0, 0}, {y1, w, k}, {a, w, 0}, {a, b, 0}, {0, b, 0}, {0, w, 0}, {y0, w, k}}, n, false));
      break;
    }
    case kSeccionU: rings.push_back(Ring(ChannelCorners(0, 1, a, b, c, d, r.root), n, false)); break;
    case kSeccionL: rings.push_back(Ring(AngleCorners(0, 1, a, b, c, d, r.root, r.toe), n, false)); break;
    case kCajon:
      rings.push_back(Ring({{0, 0, r.outer}, {a, 0, r.outer}, {a, b, r.outer}, {0, b, r.outer}}, n, false));
      if (2 * d < a && 2 * c < b) {
        rings.push_back(
            Ring({{d, c, r.inner}, {d, b - c, r.inner}, {a - d, b - c, r.inner}, {a - d, c, r.inner}}, n, true));
      }
      break;
    case kDobleUTipoI:
      rings.push_back(Ring(ChannelCorners(a, -1, a, b, c, d, r.root), n, false));
      rings.push_back(Ring(ChannelCorners(a + e, 1, a, b, c, d, r.root), n, false));
      break;
    case kDobleUTipoII:
      rings.push_back(Ring(ChannelCorners(0, 1, a, b, c, d, r.root), n, false));
      rings.push_back(Ring(ChannelCorners(2 * a + e, -1, a, b, c, d, r.root), n, false));
      break;
    case kDobleL:
      rings.push_back(Ring(AngleCorners(a, -1, a, b, c, d, r.root, 0), n, false));
      rings.push_back(Ring(AngleCorners(a + e, 1, a, b, c, d, r.root, 0), n, false));
      break;
    default: break;
  }
  for (const auto& ring : rings)
    for (const auto& point : ring.points)
      if (!std::isfinite(point.y) || !std::isfinite(point.z)) return {};
  return out;
}

}  // namespace zq
