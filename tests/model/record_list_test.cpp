// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/record_list.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "model/seccion.h"

namespace zq {
namespace {

TEST(RecordList, AppendingItsOwnRecordWhileGrowingCopiesItIntact) {
  RecordList<TSeccion> list;
  list.Append(TSeccion("S", "first", 5, 0.1));
  for (int i = 0; i < 100; ++i) list.Append(list[list.Count() - 1]);  // moves the block
  ASSERT_EQ(list.Count(), 101u);
  for (const TSeccion& s : list) ASSERT_EQ(s.NombreText(), "first");
  EXPECT_EQ(list.At(101).NombreText(), "");
}

TEST(RecordList, CopiesAreIndependentAndRemovalKeepsTheOrder) {
  RecordList<TSeccion> list;
  for (int i = 0; i < 20; ++i) list.Append(TSeccion("", std::to_string(i)));
  RecordList<TSeccion> copy = list;
  copy.RemoveAt(0);
  copy.RemoveAt(18);
  EXPECT_EQ(list.Count(), 20u);
  ASSERT_EQ(copy.Count(), 18u);
  for (size_t i = 0; i < 18; ++i) EXPECT_EQ(copy[i].NombreText(), std::to_string(i + 1));

  RecordList<TSeccion> moved = std::move(copy);
  EXPECT_EQ(moved.Count(), 18u);
  copy = list;  // a moved-from list takes a new value
  EXPECT_EQ(copy.Count(), 20u);
  list = RecordList<TSeccion>();
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(list.begin(), list.end());
}

}  // namespace
}  // namespace zq
