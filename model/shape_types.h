// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>

#include "model/seccion.h"

// The table of shape types: one row per type code holds all the program
// knows of that type — the dimensions it uses and their labels, the rules
// its dimensions must meet, its centroid, terms, properties and outline, and
// how the file formats map it. Adding a type, or a rule or a dimension of a
// type, is editing its row. The pictures of the pages (Qt) keep a parallel
// table keyed by the same code.
namespace zq {

struct Terminos;
struct ShapeProperties;
struct SectionOutline;

// The shapes of the PRF profile format, which knows six.
enum PrfShape : unsigned char {
  kPrfRectangle = 0,
  kPrfT = 1,
  kPrfCircle = 2,
  kPrfL = 3,
  kPrfU = 4,
  kPrfI = 5
};

// The four dimension fields of a PRF record, in file order, as a type fills
// them; pairWidth puts the overall width of a double shape (2 a + e) in the
// second field instead of its own dimension.
struct PrfFields {
  double TSeccion::*d8;
  double TSeccion::*d10;
  double TSeccion::*d12;
  double TSeccion::*d14;
  bool pairWidth = false;
};

// How the four measures (centimetres) of the pre-2.40 native records give a
// type's dimensions.
enum class LegacyMeasures : uint8_t {
  kNone,            // no stored measures: zeros
  kAsStored,        // a, b, c, d = m0, m1, m2, m3
  kRectangle,       // a, b = m0, m1
  kFlangeAndWeb,    // a = m0, b = m1 + m2, c = m1, d = m3: m2 is the web's clear depth
  kFlangesAndWeb,   // a = m0, b = 2 m1 + m2, c = m1, d = m3
  kRadius,          // a = 2 m0
  kRadiusAndInner,  // a = 2 m0, b = m0 - m1: outer and inner radius
  kSemiAxes,        // a, b = 2 m0, 2 m1
};

// A short list kept in place (the table is built at compile time).
template <typename T, int N>
struct RowList {
  std::array<T, N> items{};
  int count = 0;
  constexpr RowList(std::initializer_list<T> list) {
    for (const T& x : list) items[count++] = x;
  }
  constexpr const T* begin() const { return items.data(); }
  constexpr const T* end() const { return items.data() + count; }
  constexpr int size() const { return count; }
};

// One dimension a type uses, and the string id of its label.
struct ShapeDimension {
  double TSeccion::*field;
  int labelId;
};

using ShapeDimensions = RowList<ShapeDimension, 8>;
using ShapeRules = RowList<CondicionForma, 10>;

struct ShapeCentroid {
  double y, z;
};

struct ShapeType {
  int32_t code;  // -1 in the row of codes outside 0..13
  int nameId;    // 0: no name
  ShapeDimensions dimensions;
  // The conditions for a centroid and for terms (the first one failed is
  // named), then those the term formulas further need, then those a shape
  // must also meet to be drawn and to have properties.
  ShapeRules shape, formulas, drawing;
  // Each null where the type has none: Genérica's terms are typed, and
  // nothing of it is drawn.
  ShapeCentroid (*centroid)(const TSeccion&);
  Terminos (*terms)(const TSeccion&);
  bool (*properties)(const TSeccion&, ShapeProperties&);
  void (*outline)(const TSeccion&, int curveSegments, SectionOutline&);
  LegacyMeasures legacy;
  PrfShape prfShape;
  PrfFields prfFields;
  // The type a PRF file of prfShape reads as (one per shape), and the types
  // the PRF reader tells from hollow records of their shape.
  bool prfReadsAs, prfHollow;

  constexpr bool Known() const { return code >= 0; }
  // Whether the type uses dimension index (0..7 for a..h).
  bool UsesDimension(int index) const;
};

// The row of a type code; codes outside 0..13 get the row of unknown codes,
// which uses every dimension, fails its one rule and maps to files as
// Genérica does, without legacy measures.
const ShapeType& ShapeTypeRow(int32_t tipo);

// The first of rules s fails, or kCumple.
CondicionForma FirstFailedRule(const TSeccion& s, const ShapeRules& rules);

}  // namespace zq
