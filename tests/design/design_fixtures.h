// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cmath>
#include <string_view>

#include "design/cross_section_check.h"
#include "model/material.h"
#include "model/seccion.h"
#include "model/section_properties.h"

namespace zq::design::test {

constexpr double kMm = 0.001;
constexpr double kCm2 = 1e-4;
constexpr double kCm3 = 1e-6;
constexpr double kCm4 = 1e-8;

// A section of type tipo with dimensions in mm.
inline TSeccion Section(int tipo, double a, double b = 0, double c = 0, double d = 0, double e = 0, double f = 0) {
  TSeccion s;
  s.Tipo = tipo;
  s.a = a * kMm;
  s.b = b * kMm;
  s.c = c * kMm;
  s.d = d * kMm;
  s.e = e * kMm;
  s.f = f * kMm;
  return s;
}

// A steel named name with fy in N/mm2 as its fk.
inline TMaterial Steel(std::string_view name, double fy) {
  return TMaterial(name, 1, 21000000, 8076920, 0.3, 7.85, 0.000012, fy / kNmm2PerTm2);
}

// The properties a steel table gives for a doubly symmetric section (cm
// units), the rest zero.
inline SectionProperties TableProperties(double h_mm, double b_mm, double A, double Iy, double Wely, double Welz,
                                         double Wply, double Wplz) {
  SectionProperties p;
  p.A = A * kCm2;
  p.Iy = Iy * kCm4;
  p.yG = b_mm * kMm / 2;
  p.zG = h_mm * kMm / 2;
  p.Wely_sup = p.Wely_inf = Wely * kCm3;
  p.Welz_izq = p.Welz_der = Welz * kCm3;
  p.Wply = Wply * kCm3;
  p.Wplz = Wplz * kCm3;
  return p;
}

// Stored t and t*m to kN and kN*m.
inline double Kn(const std::optional<double>& t) { return t ? ToKn(*t) : NAN; }

}  // namespace zq::design::test
