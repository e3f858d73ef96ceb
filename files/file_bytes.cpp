// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_bytes.h"

#include "files/file_io.h"

namespace zq {

bool ReadFileBytes(const std::string& path, std::string& bytes) {
  FileSource source;
  if (!source.Open(path)) return false;
  std::string out;
  source.ReadRest(out);
  bytes = std::move(out);
  return true;
}

std::string_view FieldText(std::string_view field) {
  if (field.empty()) return {};
  field.remove_suffix(1);
  const auto nul = field.find('\0');
  return nul == std::string_view::npos ? field : field.substr(0, nul);
}

}  // namespace zq
