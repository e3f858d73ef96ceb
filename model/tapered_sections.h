// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <vector>

#include "model/seccion.h"
#include "model/section_outline.h"

// I (type 5) and U (type 8) sections with tapered flanges, as rolled IPN
// (EN 10024, DIN 1025-1) and UPN (EN 10279, DIN 1026-1) are: the inner face
// of each flange slopes down towards its tip. The slope is the dimension f,
// stored as the rise of the inner face per unit of its run (0.14 for the
// 14 % of IPN, 0.08 for the 8 % of UPN): shown in centimetres it reads as a
// percentage, in millimetres per mille. The flange thickness c is measured
// as the tables give it, at a quarter of the flange width from the tip for
// the I (b/4) and at half of it for the U (b/2; the middle of the outstand
// for channels deeper than 300 mm). A slope of 0 is the parallel flange of
// thickness c.
// e is the root radius r1; the toe radius r2 comes
// with the slope by the same standards: r2 = 0.6 r1 for the I (DIN 1025-1,
// r1 = tw and r2 = 0.6 tw), r2 = r1 / 2 for the U (DIN 1026-1).
namespace zq {

// The largest slope taken: steeper than any rolled section (14 % IPN, 8 %
// UPN, 16.7 % for American S shapes and channels).
inline constexpr double kMaxFlangeSlope = 0.25;

// The depth (m) beyond which a channel's flange thickness is measured at
// the middle of its outstand rather than at half its width.
inline constexpr double kDeepChannel = 0.3;

// The slope of the section's flanges: f for I and U, 0 for other types.
inline double FlangeSlope(const TSeccion& s) { return s.Tipo == kSeccionI || s.Tipo == kSeccionU ? s.f : 0; }
// True when the section is an I or U with a slope other than 0 (NaN
// counts): its shape is then the tapered one.
inline bool IsTapered(const TSeccion& s) { return FlangeSlope(s) != 0; }
// The flange's thickness at its tip and at the web's face.
double TipThickness(const TSeccion& s);
double RootThickness(const TSeccion& s);
// The toe radius that goes with the root radius r of a tapered I or U.
double TaperToeRadius(int32_t tipo, double r);

// Whether the slope is a number from 0 to kMaxFlangeSlope that leaves the
// flange thicker than 0 at its tip and room on every face for the root and
// toe radii. The sharp shape's conditions are taken as met.
bool TaperFits(const TSeccion& s);

// One piece of a boundary: a straight segment from (y0, z0) to (y1, z1), or
// an arc of radius r about (cy, cz) from angle a0 to a1 (a1 < a0: clockwise).
struct BoundaryPiece {
  bool arc = false;
  double y0 = 0, z0 = 0, y1 = 0, z1 = 0;
  double cy = 0, cz = 0, r = 0, a0 = 0, a1 = 0;
};

// A region bounded by one closed counter-clockwise curve of segments and
// arcs, with the integrals of its area and moments taken on the boundary
// (Green's theorem): exact for the segments, to about 1e-16 relative for
// the arcs (12-point Gauss-Legendre on arcs of at most a quarter turn).
class CurvedRegion {
 public:
  std::vector<BoundaryPiece> pieces;

  double Area() const;
  double MomentY() const;  // integral of y dA
  double MomentZ() const;  // integral of z dA
  double Iyy(double y0) const;  // integral of (y - y0)^2 dA
  double Izz(double z0) const;  // integral of (z - z0)^2 dA
  // The area and the integral of y dA left of y = t; of z dA below z = t.
  void LeftOfY(double t, double& area, double& moment) const;
  void BelowZ(double t, double& area, double& moment) const;
};

// The boundary of a tapered I or U whose shape holds and whose taper fits.
std::optional<CurvedRegion> TaperedRegion(const TSeccion& s);

// The properties the tapered shape itself gives: area, centroid (from the
// bottom-left corner), second moments about the centroidal axes and the
// plastic moduli. Nothing as for TaperedRegion.
struct TaperedGeometry {
  double A = 0, yG = 0, zG = 0, Iy = 0, Iz = 0, Wply = 0, Wplz = 0;
};
std::optional<TaperedGeometry> TaperedGeometryOf(const TSeccion& s);

// The torsion constant of a tapered I or U (m4): the formula of the rolled
// sections with the flange term taken on the tapered outstand; see the
// source for its origin and error.
double TaperedTorsionConstant(const TSeccion& s);

// The outline ring, each arc drawn as arcSegments chords (at least 2).
OutlineRing TaperedRing(const TSeccion& s, int arcSegments);

}  // namespace zq
