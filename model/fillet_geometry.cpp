// SPDX-License-Identifier: GPL-3.0-or-later
// Closed forms for rectangles and quarter discs: area, moments and the part
// on one side of a line (the circular segment integrals).
#include "model/fillet_geometry.h"

#include <algorithm>
#include <cmath>

namespace zq::fillet {
namespace {

constexpr double kPi = 3.141592653589793;

double Clamp(double x, double lo, double hi) { return std::min(std::max(x, lo), hi); }

// Integral of sqrt(r^2 - u^2) du and of u sqrt(r^2 - u^2) du from 0 to u.
double Segment(double r, double u) {
  const double ratio = Clamp(u / r, -1.0, 1.0);
  return 0.5 * (u * std::sqrt(std::max(r * r - u * u, 0.0)) + r * r * std::asin(ratio));
}
double SegmentMoment(double r, double u) {
  const double rest = std::max(r * r - u * u, 0.0);
  return (r * r * r - rest * std::sqrt(rest)) / 3;
}

// The part of a quarter disc (centre c along the axis, lying towards s,
// radius r) below t along that axis: its area and its first moment. Lines
// that miss the disc take no arc sine.
void QuarterBelow(double c, int s, double r, double t, double& area, double& moment) {
  const double whole = kPi * r * r / 4, wholeMoment = r * r * r / 3;
  if (s > 0) {
    const double u = t - c;
    if (!(u > 0)) {
      area = moment = 0;
    } else if (u >= r) {
      area = whole;
      moment = c * whole + wholeMoment;
    } else {
      area = Segment(r, u);
      moment = c * area + SegmentMoment(r, u);
    }
  } else {
    const double u = c - t;
    if (!(u > 0)) {
      area = whole;
      moment = c * whole - wholeMoment;
    } else if (u >= r) {
      area = moment = 0;
    } else {
      area = whole - Segment(r, u);
      moment = c * area - (wholeMoment - SegmentMoment(r, u));
    }
  }
}

// The part of the band [lo, hi] (width w across) below t.
void BandBelow(double lo, double hi, double w, double t, double& area, double& moment) {
  const double top = Clamp(t, lo, hi);
  area = w * (top - lo);
  moment = area * (lo + top) / 2;
}

double QuarterArea(double r) { return kPi * r * r / 4; }

// Integral of (x - x0)^2 over a quarter disc, x its coordinate along one
// axis with centre c and side s.
double QuarterSecond(double c, int s, double r, double x0) {
  const double off = c - x0;
  return kPi * r * r * r * r / 16 + 2 * off * s * r * r * r / 3 + off * off * QuarterArea(r);
}

}  // namespace

void Region::AddFillet(double y, double z, double r, int sy, int sz) {
  if (!(r > 0)) return;
  Add(Rect{std::min(y, y + sy * r), std::min(z, z + sz * r), std::max(y, y + sy * r), std::max(z, z + sz * r)});
  Remove(QuarterDisc{y + sy * r, z + sz * r, r, -sy, -sz});
}

void Region::RoundCorner(double y, double z, double r, int sy, int sz) {
  if (!(r > 0)) return;
  Remove(Rect{std::min(y, y - sy * r), std::min(z, z - sz * r), std::max(y, y - sy * r), std::max(z, z - sz * r)});
  Add(QuarterDisc{y - sy * r, z - sz * r, r, sy, sz});
}

double Region::Area() const {
  double a = 0;
  for (const auto& [r, s] : Rects()) a += s * (r.y1 - r.y0) * (r.z1 - r.z0);
  for (const auto& [q, s] : Discs()) a += s * QuarterArea(q.r);
  return a;
}

double Region::MomentY() const {
  double m = 0;
  for (const auto& [r, s] : Rects()) m += s * (r.y1 - r.y0) * (r.z1 - r.z0) * (r.y0 + r.y1) / 2;
  for (const auto& [q, s] : Discs()) m += s * (q.yc * QuarterArea(q.r) + q.sy * q.r * q.r * q.r / 3);
  return m;
}

double Region::MomentZ() const {
  double m = 0;
  for (const auto& [r, s] : Rects()) m += s * (r.y1 - r.y0) * (r.z1 - r.z0) * (r.z0 + r.z1) / 2;
  for (const auto& [q, s] : Discs()) m += s * (q.zc * QuarterArea(q.r) + q.sz * q.r * q.r * q.r / 3);
  return m;
}

void Region::AreaAndMoments(double& area, double& momentY, double& momentZ) const {
  // Each sum takes the terms of its own function in the same order.
  double a = 0, my = 0, mz = 0;
  for (const auto& [r, s] : Rects()) {
    a += s * (r.y1 - r.y0) * (r.z1 - r.z0);
    my += s * (r.y1 - r.y0) * (r.z1 - r.z0) * (r.y0 + r.y1) / 2;
    mz += s * (r.y1 - r.y0) * (r.z1 - r.z0) * (r.z0 + r.z1) / 2;
  }
  for (const auto& [q, s] : Discs()) {
    a += s * QuarterArea(q.r);
    my += s * (q.yc * QuarterArea(q.r) + q.sy * q.r * q.r * q.r / 3);
    mz += s * (q.zc * QuarterArea(q.r) + q.sz * q.r * q.r * q.r / 3);
  }
  area = a;
  momentY = my;
  momentZ = mz;
}

void Region::SecondMoments(double y0, double z0, double& iyy, double& izz) const {
  double iy = 0, iz = 0;
  for (const auto& [r, s] : Rects()) {
    const double w = r.y1 - r.y0, offY = (r.y0 + r.y1) / 2 - y0;
    iy += s * w * (r.z1 - r.z0) * (w * w / 12 + offY * offY);
    const double h = r.z1 - r.z0, offZ = (r.z0 + r.z1) / 2 - z0;
    iz += s * h * (r.y1 - r.y0) * (h * h / 12 + offZ * offZ);
  }
  for (const auto& [q, s] : Discs()) {
    iy += s * QuarterSecond(q.yc, q.sy, q.r, y0);
    iz += s * QuarterSecond(q.zc, q.sz, q.r, z0);
  }
  iyy = iy;
  izz = iz;
}

double Region::Iyy(double y0) const {
  double i = 0;
  for (const auto& [r, s] : Rects()) {
    const double w = r.y1 - r.y0, off = (r.y0 + r.y1) / 2 - y0;
    i += s * w * (r.z1 - r.z0) * (w * w / 12 + off * off);
  }
  for (const auto& [q, s] : Discs()) i += s * QuarterSecond(q.yc, q.sy, q.r, y0);
  return i;
}

double Region::Izz(double z0) const {
  double i = 0;
  for (const auto& [r, s] : Rects()) {
    const double h = r.z1 - r.z0, off = (r.z0 + r.z1) / 2 - z0;
    i += s * h * (r.y1 - r.y0) * (h * h / 12 + off * off);
  }
  for (const auto& [q, s] : Discs()) i += s * QuarterSecond(q.zc, q.sz, q.r, z0);
  return i;
}

double Region::Iyz(double y0, double z0) const {
  double i = 0;
  for (const auto& [r, s] : Rects()) {
    i += s * (r.y1 - r.y0) * (r.z1 - r.z0) * ((r.y0 + r.y1) / 2 - y0) * ((r.z0 + r.z1) / 2 - z0);
  }
  for (const auto& [q, s] : Discs()) {
    const double r3 = q.r * q.r * q.r, dy = q.yc - y0, dz = q.zc - z0;
    i += s * (q.sy * q.sz * r3 * q.r / 8 + dy * q.sz * r3 / 3 + dz * q.sy * r3 / 3 + dy * dz * QuarterArea(q.r));
  }
  return i;
}

void Region::BelowZ(double t, double& area, double& moment) const {
  area = moment = 0;
  double a, m;
  for (const auto& [r, s] : Rects()) {
    BandBelow(r.z0, r.z1, r.y1 - r.y0, t, a, m);
    area += s * a;
    moment += s * m;
  }
  for (const auto& [q, s] : Discs()) {
    QuarterBelow(q.zc, q.sz, q.r, t, a, m);
    area += s * a;
    moment += s * m;
  }
}

void Region::LeftOfY(double t, double& area, double& moment) const {
  area = moment = 0;
  double a, m;
  for (const auto& [r, s] : Rects()) {
    BandBelow(r.y0, r.y1, r.z1 - r.z0, t, a, m);
    area += s * a;
    moment += s * m;
  }
  for (const auto& [q, s] : Discs()) {
    QuarterBelow(q.yc, q.sy, q.r, t, a, m);
    area += s * a;
    moment += s * m;
  }
}

namespace {

// The width of a quarter disc (centre c along the axis, side s) at t.
double QuarterWidth(double c, int s, double r, double t) {
  const double u = s * (t - c);
  return u > 0 && u < r ? std::sqrt(r * r - u * u) : 0;
}

double BandWidth(double lo, double hi, double w, double t) { return t > lo && t < hi ? w : 0; }

// The integral of |x - t| dA from the area and first moment of the whole
// and of the part below t: (M - t A) - 2 (Mb - t Ab).
double AbsoluteMoment(double area, double moment, double below, double belowMoment, double t) {
  return (moment - t * area) - 2 * (belowMoment - t * below);
}

// The line that halves the area: Newton's method on the area below it,
// whose derivative is the width along the line, kept inside a bracket that
// bisection narrows when a step would leave it. belowAndWidth gives the
// area, first moment and width at a line in one pass; known says whether
// the last one it gave (below, moment) was at the line returned.
template <class BelowAndWidth>
double HalvingLine(double area, double lo, double hi, double start, BelowAndWidth belowAndWidth, double& below,
                   double& moment, bool& known) {
  const double half = area / 2;
  double t = start > lo && start < hi ? start : lo + (hi - lo) / 2;
  known = false;
  for (int i = 0; i < 200; ++i) {
    double a, m, w;
    belowAndWidth(t, a, m, w);
    const double f = a - half;
    // The modulus is stationary in the line: an error in the area of 1e-12
    // moves it by far less than its last bit.
    if (std::fabs(f) <= 1e-12 * area) {
      below = a;
      moment = m;
      known = true;
      break;
    }
    if (f < 0) {
      lo = t;
    } else {
      hi = t;
    }
    const double next = w > 0 ? t - f / w : lo + (hi - lo) / 2;
    t = next > lo && next < hi ? next : lo + (hi - lo) / 2;
    if (!(t > lo && t < hi)) break;
  }
  return t;
}

}  // namespace

double Region::WidthAtZ(double t) const {
  double w = 0;
  for (const auto& [r, s] : Rects()) w += s * BandWidth(r.z0, r.z1, r.y1 - r.y0, t);
  for (const auto& [q, s] : Discs()) w += s * QuarterWidth(q.zc, q.sz, q.r, t);
  return w;
}

double Region::WidthAtY(double t) const {
  double w = 0;
  for (const auto& [r, s] : Rects()) w += s * BandWidth(r.y0, r.y1, r.z1 - r.z0, t);
  for (const auto& [q, s] : Discs()) w += s * QuarterWidth(q.yc, q.sy, q.r, t);
  return w;
}

double Region::AbsoluteMomentZ(double t) const {
  double a, m;
  BelowZ(t, a, m);
  return AbsoluteMoment(Area(), MomentZ(), a, m, t);
}

double Region::AbsoluteMomentY(double t) const {
  double a, m;
  LeftOfY(t, a, m);
  return AbsoluteMoment(Area(), MomentY(), a, m, t);
}

double Region::AbsoluteMomentZ(double t, double area, double moment) const {
  double a, m;
  BelowZ(t, a, m);
  return AbsoluteMoment(area, moment, a, m, t);
}

double Region::AbsoluteMomentY(double t, double area, double moment) const {
  double a, m;
  LeftOfY(t, a, m);
  return AbsoluteMoment(area, moment, a, m, t);
}

void Region::BelowZAndWidth(double t, double& area, double& moment, double& width) const {
  // Each sum takes the terms of BelowZ and WidthAtZ in their order.
  area = moment = width = 0;
  double a, m;
  for (const auto& [r, s] : Rects()) {
    BandBelow(r.z0, r.z1, r.y1 - r.y0, t, a, m);
    area += s * a;
    moment += s * m;
    width += s * BandWidth(r.z0, r.z1, r.y1 - r.y0, t);
  }
  for (const auto& [q, s] : Discs()) {
    QuarterBelow(q.zc, q.sz, q.r, t, a, m);
    area += s * a;
    moment += s * m;
    width += s * QuarterWidth(q.zc, q.sz, q.r, t);
  }
}

void Region::LeftOfYAndWidth(double t, double& area, double& moment, double& width) const {
  area = moment = width = 0;
  double a, m;
  for (const auto& [r, s] : Rects()) {
    BandBelow(r.y0, r.y1, r.z1 - r.z0, t, a, m);
    area += s * a;
    moment += s * m;
    width += s * BandWidth(r.y0, r.y1, r.z1 - r.z0, t);
  }
  for (const auto& [q, s] : Discs()) {
    QuarterBelow(q.yc, q.sy, q.r, t, a, m);
    area += s * a;
    moment += s * m;
    width += s * QuarterWidth(q.yc, q.sy, q.r, t);
  }
}

double Region::PlasticModulusZ(double lo, double hi, double start) const {
  return PlasticModulusZ(lo, hi, start, Area(), MomentZ());
}

double Region::PlasticModulusY(double lo, double hi, double start) const {
  return PlasticModulusY(lo, hi, start, Area(), MomentY());
}

double Region::PlasticModulusZ(double lo, double hi, double start, double area, double moment) const {
  double a, m;
  bool known;
  const double t = HalvingLine(
      area, lo, hi, start,
      [this](double x, double& ba, double& bm, double& w) { BelowZAndWidth(x, ba, bm, w); }, a, m, known);
  if (!known) BelowZ(t, a, m);
  return AbsoluteMoment(area, moment, a, m, t);
}

double Region::PlasticModulusY(double lo, double hi, double start, double area, double moment) const {
  double a, m;
  bool known;
  const double t = HalvingLine(
      area, lo, hi, start,
      [this](double x, double& ba, double& bm, double& w) { LeftOfYAndWidth(x, ba, bm, w); }, a, m, known);
  if (!known) LeftOfY(t, a, m);
  return AbsoluteMoment(area, moment, a, m, t);
}

}  // namespace zq::fillet
