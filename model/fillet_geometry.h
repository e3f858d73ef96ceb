// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

// Plane regions built from rectangles and quarter discs, each added or taken
// away, with closed forms for their area, centroid, second moments and for
// the part of them that lies on one side of a horizontal or vertical line.
// A root fillet is a square with a quarter disc taken away; a rounded outer
// corner a square taken away and a quarter disc put back. Lengths in metres,
// y to the right, z upwards.
namespace zq::fillet {

// The rectangle [y0, y1] x [z0, z1].
struct Rect {
  double y0, z0, y1, z1;
};

// The quarter of the disc of radius r around (yc, zc) that lies towards
// (sy, sz), each +1 or -1: sy = +1, sz = -1 is the part right of and below
// the centre.
struct QuarterDisc {
  double yc, zc, r;
  int sy, sz;
};

// A region made of signed pieces: the sum of the added pieces less the sum
// of the removed ones (the removed ones always lie inside the added ones).
class Region {
 public:
  void Add(const Rect& r) { rects_.push_back({r, 1}); }
  void Remove(const Rect& r) { rects_.push_back({r, -1}); }
  void Add(const QuarterDisc& q) { discs_.push_back({q, 1}); }
  void Remove(const QuarterDisc& q) { discs_.push_back({q, -1}); }

  // The material inside the corner of two walls that meet at (y, z): a
  // square of side r in the quadrant (sy, sz) less the quarter disc whose
  // centre is its far corner.
  void AddFillet(double y, double z, double r, int sy, int sz);
  // A corner at (y, z) of material lying towards (-sy, -sz), rounded with
  // radius r: the square of side r towards (-sy, -sz) goes and the quarter
  // disc around its far corner comes back.
  void RoundCorner(double y, double z, double r, int sy, int sz);

  double Area() const;
  // The first moments about the origin: integrals of y dA and z dA.
  double MomentY() const;
  double MomentZ() const;
  // Integrals of (y - y0)^2, (z - z0)^2 and (y - y0)(z - z0) dA.
  double Iyy(double y0) const;
  double Izz(double z0) const;
  double Iyz(double y0, double z0) const;
  // The area and the integral of z dA of the part below z = t.
  void BelowZ(double t, double& area, double& moment) const;
  // The area and the integral of y dA of the part left of y = t.
  void LeftOfY(double t, double& area, double& moment) const;

  // The plastic modulus about the horizontal (vertical) line that halves
  // the area: the integral of |z - zp| dA (|y - yp| dA); the region lies
  // between lo and hi along the axis.
  double PlasticModulusZ(double lo, double hi) const;
  double PlasticModulusY(double lo, double hi) const;

 private:
  template <class T>
  struct Signed {
    T piece;
    int sign;
  };
  std::vector<Signed<Rect>> rects_;
  std::vector<Signed<QuarterDisc>> discs_;
};

}  // namespace zq::fillet
