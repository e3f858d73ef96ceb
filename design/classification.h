// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <optional>

#include "design/plates.h"
#include "model/seccion.h"
#include "model/section_properties.h"

// Cross-section classification to EN 1993-1-1 5.5 and Table 5.2, for each
// action alone: uniform compression, bending about y, bending about z.
namespace zq::design {

enum class Action { kCompresion = 0, kFlexionY = 1, kFlexionZ = 2 };
inline constexpr int kActionCount = 3;

// Which rule of Table 5.2 a row follows.
enum class PartRule {
  kInternal,     // sheet 1: internal compression part
  kOutstand,     // sheet 2: outstand flange
  kAngle,        // sheet 3: angle in compression, h/t and (b+h)/2t
  kTube,         // sheet 3: tubular section, d/t
};

struct PartRow {
  int nameId = 0;
  PartRule rule = PartRule::kInternal;
  int clase = 1;
  // The plate of the set behind the row (-1 for the tube and angle rules).
  int plate = -1;
  double c = 0, t = 0;  // m (a tube: d and t; an angle row: h or (b+h)/2)
  double ratio = 0;     // c/t
  // psi: stress ratio of the elastic distribution (class 3 limit); alpha:
  // compressed fraction of c in the plastic one (class 1 and 2 limits). 1 and
  // 1 under uniform compression.
  double psi = 1, alpha = 1;
  // The reduction factor of EN 1993-1-5 4.4 where the effective section was
  // computed for a class 4 part; 1 otherwise.
  double rho = 1;
  // Limits of c/t for class 1, 2 and 3; absent where Table 5.2 gives none
  // (an angle in compression has only the class 3 limit).
  std::array<std::optional<double>, 3> limit{};
};

struct Classification {
  std::optional<int> clase;  // 1 to 4; absent where not classified
  // One row per part name: at most 3 (two flanges and a web), 4 kept.
  std::array<PartRow, 4> parts{};
  int count = 0;
  int governing = -1;  // the row that sets the class
  int reasonId = 0;    // why not classified, or a note (solid sections)
};

// Table 5.2 sheet 1: c/t limits of an internal part with the compressed
// fraction alpha (plastic) and stress ratio psi (elastic).
std::array<double, 3> InternalLimits(double epsilon, double alpha, double psi);
// Table 5.2 sheet 2: c/t limits of an outstand; tipCompressed tells whether
// the free edge is in compression in the plastic distribution, tipMax
// whether it carries the larger compression in the elastic one.
std::array<double, 3> OutstandLimits(double epsilon, double alpha, double psi, bool tipCompressed, bool tipMax);
// EN 1993-1-5 Tables 4.1 and 4.2: the buckling factor k-sigma of an internal
// part and of an outstand (psi clamped to the tables' ranges).
double KsigmaInternal(double psi);
double KsigmaOutstand(double psi, bool tipMax);

// One plate's row for an action, the moment acting in sense +1 or -1
// (compression where sense * (coordinate - axis) > 0); false (row
// unspecified) when the plate is not in compression.
bool ClassifyPlate(const Plate& p, Action action, double elasticAxis, double plasticAxis, int sense,
                   double epsilon, PartRow& row);

// The classes of a section for the three actions. props gives the elastic
// centroid; set the plates (PlatesOf).
void Classify(const TSeccion& s, const SectionProperties& props, const PlateSet& set, double epsilon,
              std::array<Classification, kActionCount>& out);

}  // namespace zq::design
