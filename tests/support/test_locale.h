#pragma once
#include <clocale>
#include <cstdlib>

// The tests run in a Spanish locale whose decimal separator is a comma, so
// that a number written or read through the locale by mistake fails a test.
// ZENQUIL_TEST_LOCALE chooses another; the variable is exported so that
// programs the tests start (zenquil-cli) run in it too.
namespace zq::test {

inline void UseTestLocale() {
  const char* chosen = std::getenv("ZENQUIL_TEST_LOCALE");
  setenv("LC_ALL", chosen && *chosen ? chosen : "es_ES.UTF-8", 1);
  std::setlocale(LC_ALL, "");
}

}  // namespace zq::test
