// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#include "files/mtp_file.h"

#include <limits>
#include <vector>

#include "files/file_io.h"
#include "files/text_scanner.h"
#include "platform/cp1252.h"

namespace zq {
namespace {

// The title becomes a window caption: 255 characters are more than a title
// bar or a menu of windows can show, and a caption of millions of bytes
// would stall every menu that lists the window.
constexpr size_t kTitleMax = 255;

// Where each of the ten numbers of a record goes (none for the two unused)
// and its factor from the file's units to memory units.
struct MtpField {
  double TSeccion::*field;
  double toMemory;
};
constexpr MtpField kFields[10] = {
    {&TSeccion::A, 0.0001},       {&TSeccion::Iy, 0.00000001}, {&TSeccion::Wy, 0.000001},
    {&TSeccion::Iz, 0.00000001},  {&TSeccion::Wz, 0.000001},   {&TSeccion::a, 0.001},
    {nullptr, 0},                 {&TSeccion::b, 0.001},       {&TSeccion::d, 0.001},
    {nullptr, 0}};

// One record: a name word, then ten numbers each after one separator.
// kEnd: the text ended inside the record (the normal end of the file).
ScanResult ReadRecord(TextScanner& in, TSeccion& s) {
  const std::string_view name = in.Word();
  if (name.empty()) return ScanResult::kEnd;
  s = TSeccion();
  s.SetNombre(name);
  for (const MtpField& f : kFields) {
    char separator;
    if (auto r = in.Char(separator); r != ScanResult::kOk) return r;
    double v = 0;
    if (auto r = in.Number(v); r != ScanResult::kOk) return r;
    if (f.field) s.*f.field = v * f.toMemory;
  }
  return ScanResult::kOk;
}

}  // namespace

ReadOutcome ParseMtpFile(std::string_view bytes, SeriesDocument& doc, ReadPurpose purpose,
                         const std::string& fileName, FileReport& report) {
  TextScanner in(bytes);
  // The title runs to the first ","; without one the file holds no records.
  std::string title;
  const bool titled = in.Name(title, kTitleMax, /*dropQuotes=*/true) == ScanResult::kOk;
  std::vector<TSeccion> read;
  bool damaged = false;
  if (titled) {
    in.Word();  // a word the system does not use
    damaged = ReadRecords(in, read, [&](TSeccion& s) { return ReadRecord(in, s); });
  }

  if (damaged) {
    report.Damaged(fileName);
    if (purpose == ReadPurpose::kImport) return ReadOutcome::kDamaged;
  }
  // The title names the window, after an import as after an open; the file
  // name Save writes under stays.
  if (titled && !title.empty()) doc.Caption = Cp1252ToUtf8(title);
  TSerie& serie = doc.Serie;
  serie.Secciones.Reserve(serie.Secciones.Count() + read.size());
  for (const TSeccion& s : read) serie.Secciones.Append(s);
  for (TSeccion& s : serie.Secciones) s.Tipo = serie.Tipo;
  return damaged ? ReadOutcome::kDamaged : ReadOutcome::kOk;
}

ReadOutcome ReadMtpFile(SeriesDocument& doc, const std::string& fileName, ReadPurpose purpose,
                        FileReport& report) {
  return ReadFromFile(fileName, report, [&](ByteSource& source) {
    std::string bytes;
    source.ReadRest(bytes);
    return ParseMtpFile(bytes, doc, purpose, fileName, report);
  });
}

}  // namespace zq
// clang-format on
