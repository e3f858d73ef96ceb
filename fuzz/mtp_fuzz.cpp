// SPDX-License-Identifier: GPL-3.0-or-later
// The MTP reader, opened and merged: the file name never changes, and an
// import that does not succeed appends nothing and keeps the caption.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/mtp_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zq::fuzz::SilenceMessages();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  zq::FileReport report;  // what the readers note is not looked at

  zq::SeriesDocument doc;
  doc.SetFileName("fuzz.mtp");
  zq::ParseMtpFile(bytes, doc, zq::ReadPurpose::kOpen, "fuzz.mtp", report);
  if (doc.FileName != "fuzz.mtp") std::abort();

  zq::SeriesDocument merged;
  merged.SetFileName("own.zql");
  merged.Serie.Secciones.Append(zq::TSeccion("", "own", 5));
  const auto imported = zq::ParseMtpFile(bytes, merged, zq::ReadPurpose::kImport, "fuzz.mtp", report);
  if (merged.FileName != "own.zql") std::abort();
  if (imported != zq::ReadOutcome::kOk &&
      (merged.Serie.Secciones.Count() != 1 || merged.Caption != "own.zql"))
    std::abort();
  return 0;
}
