// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/c_printf.h"

#include <locale.h>

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace zq {

namespace {

// Switches this thread to the C locale while it lives.
class CLocaleScope {
 public:
  CLocaleScope() {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    previous_ = cLocale ? uselocale(cLocale) : nullptr;
  }
  ~CLocaleScope() {
    if (previous_) uselocale(previous_);
  }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t previous_ = nullptr;
};

}  // namespace

std::string FormatInCLocale(const char* format, ...) {
  CLocaleScope scope;
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int size = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string out;
  if (size > 0) {
    std::vector<char> buffer(static_cast<size_t>(size) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, again);
    out.assign(buffer.data(), static_cast<size_t>(size));
  }
  va_end(again);
  return out;
}

}  // namespace zq
