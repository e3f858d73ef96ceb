// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The tests run in a Spanish locale whose decimal separator is a comma, so
// that a number written or read through the locale by mistake fails a test.
// A run that cannot set it stops at once: in the C locale every such fault
// would pass unseen. LC_ALL is exported so that programs the tests start
// (zenquil-cli) run in the same locale.
namespace zq::test {

inline constexpr const char* kTestLocale = "es_ES.UTF-8";

inline void UseTestLocale() {
  setenv("LC_ALL", kTestLocale, 1);
  const bool set = std::setlocale(LC_ALL, "") != nullptr;
  if (!set || std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
    std::fprintf(stderr,
                 "The tests need the locale %s, whose decimal point is \",\", but %s.\n"
                 "Generate it (scripts/install-deps.sh does) and run them again.\n",
                 kTestLocale, set ? "here its decimal point is not \",\"" : "this system cannot set it");
    std::exit(1);
  }
}

}  // namespace zq::test
