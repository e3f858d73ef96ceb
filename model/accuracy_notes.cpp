// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/accuracy_notes.h"

#include <algorithm>
#include <cmath>

namespace zq {

bool HasThickWalls(const TSeccion& s) {
  switch (s.Tipo) {
    case kSeccionT:
    case kSeccionL:
    case kCajon:
    case kSeccionI:
    case kSeccionU:
    case kDobleUTipoI:
    case kDobleUTipoII:
    case kDobleL: break;
    default: return false;
  }
  const double wall = std::max(s.c, s.d);
  const double outer = std::min(s.a, s.b);
  // Only a shape with walls and sizes says anything (NaN compares false).
  if (!(wall > 0) || !(outer > 0) || !std::isfinite(wall) || !std::isfinite(outer)) return false;
  return wall > kThickWallShare * outer;
}

bool IsTouchingPair(const TSeccion& s) {
  return (s.Tipo == kDobleUTipoI || s.Tipo == kDobleUTipoII || s.Tipo == kDobleL) && s.e == 0;
}

bool HasBoxWtOnThickerWall(const TSeccion& s) {
  // With radii the torsional modulus is taken on the thinner wall already.
  return s.Tipo == kCajon && s.e == 0 && s.f == 0 && s.c > 0 && s.d > 0 && s.c != s.d;
}

bool HasTaperedFlangeTorsion(const TSeccion& s) {
  return (s.Tipo == kSeccionI || s.Tipo == kSeccionU) && s.f > 0;
}

std::vector<int> AccuracyNoteIds(const TSeccion& s) {
  std::vector<int> ids;
  if (s.Tipo == kElipticaHueca) ids.push_back(kNoteHollowEllipse);
  if (HasThickWalls(s)) ids.push_back(kNoteThickWalls);
  if (IsTouchingPair(s)) ids.push_back(kNoteTouchingPair);
  if (HasBoxWtOnThickerWall(s)) ids.push_back(kNoteBoxWtThickerWall);
  if (HasTaperedFlangeTorsion(s)) ids.push_back(kNoteTaperedTorsion);
  return ids;
}

}  // namespace zq
