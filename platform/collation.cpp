#include "platform/collation.h"

#include <cstring>

#include "platform/cp1252.h"

namespace zq {

int CompareNames(std::string_view a, std::string_view b) {
  const int r = std::strcoll(Cp1252ToUtf8(a).c_str(), Cp1252ToUtf8(b).c_str());
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

std::string CollationKey(std::string_view name) {
  std::string key;
  AppendCollationKey(name, key);
  return key;
}

void AppendCollationKey(std::string_view name, std::string& out) {
  // Most names are plain ASCII, the same bytes in UTF-8: no conversion.
  thread_local std::string utf8;
  bool ascii = true;
  for (unsigned char c : name) ascii = ascii && c < 0x80;
  if (ascii) utf8.assign(name);
  else utf8 = Cp1252ToUtf8(name);
  // Keys run to several bytes per character; one call is usually enough.
  const size_t start = out.size();
  size_t room = utf8.size() * 8 + 32;
  out.resize(start + room);
  size_t n = std::strxfrm(out.data() + start, utf8.c_str(), room);
  if (n >= room) {
    room = n + 1;
    out.resize(start + room);
    n = std::strxfrm(out.data() + start, utf8.c_str(), room);
  }
  out.resize(start + n);
}

}  // namespace zq
