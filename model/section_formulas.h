// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The formulas that the section terms and the section properties share, each
// evaluated as written, term by term and left to right.
namespace zq::formulas {

inline double Sq(double x) { return x * x; }
inline double Cube(double x) { return x * x * x; }
inline double Pow4(double x) { return x * x * x * x; }

// Iz of an angle of area area about the vertical axis through its centroid.
inline double AngleIz(double a, double b, double c, double d, double area) {
  const double w = b - c;
  const double u1 = w * d * (a - d) / (2 * area);
  const double u2 = a * c * (a - d) / (2 * area);
  return a * c * Sq(u1) + c * Cube(a) / 12 + w * Cube(d) / 12 + w * d * Sq(u2);
}

// Iz of a channel whose centroid is y from the outer face of its web.
inline double ChannelIz(double a, double b, double c, double d, double y) {
  const double w = b - 2 * c;
  return 2 * (a * c * Sq(a / 2 - y) + c * Cube(a) / 12) + w * Cube(d) / 12 + w * d * Sq(d / 2 - y);
}

}  // namespace zq::formulas
