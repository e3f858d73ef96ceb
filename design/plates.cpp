// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/plates.h"

#include <algorithm>
#include <cmath>
#include <tuple>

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
void AddChannel(PlateSet& set, double a, double b, double c, double d, double r, double face, int dir,
                int multiplicity = 1) {
  const double co = a - d - r;
  const double root = face + dir * (d + r);
  const double tip = face + dir * a;
  set.Add(FlangeOutstand(kNameAlaSuperior, co, c, root, tip, b - c / 2), multiplicity);
  set.Add(FlangeOutstand(kNameAlaInferior, co, c, root, tip, c / 2), multiplicity);
  set.Add(Web(kNameAlma, false, b - 2 * c - 2 * r, d, face + dir * d / 2, c + r, b - c - r), multiplicity);
  const double y0 = std::min(face, face + dir * a), y1 = std::max(face, face + dir * a);
  const double w0 = std::min(face, face + dir * d), w1 = std::max(face, face + dir * d);
  set.AddRect(w0, c, w1, b - c);
  set.AddRect(y0, 0, y1, c);
  set.AddRect(y0, b - c, y1, b);
}

// The angle of types 3 and 13: the vertical leg's outer face at y = face,
// the horizontal leg at the top pointing towards dir.
void AddAngle(PlateSet& set, double a, double b, double c, double d, double r, double face, int dir,
              int multiplicity = 1) {
  set.Add(FlangeOutstand(kNameAlaHorizontal, a - d - r, c, face + dir * (d + r), face + dir * a, b - c / 2),
          multiplicity);
  set.Add(Web(kNameAlaVertical, true, b - c - r, d, face + dir * d / 2, b - c - r, 0), multiplicity);
  const double y0 = std::min(face, face + dir * a), y1 = std::max(face, face + dir * a);
  const double w0 = std::min(face, face + dir * d), w1 = std::max(face, face + dir * d);
  set.AddRect(y0, b - c, y1, b);
  set.AddRect(w0, 0, w1, b - c);
}

// The coordinate that halves the area of the rectangles along one axis: the
// area below x is piecewise linear between the rectangles' edges, so the
// half is found exactly on the piece that holds it.
template <typename Lo, typename Hi>
double HalvingAxis(const PlateSet& set, Lo lo, Hi hi) {
  double edges[2 * std::tuple_size_v<decltype(set.rects)>];
  int n = 0;
  double total = 0;
  for (int i = 0; i < set.rectCount; ++i) {
    const Rect& r = set.rects[i];
    edges[n++] = lo(r);
    edges[n++] = hi(r);
    total += (r.y1 - r.y0) * (r.z1 - r.z0);
  }
  std::sort(edges, edges + n);
  const double half = total / 2;
  double below = 0;
  for (int k = 0; k + 1 < n; ++k) {
    const double from = edges[k], to = edges[k + 1];
    if (!(to > from)) continue;
    // The width across the axis of the rectangles that span this piece.
    double width = 0;
    for (int i = 0; i < set.rectCount; ++i) {
      const Rect& r = set.rects[i];
      if (lo(r) <= from && hi(r) >= to) width += (r.y1 - r.y0) * (r.z1 - r.z0) / (hi(r) - lo(r));
    }
    const double piece = width * (to - from);
    if (below + piece >= half && width > 0) return from + (half - below) / width;
    below += piece;
  }
  return n > 0 ? edges[n - 1] : 0;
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
      const double left = a / 2 - d / 2 - r;
      set.Add(FlangeOutstand(kNameAlaSuperior, co, c, left, 0, b - c / 2), 2);
      set.Add(FlangeOutstand(kNameAlaInferior, co, c, left, 0, c / 2), 2);
      set.Add(Web(kNameAlma, false, b - 2 * c - 2 * r, d, a / 2, c + r, b - c - r));
      set.AddRect(0, 0, a, c);
      set.AddRect(a / 2 - d / 2, c, a / 2 + d / 2, b - c);
      set.AddRect(0, b - c, a, b);
      set.width = a;
      set.symmetricY = set.symmetricZ = true;
      break;
    }
    case kSeccionT: {
      const double co = (a - d - 2 * r) / 2;
      set.Add(FlangeOutstand(kNameAla, co, c, a / 2 - d / 2 - r, 0, b - c / 2), 2);
      // The stem is an outstand from its root under the flange to its tip.
      set.Add(Web(kNameAlma, true, b - c - r, d, a / 2, b - c - r, 0));
      set.AddRect(a / 2 - d / 2, 0, a / 2 + d / 2, b - c);
      set.AddRect(0, b - c, a, b);
      set.width = a;
      set.symmetricY = true;
      break;
    }
    case kSeccionU:
      AddChannel(set, a, b, c, d, r, 0, +1);
      set.width = a;
      set.symmetricZ = true;
      break;
    case kDobleUTipoI:
      // Webs back to back across the gap e, flanges pointing outwards; the
      // right channel is the left one's mirror image.
      AddChannel(set, a, b, c, d, r, a, -1, 2);
      set.AddRect(a + s.e, c, a + s.e + d, b - c);
      set.AddRect(a + s.e, 0, 2 * a + s.e, c);
      set.AddRect(a + s.e, b - c, 2 * a + s.e, b);
      set.width = 2 * a + s.e;
      set.symmetricY = set.symmetricZ = true;
      break;
    case kDobleUTipoII:
      // Flanges pointing inwards, their tips across the gap e.
      AddChannel(set, a, b, c, d, r, 0, +1, 2);
      set.AddRect(2 * a + s.e - d, c, 2 * a + s.e, b - c);
      set.AddRect(a + s.e, 0, 2 * a + s.e, c);
      set.AddRect(a + s.e, b - c, 2 * a + s.e, b);
      set.width = 2 * a + s.e;
      set.symmetricY = set.symmetricZ = true;
      break;
    case kSeccionL:
      AddAngle(set, a, b, c, d, r, 0, +1);
      set.width = a;
      break;
    case kDobleL:
      AddAngle(set, a, b, c, d, r, a, -1, 2);
      set.AddRect(a + s.e, b - c, 2 * a + s.e, b);
      set.AddRect(a + s.e, 0, a + s.e + d, b - c);
      set.width = 2 * a + s.e;
      set.symmetricY = true;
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
      set.Add(Web(kNameAlma, false, cw, d, d / 2, b / 2 - cw / 2, b / 2 + cw / 2), 2);
      set.AddRect(0, 0, a, c);
      set.AddRect(0, b - c, a, b);
      set.AddRect(0, c, d, b - c);
      set.AddRect(a - d, c, a, b - c);
      set.width = a;
      set.symmetricY = set.symmetricZ = true;
      break;
    }
    default:
      return set;
  }
  set.depth = b;
  // Dimensions that leave a plate without width or thickness give no set.
  // (Every path returns set itself, so it is built in the caller's place.)
  for (int i = 0; i < set.count; ++i) {
    const Plate& p = set.plates[i];
    if (!(p.c > 0) || !(p.t > 0) || !std::isfinite(p.c) || !std::isfinite(p.t)) {
      set = PlateSet{};
      break;
    }
  }
  return set;
}

double PlasticAxisY(const PlateSet& set) {
  if (set.symmetricY) return set.width / 2;
  return HalvingAxis(set, [](const Rect& r) { return r.y0; }, [](const Rect& r) { return r.y1; });
}

double PlasticAxisZ(const PlateSet& set) {
  if (set.symmetricZ) return set.depth / 2;
  return HalvingAxis(set, [](const Rect& r) { return r.z0; }, [](const Rect& r) { return r.z1; });
}

}  // namespace zq::design
