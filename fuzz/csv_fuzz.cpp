// SPDX-License-Identifier: GPL-3.0-or-later
// The spreadsheet table reader, opened and merged. Whatever opens cleanly is
// written again in both unit systems and both dialects, and each table must
// read back to the same sections, bit for bit.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/csv_file.h"
#include "fuzz/fuzz_support.h"

namespace {

bool SameValue(double x, double y) {
  return std::bit_cast<uint64_t>(x) == std::bit_cast<uint64_t>(y) || (std::isnan(x) && std::isnan(y));
}

// Name, type, dimensions, terms and centroid; a NaN may come back with
// another payload.
bool SameSection(const zq::TSeccion& x, const zq::TSeccion& y) {
  const double zq::TSeccion::*fields[] = {
      &zq::TSeccion::a,   &zq::TSeccion::b,  &zq::TSeccion::c,  &zq::TSeccion::d,  &zq::TSeccion::e,
      &zq::TSeccion::f,   &zq::TSeccion::g,  &zq::TSeccion::h,  &zq::TSeccion::A,  &zq::TSeccion::Avy,
      &zq::TSeccion::Avz, &zq::TSeccion::It, &zq::TSeccion::Iy, &zq::TSeccion::Iz, &zq::TSeccion::Wt,
      &zq::TSeccion::Wy,  &zq::TSeccion::Wz, &zq::TSeccion::p,  &zq::TSeccion::yG, &zq::TSeccion::zG};
  for (auto field : fields)
    if (!SameValue(x.*field, y.*field)) return false;
  return x.Tipo == y.Tipo && x.NombreText() == y.NombreText();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zq::fuzz::SilenceMessages();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  zq::FileReport report;  // the notes are not looked at
  zq::SeriesDocument doc;
  const auto opened = zq::ParseCsvFile(bytes, doc, zq::ReadPurpose::kOpen, "fuzz.csv", report);

  // An import that does not succeed appends nothing.
  zq::SeriesDocument merged;
  merged.Serie.Secciones.Append(zq::TSeccion("", "own", 5));
  if (zq::ParseCsvFile(bytes, merged, zq::ReadPurpose::kImport, "fuzz.csv", report) != zq::ReadOutcome::kOk &&
      merged.Serie.Secciones.Count() != 1)
    std::abort();

  if (opened != zq::ReadOutcome::kFailed) {
    for (auto units : {zq::UnitSystem::kClassic, zq::UnitSystem::kEurocode})
      for (auto dialect : {zq::CsvDialect::kComma, zq::CsvDialect::kSemicolon}) {
        const std::string written = zq::FormatCsvFile(doc.Serie, units, dialect);
        zq::SeriesDocument again;
        if (zq::ParseCsvFile(written, again, zq::ReadPurpose::kOpen, "w.csv", report) != zq::ReadOutcome::kOk)
          std::abort();
        if (again.Serie.Secciones.Count() != doc.Serie.Secciones.Count()) std::abort();
        for (size_t i = 0; i < doc.Serie.Secciones.Count(); ++i)
          if (!SameSection(again.Serie.Secciones[i], doc.Serie.Secciones[i])) std::abort();
      }
  }
  return 0;
}
