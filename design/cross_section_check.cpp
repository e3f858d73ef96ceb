// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/cross_section_check.h"

#include <algorithm>
#include <cmath>

#include "design/effective_section.h"
#include "design/plates.h"

namespace zq::design {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kSqrt3 = 1.7320508075688772;

struct ShearAreas {
  std::optional<double> z, y;
  std::optional<double> hw, tw;  // the web's depth and thickness, if any
};

// EN 1993-1-1 6.2.6(3), by type. "Rolled" is a section with a root radius;
// without one the welded rules apply.
ShearAreas ShearAreasOf(const TSeccion& s, const SectionProperties& props, double eta) {
  ShearAreas v;
  const double A = props.A, a = s.a, b = s.b, c = s.c, d = s.d;
  const double r = RootRadius(s);
  switch (s.Tipo) {
    case kSeccionI: {
      const double hw = b - 2 * c;
      // (a) rolled I and H: A - 2 b tf + (tw + 2r) tf, not less than
      // eta hw tw; (d) welded: eta hw tw. Parallel to the flanges, (e) A -
      // hw tw, the two flanges 2 b tf (conservative for a rolled section).
      v.z = r > 0 ? std::max(A - 2 * a * c + (d + 2 * r) * c, eta * hw * d) : eta * hw * d;
      v.y = 2 * a * c;
      v.hw = hw;
      v.tw = d;
      break;
    }
    case kSeccionU:
    case kDobleUTipoI:
    case kDobleUTipoII: {
      const double n = s.Tipo == kSeccionU ? 1 : 2;
      const double hw = b - 2 * c;
      // (b) rolled channels: A - 2 b tf + (tw + r) tf; a welded channel's
      // web alone (6.2.6(3) gives no eta for it). (e) parallel to flanges.
      v.z = r > 0 ? A - n * (2 * a * c - (d + r) * c) : n * hw * d;
      v.y = n * 2 * a * c;
      v.hw = hw;
      v.tw = d;
      break;
    }
    case kSeccionT: {
      // (c) rolled T: A - b tf + (tw + 2r) tf / 2; welded T: tw (h - tf/2)
      // (EN 1993-1-1 as corrected in 2009).
      v.z = r > 0 ? A - a * c + (d + 2 * r) * c / 2 : d * (b - c / 2);
      v.y = a * c;
      v.hw = b - c;
      v.tw = d;
      break;
    }
    case kCajon: {
      const double hw = b - 2 * c;
      if (s.e > 0) {
        // (f) rectangular hollow sections: A h / (b + h), A b / (b + h).
        v.z = A * b / (a + b);
        v.y = A * a / (a + b);
      } else {
        // (d), (e) welded box.
        v.z = eta * 2 * hw * d;
        v.y = A - 2 * hw * d;
      }
      v.hw = hw;
      v.tw = d;
      break;
    }
    case kSeccionL:
    case kDobleL: {
      // 6.2.6(3) has no rule for angles: the leg parallel to the force.
      const double n = s.Tipo == kSeccionL ? 1 : 2;
      v.z = n * b * d;
      v.y = n * a * c;
      break;
    }
    case kTubular:
    case kElipticaHueca:
      // (g) circular hollow sections and tubes of uniform thickness: 2A/pi.
      v.z = v.y = 2 * A / kPi;
      break;
    case kRectangular:
    case kCircular:
    case kEliptica:
      // (h) plates and solid bars.
      v.z = v.y = A;
      break;
    default:
      break;
  }
  if (v.z) v.z = std::min(*v.z, A);
  if (v.y) v.y = std::min(*v.y, A);
  return v;
}

}  // namespace

double GammaM0(const CheckOptions& options) {
  return options.norma == DesignCode::kCteDbSeA ? 1.05 : options.gammaM0;
}

CheckResult CheckCrossSection(const TSeccion& s, const SectionProperties& props, const TMaterial& m,
                              const CheckOptions& options) {
  CheckResult res;
  res.gammaM0 = GammaM0(options);
  res.eta = options.eta;
  res.strength = YieldStrengthFor(s, m);
  if (!(res.gammaM0 > 0) || !std::isfinite(res.gammaM0) || !(res.eta > 0) || !std::isfinite(res.eta)) {
    res.reasonId = 15471;
    return res;
  }
  if (!res.strength.fy) {
    res.reasonId = res.strength.reasonId;
    return res;
  }
  const double fy = *res.strength.fy;
  res.fy = fy;
  res.fyStored = fy / kNmm2PerTm2;
  res.epsilon = std::sqrt(235 / fy);
  const double f = res.fyStored / res.gammaM0;

  const PlateSet set = PlatesOf(s);
  Classify(s, props, set, res.epsilon, res.clase);

  // 6.2.4 compression.
  const auto& kc = res.clase[static_cast<int>(Action::kCompresion)];
  if (kc.clase && *kc.clase <= 3) {
    res.N_Rd = props.A * f;
  } else if (kc.clase) {
    res.nIsClass4 = true;
    res.Aeff = EffectiveArea(s.Tipo, props, set, res.clase[0], res.epsilon);
    if (res.Aeff) res.N_Rd = *res.Aeff * f;
    else res.class4NotComputed[0] = true;
  }
  // 6.2.5 bending.
  const auto& ky = res.clase[static_cast<int>(Action::kFlexionY)];
  if (ky.clase && *ky.clase <= 2) {
    res.Mc_Rd_y = props.Wply * f;
  } else if (ky.clase && *ky.clase == 3) {
    res.Mc_Rd_y = std::min(props.Wely_sup, props.Wely_inf) * f;
  } else if (ky.clase) {
    res.Weff_y = EffectiveModulusY(s.Tipo, props, set, res.clase[1], res.epsilon);
    if (res.Weff_y) res.Mc_Rd_y = *res.Weff_y * f;
    else res.class4NotComputed[1] = true;
  }
  const auto& kz = res.clase[static_cast<int>(Action::kFlexionZ)];
  if (kz.clase && *kz.clase <= 2) {
    res.Mc_Rd_z = props.Wplz * f;
  } else if (kz.clase && *kz.clase == 3) {
    res.Mc_Rd_z = std::min(props.Welz_izq, props.Welz_der) * f;
  } else if (kz.clase) {
    res.class4NotComputed[2] = true;
  }
  // 6.2.6 shear: Vpl,Rd = Av (fy / sqrt 3) / gammaM0.
  const ShearAreas v = ShearAreasOf(s, props, res.eta);
  res.Av_z = v.z;
  res.Av_y = v.y;
  if (v.z) res.Vpl_Rd_z = *v.z * f / kSqrt3;
  if (v.y) res.Vpl_Rd_y = *v.y * f / kSqrt3;
  res.hw_tw_limit = 72 * res.epsilon / res.eta;
  if (v.hw && v.tw && *v.tw > 0) {
    res.hw_tw = *v.hw / *v.tw;
    res.abolladuraCortante = *res.hw_tw > res.hw_tw_limit;
  }
  return res;
}

CheckResult CheckCrossSection(const TSeccion& s, const TMaterial& m, const CheckOptions& options) {
  const auto props = ComputeSectionProperties(s);
  if (!props) {
    CheckResult res;
    res.gammaM0 = GammaM0(options);
    res.eta = options.eta;
    res.strength = YieldStrengthFor(s, m);
    res.reasonId = s.Tipo == kGenerica ? 15466 : 15470;
    for (Classification& k : res.clase) k.reasonId = res.reasonId;
    return res;
  }
  return CheckCrossSection(s, *props, m, options);
}

}  // namespace zq::design
