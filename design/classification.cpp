// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/classification.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/string_ids.h"

namespace zq::design {
namespace {

constexpr double kInf = HUGE_VAL;

// The ratios of a symmetric section come out a rounding error away from the
// table's own values (alpha 0.5, psi -1), where its formulas jump a little
// (456/5.5 = 82.9 against 83): such ratios are taken as the exact ones.
double Snap(double x, std::initializer_list<double> values) {
  for (double v : values)
    if (std::fabs(x - v) < 1e-9) return v;
  return x;
}

int ClassOf(double ratio, const std::array<std::optional<double>, 3>& limit) {
  for (int k = 0; k < 3; ++k)
    if (limit[k] && ratio <= *limit[k]) return k + 1;
  // An angle meets no class 1 or 2 limit: class 3 or 4 by its own.
  return 4;
}

// How far a row is from its class 3 limit, to pick the governing one among
// rows of the same class.
double Severity(const PartRow& r) {
  return r.limit[2] && *r.limit[2] > 0 ? r.ratio / *r.limit[2] : r.ratio;
}

bool Worse(const PartRow& a, const PartRow& b) {
  if (a.clase != b.clase) return a.clase > b.clase;
  return Severity(a) > Severity(b);
}

// Keeps one row per part name, the worst.
void AddRow(Classification& k, const PartRow& row) {
  for (int i = 0; i < k.count; ++i) {
    if (k.parts[i].nameId != row.nameId) continue;
    if (Worse(row, k.parts[i])) k.parts[i] = row;
    return;
  }
  if (k.count < static_cast<int>(k.parts.size())) k.parts[k.count++] = row;
}

void Conclude(Classification& k) {
  if (k.count == 0) return;
  k.governing = 0;
  for (int i = 1; i < k.count; ++i)
    if (Worse(k.parts[i], k.parts[k.governing])) k.governing = i;
  k.clase = k.parts[k.governing].clase;
}

// The angle rule of Table 5.2 sheet 3 (uniform compression): h/t <= 15
// epsilon and (b + h)/2t <= 11.5 epsilon for class 3, class 4 beyond.
void AngleRows(Classification& k, const TSeccion& s, double epsilon) {
  const double horizontal = s.a / s.c, vertical = s.b / s.d;
  PartRow h;
  h.nameId = kNameAngularH;
  h.rule = PartRule::kAngle;
  h.c = horizontal >= vertical ? s.a : s.b;
  h.t = horizontal >= vertical ? s.c : s.d;
  h.ratio = h.c / h.t;
  h.limit[2] = 15 * epsilon;
  h.clase = ClassOf(h.ratio, h.limit);
  AddRow(k, h);
  PartRow bh = h;
  bh.nameId = kNameAngularBH;
  bh.c = (s.a + s.b) / 2;
  bh.t = std::min(s.c, s.d);
  bh.ratio = bh.c / bh.t;
  bh.limit[2] = 11.5 * epsilon;
  bh.clase = ClassOf(bh.ratio, bh.limit);
  AddRow(k, bh);
}

void TubeRow(Classification& k, const TSeccion& s, double epsilon) {
  PartRow r;
  r.nameId = kNamePared;
  r.rule = PartRule::kTube;
  r.c = s.a;
  r.t = s.b;
  r.ratio = s.a / s.b;
  const double e2 = epsilon * epsilon;
  r.limit = {50 * e2, 70 * e2, 90 * e2};
  r.clase = ClassOf(r.ratio, r.limit);
  AddRow(k, r);
}

}  // namespace

std::array<double, 3> InternalLimits(double epsilon, double alpha, double psi) {
  std::array<double, 3> l{};
  if (alpha > 0.5) {
    l[0] = 396 * epsilon / (13 * alpha - 1);
    l[1] = 456 * epsilon / (13 * alpha - 1);
  } else {
    l[0] = alpha > 0 ? 36 * epsilon / alpha : kInf;
    l[1] = alpha > 0 ? 41.5 * epsilon / alpha : kInf;
  }
  l[2] = psi > -1 ? 42 * epsilon / (0.67 + 0.33 * psi) : 62 * epsilon * (1 - psi) * std::sqrt(-psi);
  return l;
}

double KsigmaInternal(double psi) {
  psi = std::clamp(psi, -3.0, 1.0);
  if (psi >= 1) return 4.0;
  if (psi > 0) return 8.2 / (1.05 + psi);
  if (psi == 0) return 7.81;
  if (psi > -1) return 7.81 - 6.29 * psi + 9.78 * psi * psi;
  if (psi == -1) return 23.9;
  return 5.98 * (1 - psi) * (1 - psi);
}

double KsigmaOutstand(double psi, bool tipMax) {
  if (tipMax) {
    // Largest compression at the free edge: 1 >= psi >= -3.
    psi = std::clamp(psi, -3.0, 1.0);
    return 0.57 - 0.21 * psi + 0.07 * psi * psi;
  }
  // Largest compression at the supported edge.
  psi = std::clamp(psi, -1.0, 1.0);
  if (psi >= 1) return 0.43;
  if (psi > 0) return 0.578 / (psi + 0.34);
  if (psi == 0) return 1.70;
  if (psi > -1) return 1.7 - 5 * psi + 17.1 * psi * psi;
  return 23.8;
}

std::array<double, 3> OutstandLimits(double epsilon, double alpha, double psi, bool tipCompressed, bool tipMax) {
  std::array<double, 3> l{};
  if (alpha <= 0) {
    l[0] = l[1] = kInf;
  } else if (tipCompressed) {
    l[0] = 9 * epsilon / alpha;
    l[1] = 10 * epsilon / alpha;
  } else {
    l[0] = 9 * epsilon / (alpha * std::sqrt(alpha));
    l[1] = 10 * epsilon / (alpha * std::sqrt(alpha));
  }
  // Under uniform compression the table's own 14 epsilon (21 epsilon times
  // the root of 0.43, rounded).
  l[2] = psi >= 1 ? 14 * epsilon : 21 * epsilon * std::sqrt(KsigmaOutstand(psi, tipMax));
  return l;
}

bool ClassifyPlate(const Plate& p, Action action, double elasticAxis, double plasticAxis, int sense,
                   double epsilon, PartRow& row) {
  // Every field is written: the row is reused across plates.
  row.psi = 1;
  row.alpha = 1;
  row.rho = 1;
  row.plate = -1;
  row.nameId = p.nameId;
  row.rule = p.outstand ? PartRule::kOutstand : PartRule::kInternal;
  row.c = p.c;
  row.t = p.t;
  row.ratio = p.c / p.t;
  double x1 = 0, x2 = 0;  // root and tip (or the two ends) across the axis
  if (action == Action::kFlexionY) {
    x1 = p.z1;
    x2 = p.z2;
  } else if (action == Action::kFlexionZ) {
    x1 = p.y1;
    x2 = p.y2;
  }
  bool tipCompressed = true, tipMax = true;
  if (action != Action::kCompresion) {
    // Compression where sense * (x - axis) > 0.
    const double s1 = sense * (x1 - elasticAxis), s2 = sense * (x2 - elasticAxis);
    const double p1 = sense * (x1 - plasticAxis), p2 = sense * (x2 - plasticAxis);
    const double scale = 1e-9 * std::max(std::fabs(x1 - x2) + p.t, 1e-300);
    if (std::max(s1, s2) <= scale && std::max(p1, p2) <= scale) return false;
    // Plastic: the compressed fraction of c.
    if (x1 == x2) {
      row.alpha = p1 > 0 ? 1 : 0;
    } else {
      const double lo = std::min(p1, p2), hi = std::max(p1, p2);
      row.alpha = std::clamp(hi / (hi - lo), 0.0, 1.0);
      if (lo >= 0) row.alpha = 1;
    }
    tipCompressed = p2 > 0;
    // Elastic: the ratio of the end stresses, the larger compression first.
    const double big = std::max(s1, s2), small = std::min(s1, s2);
    row.psi = big > 0 ? small / big : -kInf;
    tipMax = s2 >= s1;
    if (!(big > 0)) row.psi = -3;  // no elastic compression: the mildest case
    row.alpha = Snap(row.alpha, {0.5, 1});
    row.psi = Snap(row.psi, {-1, 0, 1});
  }
  std::array<double, 3> l = p.outstand ? OutstandLimits(epsilon, row.alpha, row.psi, tipCompressed, tipMax)
                                       : InternalLimits(epsilon, row.alpha, row.psi);
  for (int k = 0; k < 3; ++k) row.limit[k] = l[k];
  row.clase = ClassOf(row.ratio, row.limit);
  return true;
}

void Classify(const TSeccion& s, const SectionProperties& props, const PlateSet& set, double epsilon,
              std::array<Classification, kActionCount>& out) {
  switch (s.Tipo) {
    case kRectangular:
    case kCircular:
    case kEliptica:
      // A solid section has no slender parts: it reaches its plastic moment.
      for (Classification& k : out) {
        k.clase = 1;
        k.reasonId = Number(StringId::kSolidNoLocalBuckling);
      }
      return;
    case kTubular:
      for (Classification& k : out) {
        TubeRow(k, s, epsilon);
        Conclude(k);
      }
      return;
    case kElipticaHueca:
      for (Classification& k : out) k.reasonId = Number(StringId::kHollowEllipseNotClassified);
      return;
    case kSeccionT:
    case kSeccionL:
    case kCajon:
    case kSeccionI:
    case kSeccionU:
    case kDobleUTipoI:
    case kDobleUTipoII:
    case kDobleL:
      break;
    default:
      for (Classification& k : out) k.reasonId = Number(StringId::kGenericNotClassified);
      return;
  }
  if (set.count == 0) {
    for (Classification& k : out) k.reasonId = Number(StringId::kShapeInvalidNotChecked);
    return;
  }
  const double ype = PlasticAxisY(set), zpe = PlasticAxisZ(set);
  for (int a = 0; a < kActionCount; ++a) {
    const Action action = static_cast<Action>(a);
    Classification& k = out[a];
    // A single angle, or a pair with a gap, in compression: the angle rule.
    if (action == Action::kCompresion && (s.Tipo == kSeccionL || (s.Tipo == kDobleL && s.e > 0))) {
      AngleRows(k, s, epsilon);
      Conclude(k);
      continue;
    }
    const double elastic = action == Action::kFlexionY ? props.zG : props.yG;
    const double plastic = action == Action::kFlexionY ? zpe : ype;
    // A section symmetric about the axis of bending behaves alike under
    // either sense of the moment: one sense is enough (the one that
    // compresses the top flange, or the plates kept for the left half).
    int senses[2] = {+1, -1}, senseCount = 2;
    if (action == Action::kCompresion || (action == Action::kFlexionY && set.symmetricZ)) {
      senseCount = 1;
    } else if (action == Action::kFlexionZ && set.symmetricY) {
      senses[0] = -1;
      senseCount = 1;
    }
    PartRow row;
    for (int i = 0; i < set.count; ++i) {
      for (int j = 0; j < senseCount; ++j) {
        if (!ClassifyPlate(set.plates[i], action, elastic, plastic, senses[j], epsilon, row)) continue;
        row.plate = i;
        AddRow(k, row);
      }
    }
    Conclude(k);
  }
}

}  // namespace zq::design
