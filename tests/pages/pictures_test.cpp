// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <set>

namespace zq {
namespace {

int CountColour(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
  return n;
}

TEST(Pictures, EveryShapeIsDrawnInCyanAndDiffersFromTheOthers) {
  std::set<QByteArray> seen;
  for (int tipo = 0; tipo < 14; ++tipo) {
    const QImage image = ShapePicture(tipo).toImage();
    ASSERT_EQ(image.size(), QSize(125, 125));
    const int cyan = CountColour(image, qRgb(0, 255, 255));
    if (tipo == 0)
      EXPECT_EQ(cyan, 0);  // the axes alone
    else
      EXPECT_GT(cyan, 300) << tipo;
    const QByteArray bits(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    EXPECT_TRUE(seen.insert(bits).second) << "picture " << tipo << " repeats another";
  }
}

TEST(Pictures, SpheresTellTheNineMaterialTypesApart) {
  std::set<QRgb> centres;
  for (int tipo = 0; tipo < 9; ++tipo) {
    const QImage image = MaterialPicture(tipo).toImage();
    ASSERT_EQ(image.size(), QSize(40, 40));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << tipo;  // round, on no background
    EXPECT_TRUE(centres.insert(image.pixel(22, 22)).second) << tipo;
  }
}

TEST(Pictures, HighDensityScreensGetFullResolutionPixmaps) {
  const QPixmap shape = ShapePicture(5, 2.0);
  EXPECT_EQ(shape.size(), QSize(250, 250));
  EXPECT_EQ(shape.deviceIndependentSize(), QSizeF(125, 125));
  EXPECT_EQ(PictureById(58, 1.5).size(), QSize(60, 60));
  EXPECT_TRUE(PictureById(44).isNull());
  EXPECT_TRUE(PictureById(49).isNull());
}

}  // namespace
}  // namespace zq
