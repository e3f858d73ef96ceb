// SPDX-License-Identifier: GPL-3.0-or-later
// The tapered flanges of I and U sections: the boundary of straight faces
// and arcs, its integrals, and the outline.
#include "model/tapered_sections.h"

#include <array>
#include <cmath>

namespace zq {
namespace {

constexpr double kPi = 3.141592653589793;

double Sq(double x) { return x * x; }
double Cube(double x) { return x * x * x; }

// Gauss-Legendre nodes and weights on [-1, 1], found once by Newton's method
// on the Legendre polynomial.
template <int N>
struct GaussLegendre {
  std::array<double, N> x{}, w{};
  GaussLegendre() {
    for (int i = 0; i < N; ++i) {
      double t = std::cos(kPi * (i + 0.75) / (N + 0.5)), dp = 1;
      for (int k = 0; k < 100; ++k) {
        double p0 = 1, p1 = t;
        for (int n = 2; n <= N; ++n) {
          const double p2 = ((2 * n - 1) * t * p1 - (n - 1) * p0) / n;
          p0 = p1;
          p1 = p2;
        }
        dp = N * (t * p1 - p0) / (t * t - 1);
        const double step = p1 / dp;
        t -= step;
        if (std::fabs(step) < 1e-17) break;
      }
      x[i] = t;
      w[i] = 2 / ((1 - t * t) * dp * dp);
    }
  }
};

const GaussLegendre<12>& ArcRule() {
  static const GaussLegendre<12> rule;
  return rule;
}

// The integral over a piece, between parameters from and to (0..1 along a
// segment, the angle along an arc), of f(y, z, dy, dz), dy and dz the
// derivatives of the point along the parameter. Segments carry polynomials
// of degree 3 at most, which three points integrate exactly.
template <class F>
double Integrate(const BoundaryPiece& p, double from, double to, F f) {
  const double half = (to - from) / 2, mid = (to + from) / 2;
  double sum = 0;
  if (!p.arc) {
    static constexpr double kX[3] = {-0.7745966692414834, 0, 0.7745966692414834};
    static constexpr double kW[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
    const double dy = p.y1 - p.y0, dz = p.z1 - p.z0;
    for (int i = 0; i < 3; ++i) {
      const double s = mid + half * kX[i];
      sum += kW[i] * f(p.y0 + s * dy, p.z0 + s * dz, dy, dz);
    }
  } else {
    const auto& rule = ArcRule();
    for (size_t i = 0; i < rule.x.size(); ++i) {
      const double phi = mid + half * rule.x[i];
      const double c = std::cos(phi), s = std::sin(phi);
      sum += rule.w[i] * f(p.cy + p.r * c, p.cz + p.r * s, -p.r * s, p.r * c);
    }
  }
  return sum * half;
}

// The parameter intervals of a piece where the coordinate along the axis
// (y, or z when alongZ) is below t, in the piece's own direction; at most
// two. Returns their count.
int IntervalsBelow(const BoundaryPiece& p, bool alongZ, double t, double from[2], double to[2]) {
  if (!p.arc) {
    const double u0 = alongZ ? p.z0 : p.y0, u1 = alongZ ? p.z1 : p.y1;
    if (u0 == u1) {
      if (!(u0 < t)) return 0;
      from[0] = 0, to[0] = 1;
      return 1;
    }
    const double cross = (t - u0) / (u1 - u0);
    if (u1 > u0) {
      if (!(cross > 0)) return 0;
      from[0] = 0, to[0] = std::fmin(cross, 1.0);
    } else {
      if (!(cross < 1)) return 0;
      from[0] = std::fmax(cross, 0.0), to[0] = 1;
    }
    return 1;
  }
  // u = c + r cos(phi - beta): the crossings split the arc.
  const double c = alongZ ? p.cz : p.cy, beta = alongZ ? kPi / 2 : 0;
  const double lo = std::fmin(p.a0, p.a1), hi = std::fmax(p.a0, p.a1);
  double cuts[8];
  int n = 0;
  cuts[n++] = lo;
  const double k = (t - c) / p.r;
  if (k > -1 && k < 1) {
    const double g = std::acos(k);
    for (int m = -2; m <= 2; ++m) {
      for (double root : {beta + g + 2 * kPi * m, beta - g + 2 * kPi * m})
        if (root > lo && root < hi && n < 7) cuts[n++] = root;
    }
  }
  cuts[n++] = hi;
  // At most two roots in an arc under a half turn: sort the few cuts.
  for (int i = 1; i < n; ++i)
    for (int j = i; j > 0 && cuts[j] < cuts[j - 1]; --j) std::swap(cuts[j], cuts[j - 1]);
  int count = 0;
  for (int i = 0; i + 1 < n && count < 2; ++i) {
    const double m = (cuts[i] + cuts[i + 1]) / 2;
    if (!(c + p.r * std::cos(m - beta) < t)) continue;
    if (count > 0 && to[count - 1] == cuts[i]) {
      to[count - 1] = cuts[i + 1];
    } else {
      from[count] = cuts[i], to[count] = cuts[i + 1];
      ++count;
    }
  }
  if (p.a1 < p.a0)
    for (int i = 0; i < count; ++i) std::swap(from[i], to[i]);
  return count;
}

template <class F>
double Around(const CurvedRegion& g, F f) {
  double sum = 0;
  for (const BoundaryPiece& p : g.pieces) sum += p.arc ? Integrate(p, p.a0, p.a1, f) : Integrate(p, 0, 1, f);
  return sum;
}

template <class F>
double AroundBelow(const CurvedRegion& g, bool alongZ, double t, F f) {
  double sum = 0, from[2], to[2];
  for (const BoundaryPiece& p : g.pieces) {
    const int n = IntervalsBelow(p, alongZ, t, from, to);
    for (int i = 0; i < n; ++i) sum += Integrate(p, from[i], to[i], f);
  }
  return sum;
}

// A corner of a polygon and the radius that rounds it (0: sharp).
struct Corner {
  double y, z, r;
};

// The rounding of corner p between the sides from prev and to next: the
// arc tangent to both, its tangent length T = r tan(|turn| / 2).
struct Rounding {
  double startY, startZ, endY, endZ;  // where the arc meets the sides
  BoundaryPiece arc;
  double tangent;
};
Rounding Round(const Corner& prev, const Corner& p, const Corner& next) {
  Rounding out{p.y, p.z, p.y, p.z, {}, 0};
  if (!(p.r > 0)) return out;
  const double ul = std::hypot(p.y - prev.y, p.z - prev.z), vl = std::hypot(next.y - p.y, next.z - p.z);
  const double uy = (p.y - prev.y) / ul, uz = (p.z - prev.z) / ul;
  const double vy = (next.y - p.y) / vl, vz = (next.z - p.z) / vl;
  const double turn = std::atan2(uy * vz - uz * vy, uy * vy + uz * vz);
  const double side = turn > 0 ? 1 : -1;
  out.tangent = p.r * std::tan(std::fabs(turn) / 2);
  out.startY = p.y - out.tangent * uy, out.startZ = p.z - out.tangent * uz;
  out.endY = p.y + out.tangent * vy, out.endZ = p.z + out.tangent * vz;
  BoundaryPiece& a = out.arc;
  a.arc = true;
  a.r = p.r;
  a.cy = out.startY - side * p.r * uz;
  a.cz = out.startZ + side * p.r * uy;
  a.a0 = std::atan2(out.startZ - a.cz, out.startY - a.cy);
  a.a1 = a.a0 + turn;
  return out;
}

// The pieces of the polygon with rounded corners; false when two roundings
// overlap on a side (or a side has no length).
bool Pieces(const std::vector<Corner>& corners, std::vector<BoundaryPiece>& pieces) {
  const size_t n = corners.size();
  std::vector<Rounding> r(n);
  for (size_t i = 0; i < n; ++i) r[i] = Round(corners[(i + n - 1) % n], corners[i], corners[(i + 1) % n]);
  pieces.clear();
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    const double side = std::hypot(corners[j].y - corners[i].y, corners[j].z - corners[i].z);
    if (!(side > 0) || !(r[i].tangent + r[j].tangent <= side)) return false;
    if (corners[i].r > 0) pieces.push_back(r[i].arc);
    BoundaryPiece s;
    s.y0 = r[i].endY, s.z0 = r[i].endZ, s.y1 = r[j].startY, s.z1 = r[j].startZ;
    pieces.push_back(s);
  }
  return true;
}

// The distance from the flange's tip at which c is measured, as the
// standards' figures place it: b/4 for the I (EN 10024, DIN 1025-1); for
// the U b/2 up to 300 mm deep and the middle of the outstand, (b - tw)/2,
// deeper (DIN 1026-1, whose deeper channels also slope 5 % instead of 8 %).
// The catalogue's areas follow these gauges within 0.3 %.
double Gauge(const TSeccion& s) {
  if (s.Tipo == kSeccionI) return s.a / 4;
  return s.b > kDeepChannel ? (s.a - s.d) / 2 : s.a / 2;
}

// The outstand's length from the web's face to the tip.
double Outstand(const TSeccion& s) { return s.Tipo == kSeccionI ? (s.a - s.d) / 2 : s.a - s.d; }

}  // namespace

double TipThickness(const TSeccion& s) { return s.c - FlangeSlope(s) * Gauge(s); }
double RootThickness(const TSeccion& s) { return s.c + FlangeSlope(s) * (Outstand(s) - Gauge(s)); }

namespace {

// The corners of the tapered shape, counter-clockwise from the bottom-left
// corner; empty for other types.
std::vector<Corner> TaperedCorners(const TSeccion& s) {
  const double a = s.a, b = s.b, d = s.d, r1 = s.e;
  const double r2 = TaperToeRadius(s.Tipo, r1);
  if (s.Tipo == kSeccionI) {
    const double out = (a - d) / 2, root = RootThickness(s), tip = TipThickness(s);
    const double y0 = out, y1 = out + d;
    return {{0, 0, 0},          {a, 0, 0},       {a, tip, r2},      {y1, root, r1},
            {y1, b - root, r1}, {a, b - tip, r2}, {a, b, 0},         {0, b, 0},
            {0, b - tip, r2},   {y0, b - root, r1}, {y0, root, r1}, {0, tip, r2}};
  }
  if (s.Tipo == kSeccionU) {
    const double root = RootThickness(s), tip = TipThickness(s);
    return {{0, 0, 0},         {a, 0, 0},          {a, tip, r2}, {d, root, r1},
            {d, b - root, r1}, {a, b - tip, r2}, {a, b, 0},    {0, b, 0}};
  }
  return {};
}

bool Finite(double x) { return std::isfinite(x); }

}  // namespace

double TaperToeRadius(int32_t tipo, double r) { return tipo == kSeccionI ? 0.6 * r : r / 2; }

bool TaperFits(const TSeccion& s) {
  const double k = FlangeSlope(s);
  if (!(k >= 0 && k <= kMaxFlangeSlope)) return false;
  // The flange keeps a thickness at its tip, the web a clear depth.
  if (!(Outstand(s) > 0) || !(TipThickness(s) > 0) || !(s.b - 2 * RootThickness(s) > 0)) return false;
  std::vector<BoundaryPiece> pieces;
  return Pieces(TaperedCorners(s), pieces);
}

double CurvedRegion::Area() const {
  return Around(*this, [](double y, double, double, double dz) { return y * dz; });
}

double CurvedRegion::MomentY() const {
  return Around(*this, [](double y, double, double, double dz) { return y * y / 2 * dz; });
}

double CurvedRegion::MomentZ() const {
  return Around(*this, [](double, double z, double dy, double) { return -z * z / 2 * dy; });
}

double CurvedRegion::Iyy(double y0) const {
  return Around(*this, [y0](double y, double, double, double dz) { return Cube(y - y0) / 3 * dz; });
}

double CurvedRegion::Izz(double z0) const {
  return Around(*this, [z0](double, double z, double dy, double) { return -Cube(z - z0) / 3 * dy; });
}

void CurvedRegion::LeftOfY(double t, double& area, double& moment) const {
  area = AroundBelow(*this, false, t, [t](double y, double, double, double dz) { return (y - t) * dz; });
  moment = AroundBelow(*this, false, t, [t](double y, double, double, double dz) { return (y * y - t * t) / 2 * dz; });
}

void CurvedRegion::BelowZ(double t, double& area, double& moment) const {
  area = AroundBelow(*this, true, t, [t](double, double z, double dy, double) { return -(z - t) * dy; });
  moment = AroundBelow(*this, true, t, [t](double, double z, double dy, double) { return -(z * z - t * t) / 2 * dy; });
}

std::optional<CurvedRegion> TaperedRegion(const TSeccion& s) {
  if (!IsTapered(s) || !TaperFits(s)) return std::nullopt;
  CurvedRegion g;
  if (!Pieces(TaperedCorners(s), g.pieces)) return std::nullopt;
  return g;
}

std::optional<TaperedGeometry> TaperedGeometryOf(const TSeccion& s) {
  const auto region = TaperedRegion(s);
  if (!region) return std::nullopt;
  const CurvedRegion& g = *region;
  TaperedGeometry r;
  r.A = g.Area();
  // Both shapes are symmetric about the horizontal axis at mid-depth, the I
  // also about the vertical one at mid-width.
  r.zG = s.b / 2;
  r.yG = s.Tipo == kSeccionI ? s.a / 2 : g.MomentY() / r.A;
  r.Iy = g.Izz(r.zG);
  r.Iz = g.Iyy(r.yG);
  // The plastic moduli: the integral of the distance to the line that
  // halves the area, (M - t A) - 2 (Mbelow - t Abelow).
  auto absolute = [](double area, double moment, double below, double belowMoment, double t) {
    return (moment - t * area) - 2 * (belowMoment - t * below);
  };
  double ab, mb;
  g.BelowZ(r.zG, ab, mb);
  r.Wply = absolute(r.A, r.A * r.zG, ab, mb, r.zG);
  double t = r.yG;
  if (s.Tipo == kSeccionU) {
    // The vertical line that halves the area: the regula falsi (Illinois)
    // on the area left of it, bracketed by the section's width.
    double lo = 0, hi = s.a, flo = -r.A / 2, fhi = r.A / 2;
    int side = 0;
    for (int i = 0; i < 200; ++i) {
      t = (lo * fhi - hi * flo) / (fhi - flo);
      if (!(t > lo && t < hi)) t = (lo + hi) / 2;
      g.LeftOfY(t, ab, mb);
      const double f = ab - r.A / 2;
      if (std::fabs(f) <= 1e-14 * r.A) break;
      if (f < 0) {
        lo = t, flo = f;
        if (side == -1) fhi /= 2;
        side = -1;
      } else {
        hi = t, fhi = f;
        if (side == 1) flo /= 2;
        side = 1;
      }
    }
  }
  g.LeftOfY(t, ab, mb);
  r.Wplz = absolute(r.A, r.A * r.yG, ab, mb, t);
  for (double x : {r.A, r.yG, r.zG, r.Iy, r.Iz, r.Wply, r.Wplz})
    if (!Finite(x) || !(x > 0)) return std::nullopt;
  return r;
}

namespace {

// Torsion constant of a thin strip whose thickness runs linearly from t0
// to t1 over its length: the integral of t^3 / 3.
double TaperedStrip(double length, double t0, double t1) {
  return length * (t0 + t1) * (Sq(t0) + Sq(t1)) / 12;
}

}  // namespace

double TaperedTorsionConstant(const TSeccion& s) {
  const double a = s.a, b = s.b, c = s.c, d = s.d, r = s.e;
  if (s.Tipo == kSeccionI) {
    // As the parallel flanges' formula of the rolled sections
    //   It = 2/3 (b - 0.63 tf) tf^3 + 1/3 (h - 2 tf) tw^3 + 2 alfa D^4
    // (El Darwish and Johnston, ASCE J. Struct. Div. 91, 1965), with each
    // flange the strip of its tapered outstands over the web's width, the
    // free tips' 0.63 tf^3 term at the tip's thickness, and the joint taken
    // at the mean thickness.
    const double out = (a - d) / 2, root = RootThickness(s), tip = TipThickness(s);
    const double flange = 2 * TaperedStrip(out, root, tip) + d * Cube(root) / 3 - 0.21 * Sq(Sq(tip));
    const double D = (Sq(r + d / 2) + Sq(r + c) - Sq(r)) / (2 * r + c);
    const double alfa = (d / c) * (0.145 + 0.1 * r / c);
    return 2 * flange + (b - 2 * c) * Cube(d) / 3 + 2 * alfa * Sq(Sq(D));
  }
  // The channel as two angles, each a tapered flange and half the web, with
  // the corner joint of Roark's Formulas for Stress and Strain (7th ed.,
  // Table 10.7) at the mean thickness.
  const double out = a - d, root = RootThickness(s), tip = TipThickness(s);
  const double flange = TaperedStrip(out, root, tip) + d * Cube(root) / 3 - 0.21 * Sq(Sq(tip));
  const double web = (b - 2 * c) / 2, tw = d;
  const double webJoined = (1.0 / 3 - 0.105 * (tw / web) * (1 - Sq(Sq(tw)) / (192 * Sq(Sq(web))))) * web * Cube(tw);
  const double tmin = std::fmin(c, d), tmax = std::fmax(c, d);
  const double D = 2 * (3 * r + c + d - std::sqrt(2 * (2 * r + c) * (2 * r + d)));
  const double alfa = (tmin / tmax) * (0.07 + 0.076 * r / tmax);
  return 2 * (flange + webJoined + alfa * Sq(Sq(D)));
}

OutlineRing TaperedRing(const TSeccion& s, int arcSegments) {
  OutlineRing ring;
  std::vector<BoundaryPiece> pieces;
  if (!Pieces(TaperedCorners(s), pieces)) return ring;
  const int n = std::max(arcSegments, 2);
  for (const BoundaryPiece& p : pieces) {
    if (!p.arc) {
      ring.points.push_back({p.y0, p.z0});
      continue;
    }
    for (int i = 0; i < n; ++i) {
      const double phi = p.a0 + (p.a1 - p.a0) * i / n;
      ring.points.push_back({p.cy + p.r * std::cos(phi), p.cz + p.r * std::sin(phi)});
    }
  }
  return ring;
}

}  // namespace zq
