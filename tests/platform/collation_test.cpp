#include "platform/collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace zq {
namespace {

// The order of names under es_ES (the tests' locale), Windows-1252: an accent
// weighs less than the letters after it, lower case comes before upper case,
// and "ñ" is a letter of its own after "n". No two names differ in a run of
// digits, so reading such runs by value would not change this order.
const std::vector<std::string> kInOrder = {
    "", "a", "A", "\xE1rbol", "\xC1rbol", "arco", "b", "IPE 200", "nube", "\xF1u", "\xD1u", "oso", "Z",
};

TEST(Collation, OrdersNamesAsTheSpanishLocaleDoes) {
  for (size_t i = 0; i < kInOrder.size(); ++i) {
    EXPECT_EQ(CompareNames(kInOrder[i], kInOrder[i]), 0) << kInOrder[i];
    for (size_t j = i + 1; j < kInOrder.size(); ++j) {
      EXPECT_EQ(CompareNames(kInOrder[i], kInOrder[j]), -1) << kInOrder[i] << " < " << kInOrder[j];
      EXPECT_EQ(CompareNames(kInOrder[j], kInOrder[i]), 1) << kInOrder[j] << " > " << kInOrder[i];
    }
  }
}

TEST(Collation, KeysSortInTheSameOrder) {
  std::vector<std::string> shuffled = kInOrder;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  std::sort(shuffled.begin(), shuffled.end(), [](const std::string& a, const std::string& b) {
    return std::strcmp(CollationKey(a).c_str(), CollationKey(b).c_str()) < 0;
  });
  EXPECT_EQ(shuffled, kInOrder);
  std::string keys;
  AppendCollationKey("b", keys);
  EXPECT_EQ(keys, CollationKey("b"));
}

}  // namespace
}  // namespace zq
