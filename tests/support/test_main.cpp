#include <gtest/gtest.h>

#include <clocale>

// The tests run in the user's locale (es_ES.UTF-8 in CI), so a number written
// or read through the locale by mistake shows up as a failure.
int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
