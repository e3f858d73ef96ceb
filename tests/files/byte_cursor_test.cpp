// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/byte_cursor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace zq {
namespace {

TEST(ByteCursor, ReadsLittleEndianFieldsInOrder) {
  const std::string bytes("\x01\x02\x03\x04\xFE\xFF\xFF\xFF\x00\x00\xC0\x3F\xFF\xFF", 14);
  ByteCursor c(bytes);
  uint16_t u16 = 0;
  int32_t i32 = 0;
  float f = 0;
  int16_t i16 = 0;
  ASSERT_TRUE(c.ReadU16(u16));
  EXPECT_EQ(u16, 0x0201);
  uint16_t next = 0;
  ASSERT_TRUE(c.ReadU16(next));
  EXPECT_EQ(next, 0x0403);
  ASSERT_TRUE(c.ReadI32(i32));
  EXPECT_EQ(i32, -2);
  ASSERT_TRUE(c.ReadF32(f));
  EXPECT_EQ(f, 1.5f);
  ASSERT_TRUE(c.ReadI16(i16));
  EXPECT_EQ(i16, -1);
  EXPECT_TRUE(c.AtEnd());
}

TEST(ByteCursor, ReadThatDoesNotFitConsumesNothing) {
  const std::string bytes("\x10\x20\x30", 3);
  ByteCursor c(bytes);
  uint32_t u = 7;
  EXPECT_FALSE(c.ReadU32(u));
  EXPECT_EQ(u, 7u);
  EXPECT_EQ(c.Remaining(), 3u);
  char out[3];
  EXPECT_FALSE(c.ReadBytes(std::numeric_limits<size_t>::max(), out));
  EXPECT_FALSE(c.Skip(std::numeric_limits<size_t>::max()));
  ASSERT_TRUE(c.ReadBytes(3, out));
  EXPECT_EQ(out[2], '\x30');
  uint8_t b;
  EXPECT_FALSE(c.ReadU8(b));
}

TEST(ByteCursor, ReadsDoublesBitForBit) {
  std::string bytes(8, '\0');
  bytes[7] = '\xFF';
  bytes[6] = '\xF8';  // a quiet NaN with the sign bit set
  ByteCursor c(bytes);
  double d = 0;
  ASSERT_TRUE(c.ReadF64(d));
  EXPECT_TRUE(std::isnan(d));
  EXPECT_TRUE(std::signbit(d));
}

}  // namespace
}  // namespace zq
