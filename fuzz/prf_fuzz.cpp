// SPDX-License-Identifier: GPL-3.0-or-later
// The PRF profile reader, opened and merged. Whatever opens is written again;
// the writer's bytes must read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/prf_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zq::fuzz::SilenceMessages();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  zq::FileReport report;  // what the readers note is not looked at

  zq::SeriesDocument doc;
  const auto opened = zq::ParsePrfFile(bytes, doc, zq::ReadPurpose::kOpen, "fuzz.prf", report);

  zq::SeriesDocument merged;
  merged.Serie.Secciones.Append(zq::TSeccion("", "own", 5));
  const auto imported = zq::ParsePrfFile(bytes, merged, zq::ReadPurpose::kImport, "fuzz.prf", report);
  if (imported != zq::ReadOutcome::kOk && merged.Serie.Secciones.Count() != 1) std::abort();

  if (opened == zq::ReadOutcome::kOk) {
    if (doc.Serie.Secciones.Count() != (size - zq::kPrfHeaderSize) / zq::kPrfRecordSize) std::abort();
    const std::string written = zq::FormatPrfFile(doc.Serie);
    zq::SeriesDocument again;
    if (zq::ParsePrfFile(written, again, zq::ReadPurpose::kOpen, "w.prf", report) != zq::ReadOutcome::kOk)
      std::abort();
    if (zq::FormatPrfFile(again.Serie) != written) std::abort();
  }
  return 0;
}
