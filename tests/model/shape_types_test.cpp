// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/shape_types.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zq {
namespace {

// The callers take a row with properties to have the rest too (the outline
// is drawn after the properties, the terms and centroid go with them).
TEST(ShapeTypeRow, EveryDrawnTypeHasCentroidTermsAndOutline) {
  for (int32_t tipo = 0; tipo < kShapeTypeCount; ++tipo) {
    const ShapeType& row = ShapeTypeRow(tipo);
    EXPECT_EQ(row.code, tipo);
    EXPECT_FALSE(ShapeTypeName(tipo).empty()) << tipo;
    EXPECT_NE(row.centroid, nullptr) << tipo;
    EXPECT_EQ(row.terms != nullptr, tipo != kGenerica) << tipo;
    EXPECT_EQ(row.properties != nullptr, row.terms != nullptr) << tipo;
    EXPECT_EQ(row.outline != nullptr, row.terms != nullptr) << tipo;
  }
}

TEST(ShapeTypeRow, UnknownCodesKeepEveryDimensionAndHaveNoFormulas) {
  for (int32_t tipo : {-1, kShapeTypeCount, INT32_MIN, INT32_MAX}) {
    const ShapeType& row = ShapeTypeRow(tipo);
    EXPECT_FALSE(row.Known());
    EXPECT_EQ(ShapeTypeName(tipo), "");
    EXPECT_EQ(UsedDimensions(tipo), 8);
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(row.UsesDimension(i));
    EXPECT_EQ(row.centroid, nullptr);
    EXPECT_EQ(row.terms, nullptr);
    EXPECT_EQ(row.properties, nullptr);
    EXPECT_EQ(FirstFailedRule(TSeccion("", "", tipo, 1, 1, 1, 1), row.shape),
              CondicionForma::kTipoDesconocido);
  }
}

TEST(ShapeTypeRow, DimensionsUsedAreTheRowsOwn) {
  const ShapeType& tube = ShapeTypeRow(kTubular);
  EXPECT_TRUE(tube.UsesDimension(0));
  EXPECT_TRUE(tube.UsesDimension(1));
  EXPECT_FALSE(tube.UsesDimension(2));
  EXPECT_FALSE(tube.UsesDimension(-1));
  EXPECT_FALSE(tube.UsesDimension(8));
  EXPECT_EQ(UsedDimensions(kDobleL), 6);  // the gap e and the root radius f
  EXPECT_EQ(UsedDimensions(kSeccionI), 6);  // the root radius e, the flange slope f
  EXPECT_EQ(UsedDimensions(kCajon), 6);     // the corner radii e and f
  EXPECT_EQ(UsedDimensions(kGenerica), 8);
}

}  // namespace
}  // namespace zq
