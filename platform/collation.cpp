#include "platform/collation.h"

#include <cstring>

#include "platform/cp1252.h"

namespace zq {

int CompareNames(std::string_view a, std::string_view b) {
  const int r = std::strcoll(Cp1252ToUtf8(a).c_str(), Cp1252ToUtf8(b).c_str());
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

std::string CollationKey(std::string_view name) {
  const std::string utf8 = Cp1252ToUtf8(name);
  std::string key(utf8.size() * 4 + 16, '\0');
  size_t n = std::strxfrm(key.data(), utf8.c_str(), key.size());
  if (n >= key.size()) {
    key.resize(n + 1);
    n = std::strxfrm(key.data(), utf8.c_str(), key.size());
  }
  key.resize(n);
  return key;
}

}  // namespace zq
