// SPDX-License-Identifier: GPL-3.0-or-later
// The native series reader, current and legacy bodies, opened and merged.
// Whatever opens is written again: writing what that reads back must give the
// same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "files/native_file.h"
#include "fuzz/fuzz_support.h"

namespace {

std::string Image(const zq::TSerie& serie) {
  char* buffer = nullptr;
  size_t size = 0;
  std::FILE* f = open_memstream(&buffer, &size);
  if (!f) std::abort();
  if (!zq::WriteNativeImage(serie, f)) std::abort();
  std::fclose(f);
  std::string bytes(buffer, size);
  std::free(buffer);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zq::fuzz::SilenceMessages();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  zq::FileReport report;  // what the readers note is not looked at

  zq::SeriesDocument doc;
  const auto opened = zq::ParseNativeFile(bytes, doc, zq::ReadPurpose::kOpen, "fuzz.zql", report);

  // Merging the file into what it opened finds its own sections again; a
  // section with NaN and one with -0 are there too.
  doc.Serie.Secciones.Append(zq::TSeccion("", "nan", 5, std::numeric_limits<double>::quiet_NaN()));
  doc.Serie.Secciones.Append(zq::TSeccion("", "minus zero", 5, -0.0));
  zq::ParseNativeFile(bytes, doc, zq::ReadPurpose::kImport, "fuzz.zql", report);

  if (opened == zq::ReadOutcome::kOk && size >= zq::kNativeHeaderSize && bytes.substr(8, 4) >= "3.00") {
    zq::SeriesDocument first;
    zq::ParseNativeFile(bytes, first, zq::ReadPurpose::kOpen, "fuzz.zql", report);
    const std::string written = Image(first.Serie);
    zq::SeriesDocument again;
    if (zq::ParseNativeFile(written, again, zq::ReadPurpose::kOpen, "w.zql", report) != zq::ReadOutcome::kOk)
      std::abort();
    if (Image(again.Serie) != written) std::abort();
  }
  return 0;
}
