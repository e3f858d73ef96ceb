// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/profile_radii.h"

namespace zq {
namespace {

constexpr double kMillimetre = 0.001;  // mm -> m

}  // namespace

double TaperedFlangeSlope(const CatalogueProfile& p) {
  // EN 10024 / DIN 1025-1: IPN flanges slope 14 %. EN 10279 / DIN 1026-1:
  // UPN flanges 8 %, those deeper than 300 mm 5 %.
  if (p.Family == "IPN") return 0.14;
  if (p.Family == "UPN") return p.h_mm && *p.h_mm > 300 ? 0.05 : 0.08;
  return 0;
}

double HollowOuterRadius(double t_mm) {
  if (t_mm <= 6) return 2 * t_mm;
  if (t_mm <= 10) return 2.5 * t_mm;
  return 3 * t_mm;
}

void SetProfileRadii(const CatalogueProfile& p, TSeccion& s) {
  switch (s.Tipo) {
    case kSeccionI:
    case kSeccionU:
      if (p.r_mm && *p.r_mm > 0) s.e = *p.r_mm * kMillimetre;
      s.f = TaperedFlangeSlope(p);
      break;
    case kSeccionL:
      if (p.r_mm && *p.r_mm > 0) {
        s.e = *p.r_mm * kMillimetre;
        s.f = *p.r_mm / 2 * kMillimetre;
      }
      break;
    case kCajon:
      if (p.tf_mm && *p.tf_mm > 0) {
        const double ro = HollowOuterRadius(*p.tf_mm);
        s.e = ro * kMillimetre;
        s.f = (ro - *p.tf_mm) * kMillimetre;
      }
      break;
    default: break;
  }
}

}  // namespace zq
