// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/c_printf.h"

#include <locale.h>

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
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

// snprintf of one conversion and its one argument.
template <class T>
std::string Piece(const std::string& spec, T value) {
  const int size = std::snprintf(nullptr, 0, spec.c_str(), value);
  if (size <= 0) return {};
  std::vector<char> buffer(static_cast<size_t>(size) + 1);
  std::snprintf(buffer.data(), buffer.size(), spec.c_str(), value);
  return std::string(buffer.data(), static_cast<size_t>(size));
}

// One conversion of format at p (just after its "%"), its arguments taken
// from args; p is left after the conversion character.
std::string Conversion(const char*& p, va_list& args, DecimalMark mark) {
  std::string spec = "%";
  // Flags, then width and precision, a "*" replaced by its argument.
  while (*p && std::strchr("-+ #0'", *p)) spec += *p++;
  const auto number = [&] {
    if (*p == '*') {
      ++p;
      spec += std::to_string(va_arg(args, int));
    } else {
      while (*p >= '0' && *p <= '9') spec += *p++;
    }
  };
  number();
  if (*p == '.') {
    spec += *p++;
    number();
  }
  std::string length;
  while (*p && std::strchr("hlLjzt", *p)) length += *p++;
  const char conversion = *p;
  if (!conversion) return {};
  ++p;
  switch (conversion) {
    case 'd':
    case 'i': {
      spec += "lld";
      long long v = 0;
      if (length == "l") v = va_arg(args, long);
      else if (length == "ll") v = va_arg(args, long long);
      else if (length == "j") v = va_arg(args, intmax_t);
      else if (length == "z" || length == "t") v = va_arg(args, ptrdiff_t);
      else v = va_arg(args, int);
      if (length == "hh") v = static_cast<signed char>(v);
      if (length == "h") v = static_cast<short>(v);
      return Piece(spec, v);
    }
    case 'u':
    case 'o':
    case 'x':
    case 'X': {
      spec += "ll";
      spec += conversion;
      unsigned long long v = 0;
      if (length == "l") v = va_arg(args, unsigned long);
      else if (length == "ll") v = va_arg(args, unsigned long long);
      else if (length == "j") v = va_arg(args, uintmax_t);
      else if (length == "z" || length == "t") v = va_arg(args, size_t);
      else v = va_arg(args, unsigned);
      if (length == "hh") v = static_cast<unsigned char>(v);
      if (length == "h") v = static_cast<unsigned short>(v);
      return Piece(spec, v);
    }
    case 'c': return Piece(spec + 'c', va_arg(args, int));
    case 's': return Piece(spec + 's', va_arg(args, const char*));
    case 'p': return Piece(spec + 'p', va_arg(args, void*));
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
      if (length == "L") return WithDecimalMark(Piece(spec + 'L' + conversion, va_arg(args, long double)), mark);
      return WithDecimalMark(Piece(spec + conversion, va_arg(args, double)), mark);
    case 'n': va_arg(args, void*); return {};
    case '%': return "%";
    default: return spec + length + conversion;  // not a conversion: as written
  }
}

}  // namespace

std::string FormatInCLocale(DecimalMark mark, const char* format, ...) {
  CLocaleScope scope;
  va_list args;
  va_start(args, format);
  std::string out;
  for (const char* p = format; *p;) {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    ++p;
    out += Conversion(p, args, mark);
  }
  va_end(args);
  return out;
}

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
