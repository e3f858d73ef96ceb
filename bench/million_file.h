// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "files/native_file.h"
#include "model/series_document.h"

// The benchmark files: a scratch directory and the native file of a million
// sections that the file and memory benchmarks share.
namespace zq {

// A scratch directory for the benchmark files, removed at exit.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zenquil-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    dir_ = pattern;
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string File(const std::string& name) const { return dir_ + "/" + name; }

 private:
  std::string dir_;
};

inline const Scratch& Dir() {
  static const Scratch scratch;
  return scratch;
}

// Section k of a family: distinct terms for distinct k.
inline TSeccion Section(size_t k) {
  const double x = 0.001 * static_cast<double>(k + 1);
  return TSeccion("Serie", "S" + std::to_string(k), kSeccionI, 0.1 + x, 0.2, 0.01, 0.006, 0, 0, 0, 0,
                  x * 0.01, x * 0.002, x * 0.003, x * 1e-8, x * 2e-6, x * 3e-7, x * 1e-7, x * 1e-5, x * 2e-6,
                  x * 0.0785);
}

inline SeriesDocument Series(size_t first, size_t count) {
  SeriesDocument doc;
  doc.Serie.Secciones.Reserve(count);
  for (size_t k = first; k < first + count; ++k) doc.Serie.Secciones.Append(Section(k));
  return doc;
}

inline constexpr size_t kMillion = 1'000'000;

// The million-section file, written once.
inline const std::string& MillionFile() {
  static const std::string path = [] {
    const std::string p = Dir().File("million.zql");
    FileReport report;
    if (!WriteNativeFile(Series(0, kMillion), p, report)) std::abort();
    return p;
  }();
  return path;
}

}  // namespace zq
