// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/plates.h"

#include <algorithm>
#include <cmath>

namespace zq::design {
namespace {

// Outstand of a flange parallel to y at height z, from root y to tip y.
Plate FlangeOutstand(int name, double c, double t, double rootY, double tipY, double z) {
  return {name, true, c, t, rootY, z, tipY, z};
}

// A web parallel to z at y, between heights z1 and z2.
Plate Web(int name, bool outstand, double c, double t, double y, double z1, double z2) {
  return {name, outstand, c, t, y, z1, y, z2};
}

// The channel of types 8, 11 and 12 with its web's outer face at y = face
// and its flanges pointing towards +1 or -1.
void AddChannel(PlateSet& set, double a, double b, double c, double d, double r, double face, int dir) {
  const double co = a - d - r;
  const double root = face + dir * (d + r);
  const double tip = face + dir * a;
  set.Add(FlangeOutstand(kNameAlaSuperior, co, c, root, tip, b - c / 2));
  set.Add(FlangeOutstand(kNameAlaInferior, co, c, root, tip, c / 2));
  set.Add(Web(kNameAlma, false, b - 2 * c - 2 * r, d, face + dir * d / 2, c + r, b - c - r));
  const double y0 = std::min(face, face + dir * a), y1 = std::max(face, face + dir * a);
  const double w0 = std::min(face, face + dir * d), w1 = std::max(face, face + dir * d);
  set.AddRect(w0, c, w1, b - c);
  set.AddRect(y0, 0, y1, c);
  set.AddRect(y0, b - c, y1, b);
}

// The angle of types 3 and 13: the vertical leg's outer face at y = face,
// the horizontal leg at the top pointing towards dir.
void AddAngle(PlateSet& set, double a, double b, double c, double d, double r, double face, int dir) {
  set.Add(FlangeOutstand(kNameAlaHorizontal, a - d - r, c, face + dir * (d + r), face + dir * a, b - c / 2));
  set.Add(Web(kNameAlaVertical, true, b - c - r, d, face + dir * d / 2, b - c - r, 0));
  const double y0 = std::min(face, face + dir * a), y1 = std::max(face, face + dir * a);
  const double w0 = std::min(face, face + dir * d), w1 = std::max(face, face + dir * d);
  set.AddRect(y0, b - c, y1, b);
  set.AddRect(w0, 0, w1, b - c);
}

// The coordinate that halves the area of the rectangles along one axis.
template <typename Lo, typename Hi>
double HalvingAxis(const PlateSet& set, Lo lo, Hi hi, double extent) {
  auto below = [&](double x) {
    double area = 0;
    for (int i = 0; i < set.rectCount; ++i) {
      const Rect& r = set.rects[i];
      if (!(hi(r) > lo(r))) continue;
      const double across = (r.y1 - r.y0) * (r.z1 - r.z0) / (hi(r) - lo(r));
      area += across * std::clamp(x - lo(r), 0.0, hi(r) - lo(r));
    }
    return area;
  };
  const double half = below(extent) / 2;
  double a = 0, b = extent;
  for (int i = 0; i < 80 && b - a > 1e-15 * extent; ++i) {
    const double m = (a + b) / 2;
    (below(m) < half ? a : b) = m;
  }
  return (a + b) / 2;
}

}  // namespace

double RootRadius(const TSeccion& s) {
  double r = 0;
  switch (s.Tipo) {
    case kSeccionT:
    case kSeccionL:
    case kSeccionI:
    case kSeccionU:
      r = s.e;
      break;
    case kDobleUTipoI:
    case kDobleUTipoII:
    case kDobleL:
      r = s.f;
      break;
    default:
      break;
  }
  return r > 0 && std::isfinite(r) ? r : 0;
}

PlateSet PlatesOf(const TSeccion& s) {
  PlateSet set;
  const double a = s.a, b = s.b, c = s.c, d = s.d;
  const double r = RootRadius(s);
  set.r = r;
  switch (s.Tipo) {
    case kSeccionI: {
      const double co = (a - d - 2 * r) / 2;
      const double left = a / 2 - d / 2 - r, right = a / 2 + d / 2 + r;
      set.Add(FlangeOutstand(kNameAlaSuperior, co, c, left, 0, b - c / 2));
      set.Add(FlangeOutstand(kNameAlaSuperior, co, c, right, a, b - c / 2));
      set.Add(FlangeOutstand(kNameAlaInferior, co, c, left, 0, c / 2));
      set.Add(FlangeOutstand(kNameAlaInferior, co, c, right, a, c / 2));
      set.Add(Web(kNameAlma, false, b - 2 * c - 2 * r, d, a / 2, c + r, b - c - r));
      set.AddRect(0, 0, a, c);
      set.AddRect(a / 2 - d / 2, c, a / 2 + d / 2, b - c);
      set.AddRect(0, b - c, a, b);
      set.width = a;
      break;
    }
    case kSeccionT: {
      const double co = (a - d - 2 * r) / 2;
      set.Add(FlangeOutstand(kNameAla, co, c, a / 2 - d / 2 - r, 0, b - c / 2));
      set.Add(FlangeOutstand(kNameAla, co, c, a / 2 + d / 2 + r, a, b - c / 2));
      // The stem is an outstand from its root under the flange to its tip.
      set.Add(Web(kNameAlma, true, b - c - r, d, a / 2, b - c - r, 0));
      set.AddRect(a / 2 - d / 2, 0, a / 2 + d / 2, b - c);
      set.AddRect(0, b - c, a, b);
      set.width = a;
      break;
    }
    case kSeccionU:
      AddChannel(set, a, b, c, d, r, 0, +1);
      set.width = a;
      break;
    case kDobleUTipoI:
      // Webs back to back across the gap e, flanges pointing outwards.
      AddChannel(set, a, b, c, d, r, a, -1);
      AddChannel(set, a, b, c, d, r, a + s.e, +1);
      set.width = 2 * a + s.e;
      break;
    case kDobleUTipoII:
      // Flanges pointing inwards, their tips across the gap e.
      AddChannel(set, a, b, c, d, r, 0, +1);
      AddChannel(set, a, b, c, d, r, 2 * a + s.e, -1);
      set.width = 2 * a + s.e;
      break;
    case kSeccionL:
      AddAngle(set, a, b, c, d, r, 0, +1);
      set.width = a;
      break;
    case kDobleL:
      AddAngle(set, a, b, c, d, r, a, -1);
      AddAngle(set, a, b, c, d, r, a + s.e, +1);
      set.width = 2 * a + s.e;
      break;
    case kCajon: {
      // Corner radii: e outside, f inside. A hollow section's flat width is
      // taken as its inner flat, but never less than b - 3t, the width the
      // steel tables use for EN 10210 and EN 10219 sections; a welded box
      // (sharp corners) has the clear width between its walls.
      const double ro = s.e > 0 ? s.e : 0, ri = s.f > 0 ? s.f : 0;
      double cf = a - 2 * d - 2 * ri, cw = b - 2 * c - 2 * ri;
      if (ro > 0) {
        cf = std::max(cf, a - 3 * d);
        cw = std::max(cw, b - 3 * c);
      }
      set.Add({kNameAlaSuperior, false, cf, c, a / 2 - cf / 2, b - c / 2, a / 2 + cf / 2, b - c / 2});
      set.Add({kNameAlaInferior, false, cf, c, a / 2 - cf / 2, c / 2, a / 2 + cf / 2, c / 2});
      set.Add(Web(kNameAlma, false, cw, d, d / 2, b / 2 - cw / 2, b / 2 + cw / 2));
      set.Add(Web(kNameAlma, false, cw, d, a - d / 2, b / 2 - cw / 2, b / 2 + cw / 2));
      set.AddRect(0, 0, a, c);
      set.AddRect(0, b - c, a, b);
      set.AddRect(0, c, d, b - c);
      set.AddRect(a - d, c, a, b - c);
      set.width = a;
      break;
    }
    default:
      return set;
  }
  set.depth = b;
  // Dimensions that leave a plate without width or thickness give no set.
  for (int i = 0; i < set.count; ++i) {
    const Plate& p = set.plates[i];
    if (!(p.c > 0) || !(p.t > 0) || !std::isfinite(p.c) || !std::isfinite(p.t)) return PlateSet{};
  }
  return set;
}

double PlasticAxisY(const PlateSet& set) {
  return HalvingAxis(set, [](const Rect& r) { return r.y0; }, [](const Rect& r) { return r.y1; }, set.width);
}

double PlasticAxisZ(const PlateSet& set) {
  return HalvingAxis(set, [](const Rect& r) { return r.z0; }, [](const Rect& r) { return r.z1; }, set.depth);
}

}  // namespace zq::design
