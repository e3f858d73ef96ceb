// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/seccion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "model/material.h"

namespace zq {
namespace {

TEST(SeccionImage, EmptySectionIs206ZeroBytes) {
  unsigned char image[kSeccionImageSize];
  std::memset(image, 0xAA, sizeof image);
  EncodeSeccion(TSeccion(), image);
  for (size_t i = 0; i < kSeccionImageSize; ++i) ASSERT_EQ(image[i], 0) << "offset " << i;
}

TEST(SeccionImage, FieldsLieAtTheirOffsetsLittleEndian) {
  TSeccion s("HEB", "200", 5, 0.2);
  s.zG = -2.0;
  s.Tipo = 0x01020304;
  unsigned char image[kSeccionImageSize];
  EncodeSeccion(s, image);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(image)), "HEB");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(image + 21)), "200");
  EXPECT_EQ(image[42], 0x04);
  EXPECT_EQ(image[45], 0x01);
  // 0.2 = 0x3FC999999999999A, low byte first, at offset 46 (a).
  EXPECT_EQ(image[46], 0x9A);
  EXPECT_EQ(image[53], 0x3F);
  // -2.0 = 0xC000000000000000 at offset 198 (zG).
  EXPECT_EQ(image[205], 0xC0);
  EXPECT_EQ(image[198], 0x00);
}

TEST(SeccionImage, RoundTripKeepsEveryBitAndCutsNames) {
  unsigned char image[kSeccionImageSize];
  for (size_t i = 0; i < sizeof image; ++i) image[i] = static_cast<unsigned char>(i * 7 + 1);
  TSeccion s = DecodeSeccion(image);
  EXPECT_EQ(s.SerieText().size(), 20u);  // no NUL in the field: first 20 kept
  unsigned char again[kSeccionImageSize];
  EncodeSeccion(s, again);
  EXPECT_EQ(again[20], 0);
  EXPECT_EQ(again[41], 0);
  EXPECT_EQ(std::memcmp(image + 42, again + 42, kSeccionImageSize - 42), 0);
}

TEST(Seccion, ConstructionCutsNamesTo20) {
  TSeccion s("ABCDEFGHIJKLMNOPQRSTUVWXY", "abcdefghijklmnopqrstuvwxy");
  EXPECT_EQ(s.SerieText(), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(s.NombreText(), "abcdefghijklmnopqrst");
  s.SetSerie("a much longer series name here");
  EXPECT_EQ(s.NombreText(), "abcdefghijklmnopqrst");
}

TEST(Seccion, EqualityIgnoresNamesAndCentroidAndComparesDoublesExactly) {
  TSeccion x("S1", "N1", 5, 0.1, 0.2), y("S2", "N2", 5, 0.1, 0.2);
  y.yG = 3;
  EXPECT_TRUE(x == y);
  y.Tipo = 6;
  EXPECT_FALSE(x == y);
  TSeccion z = x;
  z.Wz = -0.0;  // -0 equals 0
  EXPECT_TRUE(x == z);
  z.Wz = std::numeric_limits<double>::quiet_NaN();  // NaN equals nothing
  EXPECT_FALSE(z == z);
  z.Wz = 0;
  z.h = 1e-300;
  EXPECT_FALSE(x == z);
}

TEST(Seccion, NameOrderUsesNombreOnly) {
  TSeccion a("Z", "", 3), b("A", "IPE 100", 1), c("B", "IPE 100", 9, 1.0);
  EXPECT_EQ(CompareByName(a, b), -1);
  EXPECT_EQ(CompareByName(b, a), 1);
  EXPECT_EQ(CompareByName(b, c), 0);
}

TEST(Seccion, ShapeAndMaterialTypeNames) {
  EXPECT_EQ(ShapeTypeName(0), "Gen\xE9rica");
  EXPECT_EQ(ShapeTypeName(5), "Secci\xF3n I");
  EXPECT_EQ(ShapeTypeName(13), "Doble L");
  EXPECT_EQ(ShapeTypeName(14), "");
  EXPECT_EQ(ShapeTypeName(-1), "");
  EXPECT_EQ(MaterialTypeName(2), "Hormig\xF3n");
  EXPECT_EQ(MaterialTypeName(9), "");
}

TEST(Material, DefaultIsA42WithItsStoredValues) {
  const TMaterial m = DefaultMaterial();
  EXPECT_EQ(m.NombreText(), "A42");
  EXPECT_EQ(m.Tipo, 1);
  EXPECT_EQ(m.E, 21000000.0);
  EXPECT_EQ(m.G, 8076920.0);
  EXPECT_EQ(m.Poisson, 0.3);
  EXPECT_EQ(m.Pe, 7.85);
  EXPECT_EQ(m.at, 0.000012);
  EXPECT_EQ(m.fk, 26000.0);
  EXPECT_EQ(m.ft, 42000.0);
  EXPECT_EQ(m.ff, 0.0);
  EXPECT_EQ(m.fv, 0.0);
}

TEST(Material, ImageRoundTripsBitForBit) {
  TMaterial m("A name of more than twenty-five chars", 7, 1, 2, -0.0,
              std::numeric_limits<double>::quiet_NaN(), 5e-300, 6, 7, 8, 9);
  EXPECT_EQ(m.NombreText().size(), 25u);
  unsigned char image[kMaterialImageSize];
  EncodeMaterial(m, image);
  EXPECT_EQ(image[25], 0);
  EXPECT_EQ(image[26], 7);
  EXPECT_TRUE(SameMaterial(DecodeMaterial(image), m));
  image[25] = 'X';  // no NUL in the field: the first 25 characters
  EXPECT_EQ(DecodeMaterial(image).NombreText().size(), 25u);
}

}  // namespace
}  // namespace zq
