// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#include "model/accuracy_notes.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "resources/string_table.h"

namespace zq {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Dimensions in metres, as stored.
struct NoteCase {
  const char* name;
  int32_t tipo;
  double a, b, c, d, e;
  std::vector<int> notes;
  double f = 0;
};

const NoteCase kCases[] = {
    // Thin walls: no note. IPE 200 (8.5 / 100), SHS 100x100x5, HEB 100 at exactly a tenth.
    {"IPE 200", kSeccionI, 0.1, 0.2, 0.0085, 0.0056, 0, {}},
    {"SHS 100x100x5", kCajon, 0.1, 0.1, 0.005, 0.005, 0, {}},
    {"HEB 100 (a tenth)", kSeccionI, 0.1, 0.1, 0.01, 0.006, 0, {}},
    // Thick: UPN 200 (11.5 / 75), RHS 100x50x8, an angle, a T.
    {"UPN 200", kSeccionU, 0.075, 0.2, 0.0115, 0.0085, 0, {kNoteThickWalls}},
    {"RHS 100x50x8", kCajon, 0.1, 0.05, 0.008, 0.008, 0, {kNoteThickWalls}},
    {"L 100x100x12", kSeccionL, 0.1, 0.1, 0.012, 0.012, 0, {kNoteThickWalls}},
    {"T welded", kSeccionT, 0.2, 0.1, 0.02, 0.011, 0, {kNoteThickWalls}},
    // The thicker wall counts, over the smaller outer size.
    {"thick web only", kSeccionI, 0.3, 0.1, 0.005, 0.0101, 0, {kNoteThickWalls}},
    // A box with unequal walls: Wt on the thicker wall, unless radii are given.
    {"box 200x300, walls 10 and 25", kCajon, 0.2, 0.3, 0.01, 0.025, 0, {kNoteThickWalls, kNoteBoxWtThickerWall}},
    {"box, thin unequal walls", kCajon, 0.3, 0.3, 0.006, 0.008, 0, {kNoteBoxWtThickerWall}},
    {"box, unequal walls, corner radius", kCajon, 0.3, 0.3, 0.006, 0.008, 0.012, {}},
    // Tapered flanges (a slope in f): It is approximate.
    {"IPN 200", kSeccionI, 0.09, 0.2, 0.0113, 0.0075, 0.0075, {kNoteThickWalls, kNoteTaperedTorsion}, 0.14},
    {"UPN 100", kSeccionU, 0.05, 0.1, 0.0085, 0.006, 0.0085, {kNoteThickWalls, kNoteTaperedTorsion}, 0.08},
    {"box with f, no slope", kCajon, 0.3, 0.3, 0.008, 0.008, 0.016, {}, 0.008},
    // Types whose formulas are exact or that have no walls.
    {"tube", kTubular, 0.1, 0.02, 0, 0, 0, {}},
    {"rectangle", kRectangular, 0.2, 0.4, 0, 0, 0, {}},
    {"generic", kGenerica, 0.1, 0.1, 0.05, 0.05, 0, {}},
    // The hollow ellipse whatever its wall.
    {"hollow ellipse thin", kElipticaHueca, 0.3, 0.2, 0.005, 0, 0, {kNoteHollowEllipse}},
    {"hollow ellipse thick", kElipticaHueca, 0.3, 0.2, 0.05, 0, 0, {kNoteHollowEllipse}},
    // Doubles: the gap e = 0, with and without thick walls.
    {"2 UPN 200 tips touching", kDobleUTipoII, 0.075, 0.2, 0.0115, 0.0085, 0, {kNoteThickWalls, kNoteTouchingPair}},
    {"2 U thin, webs touching", kDobleUTipoI, 0.1, 0.3, 0.008, 0.006, 0, {kNoteTouchingPair}},
    {"2 L touching", kDobleL, 0.1, 0.1, 0.008, 0.008, 0, {kNoteTouchingPair}},
    {"2 U apart", kDobleUTipoI, 0.1, 0.3, 0.008, 0.006, 0.01, {}},
    {"2 L at -0", kDobleL, 0.1, 0.1, 0.008, 0.008, -0.0, {kNoteTouchingPair}},
    // What does not describe a shape says nothing about walls.
    {"no walls", kSeccionI, 0.1, 0.2, 0, 0, 0, {}},
    {"NaN wall", kCajon, 0.1, 0.1, kNaN, 0.05, 0, {}},
    {"NaN size", kCajon, kNaN, 0.1, 0.05, 0.05, 0, {}},
    {"unknown type", 99, 0.1, 0.1, 0.05, 0.05, 0, {}},
};

TEST(AccuracyNotes, NamesTheHollowEllipseThickWallsAndTouchingPairs) {
  for (const NoteCase& c : kCases) {
    TSeccion s("S", c.name, c.tipo, c.a, c.b, c.c, c.d, c.e, c.f);
    EXPECT_EQ(AccuracyNoteIds(s), c.notes) << c.name;
  }
}

TEST(AccuracyNotes, EveryNoteHasItsText) {
  for (int id : {kNoteHollowEllipse, kNoteThickWalls, kNoteTouchingPair, kNoteBoxWtThickerWall, kNoteTaperedTorsion}) {
    EXPECT_TRUE(HasString(id)) << id;
  }
  EXPECT_NE(StringById(kNoteThickWalls).find("1/10"), std::string::npos);
  EXPECT_NE(StringById(kNoteTouchingPair).find("e = 0"), std::string::npos);
}

}  // namespace
}  // namespace zq
