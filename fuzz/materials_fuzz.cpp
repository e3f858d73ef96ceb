// SPDX-License-Identifier: GPL-3.0-or-later
// The materials library reader: the list changes only on success.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/materials_library.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zq::fuzz::SilenceMessages();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  zq::FileReport report;  // what the readers note is not looked at
  zq::RecordList<zq::TMaterial> list;
  list.Append(zq::TMaterial("kept"));
  if (zq::ParseMaterialsLibrary(bytes, list, "fuzz.mvx", report) != zq::ReadOutcome::kOk &&
      (list.Count() != 1 || list[0].NombreText() != "kept"))
    std::abort();
  return 0;
}
