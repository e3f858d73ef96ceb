// SPDX-License-Identifier: GPL-3.0-or-later
// The text series reader, opened and merged. Whatever opens cleanly is
// written again, and the writer's text must read back with every section.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/text_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zq::fuzz::SilenceMessages();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  zq::FileReport report;  // what the readers note is not looked at

  zq::SeriesDocument doc;
  const auto opened = zq::ParseTextFile(bytes, doc, zq::ReadPurpose::kOpen, "fuzz.txt", report);

  // An import that does not succeed appends nothing.
  zq::SeriesDocument merged;
  merged.Serie.Secciones.Append(zq::TSeccion("", "own", 5));
  if (zq::ParseTextFile(bytes, merged, zq::ReadPurpose::kImport, "fuzz.txt", report) !=
          zq::ReadOutcome::kOk &&
      merged.Serie.Secciones.Count() != 1)
    std::abort();

  if (opened == zq::ReadOutcome::kOk) {
    const std::string written = zq::FormatTextFile(doc.Serie);
    zq::SeriesDocument again;
    if (zq::ParseTextFile(written, again, zq::ReadPurpose::kOpen, "w.txt", report) != zq::ReadOutcome::kOk)
      std::abort();
    if (again.Serie.Secciones.Count() != doc.Serie.Secciones.Count()) std::abort();
    if (zq::FormatTextFile(again.Serie) != written) std::abort();
  }
  return 0;
}
