// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>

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
// Room for the pieces of every shape type (a box with both radii takes 10
// rectangles and 8 quarter discs); pieces beyond it are dropped and the
// region marked as overfull.
class Region {
 public:
  void Add(const Rect& r) { Push(rects_, rectCount_, {r, 1}); }
  void Remove(const Rect& r) { Push(rects_, rectCount_, {r, -1}); }
  void Add(const QuarterDisc& q) { Push(discs_, discCount_, {q, 1}); }
  void Remove(const QuarterDisc& q) { Push(discs_, discCount_, {q, -1}); }
  bool Overfull() const { return overfull_; }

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
  // Area(), MomentY() and MomentZ() in one pass, each to the same bits.
  void AreaAndMoments(double& area, double& momentY, double& momentZ) const;
  // Integrals of (y - y0)^2, (z - z0)^2 and (y - y0)(z - z0) dA.
  double Iyy(double y0) const;
  double Izz(double z0) const;
  double Iyz(double y0, double z0) const;
  // Iyy(y0) and Izz(z0) in one pass, each to the same bits.
  void SecondMoments(double y0, double z0, double& iyy, double& izz) const;
  // The area and the integral of z dA of the part below z = t.
  void BelowZ(double t, double& area, double& moment) const;
  // The area and the integral of y dA of the part left of y = t.
  void LeftOfY(double t, double& area, double& moment) const;

  // The width of the region along the line z = t (y = t).
  double WidthAtZ(double t) const;
  double WidthAtY(double t) const;
  // BelowZ (LeftOfY) and WidthAtZ (WidthAtY) in one pass.
  void BelowZAndWidth(double t, double& area, double& moment, double& width) const;
  void LeftOfYAndWidth(double t, double& area, double& moment, double& width) const;

  // The integral of |z - t| dA (|y - t| dA).
  double AbsoluteMomentZ(double t) const;
  double AbsoluteMomentY(double t) const;
  // The same with the region's area and first moment already known.
  double AbsoluteMomentZ(double t, double area, double moment) const;
  double AbsoluteMomentY(double t, double area, double moment) const;
  // The plastic modulus about the horizontal (vertical) line that halves
  // the area; the region lies between lo and hi along the axis, and the
  // search starts from start (the centroid is a good guess).
  double PlasticModulusZ(double lo, double hi, double start) const;
  double PlasticModulusY(double lo, double hi, double start) const;
  // The same with Area() and MomentZ() (MomentY()) already known.
  double PlasticModulusZ(double lo, double hi, double start, double area, double moment) const;
  double PlasticModulusY(double lo, double hi, double start, double area, double moment) const;

 private:
  template <class T>
  struct Signed {
    T piece;
    int sign;
  };
  static constexpr int kCapacity = 16;
  template <class T>
  void Push(std::array<Signed<T>, kCapacity>& pieces, int& count, const Signed<T>& piece) {
    if (count < kCapacity) {
      pieces[count++] = piece;
    } else {
      overfull_ = true;
    }
  }
  template <class T>
  struct Pieces {
    const Signed<T>* first;
    int count;
    const Signed<T>* begin() const { return first; }
    const Signed<T>* end() const { return first + count; }
  };
  Pieces<Rect> Rects() const { return {rects_.data(), rectCount_}; }
  Pieces<QuarterDisc> Discs() const { return {discs_.data(), discCount_}; }

  // Only the first rectCount_ and discCount_ are ever read.
  std::array<Signed<Rect>, kCapacity> rects_;
  std::array<Signed<QuarterDisc>, kCapacity> discs_;
  int rectCount_ = 0, discCount_ = 0;
  bool overfull_ = false;
};

}  // namespace zq::fillet
