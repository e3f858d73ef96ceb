// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>

#include "model/seccion.h"

// The flat plates of a section that can buckle locally, with the widths c of
// EN 1993-1-1 Table 5.2, and the rectangles its plastic axes are found from.
// Coordinates as the section's: y to the right, z upwards, origin at the
// bottom-left corner of the enclosing rectangle; metres.
namespace zq::design {

// String ids of the part names.
inline constexpr int kNameAlaSuperior = 15454;
inline constexpr int kNameAlaInferior = 15455;
inline constexpr int kNameAlma = 15456;
inline constexpr int kNameAla = 15457;
inline constexpr int kNameAlaHorizontal = 15458;
inline constexpr int kNameAlaVertical = 15459;
inline constexpr int kNamePared = 15460;
inline constexpr int kNameAngularH = 15461;
inline constexpr int kNameAngularBH = 15462;

struct Plate {
  int nameId = 0;
  bool outstand = false;  // supported at one end (the root) only
  double c = 0, t = 0;    // width and thickness, m
  // The ends of the width c on the plate's mid-line: the root then the tip
  // for an outstand. A plate parallel to an axis has both ends at the same
  // coordinate across it, so its stress is uniform under bending about it.
  double y1 = 0, z1 = 0, y2 = 0, z2 = 0;
  // How many plates of the section this one stands for: its mirror image
  // about the vertical axis of a symmetric section behaves as it does with
  // the moment about z reversed, and as it does about y.
  int multiplicity = 1;
};

struct Rect {
  double y0, z0, y1, z1;
};

struct PlateSet {
  // At most three plates (two flanges and a web) and six rectangles (a
  // pair of channels).
  std::array<Plate, 4> plates{};
  int count = 0;
  std::array<Rect, 6> rects{};
  int rectCount = 0;
  double width = 0, depth = 0;  // the enclosing rectangle
  // The root radius the widths c subtract (0: welded, c from the faces).
  double r = 0;
  // Symmetric about the vertical axis (each plate's mirror is folded into
  // its multiplicity) and about the horizontal one.
  bool symmetricY = false, symmetricZ = false;
  void Add(const Plate& p, int multiplicity = 1) {
    plates[count] = p;
    plates[count++].multiplicity = multiplicity;
  }
  void AddRect(double y0, double z0, double y1, double z1) { rects[rectCount++] = {y0, z0, y1, z1}; }
};

// The root radius of a type with plates: e of 2, 3, 5, 8; f of 11 to 13;
// 0 for the box and for every other type.
double RootRadius(const TSeccion& s);

// The plates and rectangles of types 2, 3, 4, 5, 8, 11, 12 and 13; an empty
// set for the others (and for dimensions that leave no plate).
PlateSet PlatesOf(const TSeccion& s);

// The axes parallel to z (along y) and to y (along z) that halve the area of
// the rectangles: the plastic neutral axes for bending about z and y.
double PlasticAxisY(const PlateSet& set);
double PlasticAxisZ(const PlateSet& set);

}  // namespace zq::design
