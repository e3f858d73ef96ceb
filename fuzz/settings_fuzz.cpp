// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file's text, read and rewritten. Whatever the text, a key that
// was set reads back as set, and setting it again changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  for (const char* section : {"Archivos", "MRU", "Barras de herramientas", "Web"})
    for (const char* key : {"Programa", "Count", "MRU0", "Est\xE1ndar", "Zenquil"})
      (void)zq::FindProfileValue(text, section, key);

  const std::string once = zq::SetProfileValue(text, "archivos", "Programa", "/x/");
  if (zq::FindProfileValue(once, "ARCHIVOS", "programa") != "/x/") std::abort();
  if (zq::SetProfileValue(once, "Archivos", "Programa", "/x/") != once) std::abort();
  const std::string other = zq::SetProfileValue(once, "MRU", "MRU0", "\"/s/a b.zql\"");
  if (zq::FindProfileValue(other, "mru", "mru0") != "/s/a b.zql") std::abort();
  if (zq::FindProfileValue(other, "Archivos", "Programa") != "/x/") std::abort();
  return 0;
}
