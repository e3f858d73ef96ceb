// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/effective_section.h"

#include <algorithm>
#include <cmath>

namespace zq::design {
namespace {

// The parts removed from the gross section, summed about z = 0.
struct Removed {
  double area = 0, first = 0, second = 0;
  // A rectangle of height h (along z) and width w, centred at z.
  void Add(double w, double h, double z) {
    const double a = w * h;
    area += a;
    first += a * z;
    second += w * h * h * h / 12 + a * z * z;
  }
};

void LowerRho(Classification& k, int nameId, double rho) {
  for (int i = 0; i < k.count; ++i)
    if (k.parts[i].nameId == nameId) k.parts[i].rho = std::min(k.parts[i].rho, rho);
}

// The effective part of a plate along z whose stress is sense * (z - axis):
// EN 1993-1-5 Table 4.1 (internal) and Table 4.2 (outstand). Adds the
// ineffective strip to removed and returns rho (1 when nothing is removed).
double ReduceWeb(const Plate& p, double axis, int sense, double epsilon, Removed& removed) {
  const double sRoot = sense * (p.z1 - axis), sTip = sense * (p.z2 - axis);
  const double big = std::max(sRoot, sTip);
  if (!(big > 0)) return 1;
  const double ratio = p.c / p.t;
  // Distances along the plate from the end with the larger compression.
  const bool fromFirst = sRoot >= sTip;
  const double start = fromFirst ? p.z1 : p.z2;
  const double dir = (fromFirst ? p.z2 - p.z1 : p.z1 - p.z2) > 0 ? 1 : -1;
  const double psi = std::min(sRoot, sTip) / big;
  double rho = 1, from = 0, length = 0;
  if (!p.outstand) {
    rho = RhoInternal(PlateSlenderness(ratio, epsilon, KsigmaInternal(psi)), psi);
    if (psi >= 0) {
      const double beff = rho * p.c;
      from = 2 * beff / (5 - psi);
      length = p.c - beff;
    } else {
      const double bc = p.c / (1 - psi), beff = rho * bc;
      from = 0.4 * beff;
      length = bc - beff;
    }
  } else {
    const bool tipMax = !fromFirst;
    rho = RhoOutstand(PlateSlenderness(ratio, epsilon, KsigmaOutstand(psi, tipMax)));
    const double bc = psi >= 0 ? p.c : p.c / (1 - psi), beff = rho * bc;
    length = bc - beff;
    // With the tip most compressed the strip lost is at the tip; with the
    // root most compressed it lies between beff and the end of bc.
    from = tipMax ? 0 : beff;
  }
  if (length > 0) removed.Add(p.multiplicity * p.t, length, start + dir * (from + length / 2));
  return rho;
}

}  // namespace

double PlateSlenderness(double ratio, double epsilon, double ksigma) {
  return ratio / (28.4 * epsilon * std::sqrt(ksigma));
}

double RhoInternal(double lambdaP, double psi) {
  // EN 1993-1-5 (4.2), as amended: psi within [-3, 1].
  psi = std::clamp(psi, -3.0, 1.0);
  if (lambdaP <= 0.5 + std::sqrt(0.085 - 0.055 * psi)) return 1;
  return std::min(1.0, (lambdaP - 0.055 * (3 + psi)) / (lambdaP * lambdaP));
}

double RhoOutstand(double lambdaP) {
  // EN 1993-1-5 (4.3).
  if (lambdaP <= 0.748) return 1;
  return std::min(1.0, (lambdaP - 0.188) / (lambdaP * lambdaP));
}

bool HasEffectiveSection(int tipo) {
  return tipo == kSeccionI || tipo == kSeccionU || tipo == kCajon || tipo == kSeccionT;
}

std::optional<double> EffectiveArea(int tipo, const SectionProperties& props, const PlateSet& set,
                                    Classification& compression, double epsilon) {
  if (!HasEffectiveSection(tipo) || set.count == 0) return std::nullopt;
  double lost = 0;
  for (int i = 0; i < set.count; ++i) {
    const Plate& p = set.plates[i];
    PartRow row;
    if (!ClassifyPlate(p, Action::kCompresion, 0, 0, 1, epsilon, row) || row.clase != 4) continue;
    const double ratio = p.c / p.t;
    const double rho = p.outstand ? RhoOutstand(PlateSlenderness(ratio, epsilon, 0.43))
                                  : RhoInternal(PlateSlenderness(ratio, epsilon, 4.0), 1);
    lost += p.multiplicity * (1 - rho) * p.c * p.t;
    LowerRho(compression, p.nameId, rho);
  }
  return props.A - lost;
}

std::optional<double> EffectiveModulusY(int tipo, const SectionProperties& props, const PlateSet& set,
                                        Classification& bendingY, double epsilon) {
  if (!HasEffectiveSection(tipo) || set.count == 0) return std::nullopt;
  const double zpl = PlasticAxisZ(set);
  std::optional<double> weff;
  for (int sense : {+1, -1}) {
    Removed removed;
    // Step 1: the compression flanges (plates parallel to y), uniform stress.
    for (int i = 0; i < set.count; ++i) {
      const Plate& p = set.plates[i];
      if (p.z1 != p.z2) continue;
      PartRow row;
      if (!ClassifyPlate(p, Action::kFlexionY, props.zG, zpl, sense, epsilon, row) || row.clase != 4 ||
          !(sense * (p.z1 - props.zG) > 0))
        continue;
      const double ratio = p.c / p.t;
      const double rho = p.outstand ? RhoOutstand(PlateSlenderness(ratio, epsilon, 0.43))
                                    : RhoInternal(PlateSlenderness(ratio, epsilon, 4.0), 1);
      removed.Add(p.multiplicity * (1 - rho) * p.c, p.t, p.z1);
      LowerRho(bendingY, p.nameId, rho);
    }
    // Step 2: the webs, with the neutral axis of the gross web and the
    // effective flanges.
    const double axis = (props.A * props.zG - removed.first) / (props.A - removed.area);
    for (int i = 0; i < set.count; ++i) {
      const Plate& p = set.plates[i];
      if (p.z1 == p.z2) continue;
      PartRow row;
      if (!ClassifyPlate(p, Action::kFlexionY, props.zG, zpl, sense, epsilon, row) || row.clase != 4) continue;
      LowerRho(bendingY, p.nameId, ReduceWeb(p, axis, sense, epsilon, removed));
    }
    const double area = props.A - removed.area;
    if (!(area > 0)) return std::nullopt;
    const double zeff = (props.A * props.zG - removed.first) / area;
    const double i0 = props.Iy + props.A * props.zG * props.zG - removed.second;
    const double ieff = i0 - area * zeff * zeff;
    const double far = std::max(set.depth - zeff, zeff);
    const double w = ieff / far;
    if (!weff || w < *weff) weff = w;
  }
  return weff;
}

}  // namespace zq::design
