// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An integrator over closed polygons, independent of the section code:
// Green's theorem for the area and the moments, Sutherland-Hodgman against
// one half-plane and bisection for the plastic modulus.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/section_outline.h"
#include "model/section_properties.h"

namespace zq::polygon {

struct Moments {
  double A = 0, Sy = 0, Sz = 0;   // area, integrals of z and of y
  double Yy = 0, Zz = 0, Yz = 0;  // integrals of y*y, z*z and y*z about the origin
};

inline Moments Integrate(const std::vector<OutlineRing>& rings) {
  Moments m;
  for (const auto& ring : rings) {
    const auto& p = ring.points;
    for (size_t i = 0; i < p.size(); ++i) {
      const OutlinePoint& u = p[i];
      const OutlinePoint& v = p[(i + 1) % p.size()];
      const double cross = u.y * v.z - v.y * u.z;
      m.A += cross / 2;
      m.Sz += cross * (u.y + v.y) / 6;
      m.Sy += cross * (u.z + v.z) / 6;
      m.Yy += cross * (u.y * u.y + u.y * v.y + v.y * v.y) / 12;
      m.Zz += cross * (u.z * u.z + u.z * v.z + v.z * v.z) / 12;
      m.Yz += cross * (2 * u.y * u.z + u.y * v.z + v.y * u.z + 2 * v.y * v.z) / 24;
    }
  }
  return m;
}

// The part of every ring at or above z = level.
inline std::vector<OutlineRing> Above(const std::vector<OutlineRing>& rings, double level) {
  std::vector<OutlineRing> out;
  for (const auto& ring : rings) {
    OutlineRing cut;
    const auto& p = ring.points;
    for (size_t i = 0; i < p.size(); ++i) {
      const OutlinePoint& u = p[i];
      const OutlinePoint& v = p[(i + 1) % p.size()];
      const bool uIn = u.z >= level, vIn = v.z >= level;
      if (uIn) cut.points.push_back(u);
      if (uIn != vIn) {
        const double t = (level - u.z) / (v.z - u.z);
        cut.points.push_back({u.y + t * (v.y - u.y), level});
      }
    }
    if (cut.points.size() >= 3) out.push_back(cut);
  }
  return out;
}

// Plastic modulus about the horizontal axis that halves the area.
inline double PlasticModulus(const std::vector<OutlineRing>& rings) {
  const Moments all = Integrate(rings);
  double low = std::numeric_limits<double>::max(), high = -low;
  for (const auto& ring : rings)
    for (const auto& q : ring.points) {
      low = std::min(low, q.z);
      high = std::max(high, q.z);
    }
  for (int i = 0; i < 200 && low < high; ++i) {
    const double mid = (low + high) / 2;
    if (mid <= low || mid >= high) break;
    if (Integrate(Above(rings, mid)).A > all.A / 2)
      low = mid;
    else
      high = mid;
  }
  const double level = (low + high) / 2;
  const Moments up = Integrate(Above(rings, level));
  return 2 * (up.Sy - level * up.A) - (all.Sy - level * all.A);
}

// The rings turned a quarter turn clockwise: the old y becomes the height.
inline std::vector<OutlineRing> Turned(std::vector<OutlineRing> rings) {
  for (auto& ring : rings)
    for (auto& q : ring.points) q = {-q.z, q.y};
  return rings;
}

// Everything the polygon tells about a section.
struct Reference {
  double A, yG, zG, Iy, Iz, Iyz, Wply, Wplz;
};

inline Reference FromRings(const std::vector<OutlineRing>& rings) {
  const Moments m = Integrate(rings);
  Reference r;
  r.A = m.A;
  r.yG = m.Sz / m.A;
  r.zG = m.Sy / m.A;
  r.Iy = m.Zz - m.A * r.zG * r.zG;
  r.Iz = m.Yy - m.A * r.yG * r.yG;
  r.Iyz = m.Yz - m.A * r.yG * r.zG;
  r.Wply = PlasticModulus(rings);
  r.Wplz = PlasticModulus(Turned(rings));
  return r;
}

// Two polygons of n and 2n chords per arc extrapolated to the curve: the
// chords' error falls with the square of their length.
inline Reference Extrapolated(const Reference& coarse, const Reference& fine) {
  auto x = [](double c, double f) { return (4 * f - c) / 3; };
  return {x(coarse.A, fine.A),   x(coarse.yG, fine.yG),   x(coarse.zG, fine.zG),     x(coarse.Iy, fine.Iy),
          x(coarse.Iz, fine.Iz), x(coarse.Iyz, fine.Iyz), x(coarse.Wply, fine.Wply), x(coarse.Wplz, fine.Wplz)};
}

// Whether the section's area, centroid, second moments and plastic moduli
// agree with the polygon's to tol: relative for the areas and moments, of
// size for the centroid; the product Iyz of the larger second moment.
inline ::testing::AssertionResult Agree(const SectionProperties& p, const Reference& ref, double size, double tol) {
  const struct {
    const char* name;
    double got, want, scale;
  } rows[] = {{"A", p.A, ref.A, ref.A},         {"yG", p.yG, ref.yG, size},
              {"zG", p.zG, ref.zG, size},       {"Iy", p.Iy, ref.Iy, ref.Iy},
              {"Iz", p.Iz, ref.Iz, ref.Iz},     {"Iyz", p.Iyz, ref.Iyz, std::max(ref.Iy, ref.Iz)},
              {"Wply", p.Wply, ref.Wply, ref.Wply}, {"Wplz", p.Wplz, ref.Wplz, ref.Wplz}};
  std::string wrong;
  for (const auto& r : rows)
    if (!(std::fabs(r.got - r.want) <= tol * r.scale))
      wrong += std::string(r.name) + " " + std::to_string(r.got) + " against " + std::to_string(r.want) + "; ";
  if (wrong.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << wrong;
}

}  // namespace zq::polygon
