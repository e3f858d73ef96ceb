// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/text_file.h"

#include <cstdint>
#include <vector>

#include "files/file_io.h"
#include "files/text_scanner.h"
#include "model/shown_fields.h"
#include "platform/c_numbers.h"
#include "platform/settings.h"

namespace zq {
namespace {

constexpr std::string_view kEol = "\r\n";
constexpr size_t kSectionNameMax = 20;
constexpr size_t kMaterialNameMax = 25;

// A name as one field of a line: spaces become "_" (the reader turns them
// back) and "," becomes ";" because a "," would end the name when read.
void AppendName(std::string& out, std::string_view name) {
  for (char c : name) out += c == ' ' ? '_' : c == ',' ? ';' : c;
}

void AppendNumber(std::string& out, double value) {
  out += ',';
  out += FormatG(value);
}

// Type, flag and material as the header of a file gives them.
struct TextHeader {
  int32_t tipo = 0;
  bool calculoAutomatico = false;
  TMaterial material;
};

// "," or another separator, then a number.
ScanResult SeparatedNumber(TextScanner& in, double& value) {
  char separator;
  const ScanResult r = in.Char(separator);
  return r == ScanResult::kOk ? in.Number(value) : r;
}

ScanResult ReadHeader(TextScanner& in, TextHeader& header) {
  int64_t n = 0;
  if (in.Word().empty()) return ScanResult::kEnd;  // "[Tipo]"
  if (auto r = in.Integer(n); r != ScanResult::kOk) return r;
  if (n < INT32_MIN || n > INT32_MAX) return ScanResult::kBad;
  header.tipo = static_cast<int32_t>(n);

  if (in.Word().empty()) return ScanResult::kEnd;  // "[Cálculo_Automático]"
  if (auto r = in.Integer(n); r != ScanResult::kOk) return r;
  if (n != 0 && n != 1) return ScanResult::kBad;
  header.calculoAutomatico = n == 1;

  if (in.Word().empty()) return ScanResult::kEnd;  // "[Material]"
  std::string name;
  if (auto r = in.Name(name, kMaterialNameMax); r != ScanResult::kOk) return r;
  header.material.SetNombre(name);
  // The type is written as an unsigned 32-bit number.
  if (auto r = in.Integer(n); r != ScanResult::kOk) return r;
  if (n < INT32_MIN || n > UINT32_MAX) return ScanResult::kBad;
  header.material.Tipo = static_cast<int32_t>(static_cast<uint32_t>(n));
  for (const ShownMaterialField& f : kShownMaterialFields) {
    double v = 0;
    if (auto r = SeparatedNumber(in, v); r != ScanResult::kOk) return r;
    header.material.*f.field = ToStored(f, v);
  }

  if (in.Word().empty()) return ScanResult::kEnd;  // "[Secciones]"
  return ScanResult::kOk;
}

// One section line. kEnd: the text ended inside the line (the normal end of
// the file); kBad: a number that does not read.
ScanResult ReadSection(TextScanner& in, std::string& name, TSeccion& s) {
  if (auto r = in.Name(name, kSectionNameMax); r != ScanResult::kOk) return r;
  s = TSeccion();
  s.SetNombre(name);
  for (size_t i = 0; i < kShownFields.size(); ++i) {
    double v = 0;
    const ScanResult r = i == 0 ? in.Number(v) : SeparatedNumber(in, v);
    if (r != ScanResult::kOk) return r;
    s.*kShownFields[i].field = ToStored(kShownFields[i], v);
  }
  return ScanResult::kOk;
}

}  // namespace

std::string FormatTextFile(const TSerie& serie) {
  const AppInfoRecord& info = AppInfo();
  std::string out;
  out.reserve(256 + serie.Secciones.Count() * 160);
  out += '[';
  out += info.ProgramName;
  out += ']';
  out += kEol;
  out += info.Version;
  out += kEol;
  out += kEol;
  out += "[Tipo]";
  out += kEol;
  out += std::to_string(serie.Tipo);
  out += kEol;
  out += kEol;
  out += "[C\xE1lculo_Autom\xE1tico]";
  out += kEol;
  out += serie.CalculoAutomatico ? '1' : '0';
  out += kEol;
  out += kEol;
  out += "[Material]";
  out += kEol;
  const TMaterial& m = serie.Material;
  AppendName(out, m.NombreText());
  out += ',';
  out += std::to_string(static_cast<uint32_t>(m.Tipo));
  for (const ShownMaterialField& f : kShownMaterialFields) AppendNumber(out, ToShown(f, m.*f.field));
  out += kEol;
  out += kEol;
  out += "[Secciones]";
  out += kEol;
  for (const TSeccion& s : serie.Secciones) {
    AppendName(out, s.NombreText());
    for (const ShownField& f : kShownFields) AppendNumber(out, ToShown(f, s.*f.field));
    out += kEol;
  }
  return out;
}

ReadOutcome ParseTextFile(std::string_view bytes, SeriesDocument& doc, ReadPurpose purpose,
                          const std::string& fileName, FileReport& report) {
  TextScanner in(bytes);
  if (in.Word() != "[Zenquil]") {
    return report.Fail(MessageId::kUnknownFormat);
  }
  const std::string_view version = in.Word();
  const std::string_view current = AppInfo().Version;
  if (version != current) {
    return report.Fail(version < current ? MessageId::kOlderSeriesVersion : MessageId::kNewerSeriesVersion,
                       current);
  }

  TextHeader header;
  const bool headerRead = ReadHeader(in, header) == ScanResult::kOk;
  bool damaged = !headerRead;
  std::vector<TSeccion> read;
  if (headerRead) {
    std::string name;
    damaged = ReadRecords(in, read, [&](TSeccion& s) { return ReadSection(in, name, s); });
  }

  if (damaged) {
    report.Damaged(fileName);
    // An import takes all of a file or nothing of it.
    if (purpose == ReadPurpose::kImport) return ReadOutcome::kDamaged;
  }
  TSerie& serie = doc.Serie;
  const bool wasEmpty = serie.Secciones.Empty();
  serie.Secciones.Reserve(serie.Secciones.Count() + read.size());
  for (const TSeccion& s : read) serie.Secciones.Append(s);
  if (wasEmpty && headerRead) {
    serie.Tipo = header.tipo;
    serie.CalculoAutomatico = header.calculoAutomatico;
    serie.Material = header.material;
  }
  for (TSeccion& s : serie.Secciones) s.Tipo = serie.Tipo;
  return damaged ? ReadOutcome::kDamaged : ReadOutcome::kOk;
}

namespace {

// How much of a file is looked at before the rest is read: enough for the
// signature and the version line of any file the writer makes.
constexpr size_t kSignaturePeek = 4096;

// Whether the first bytes of a file already show it is no text series file
// of this version: its first or second word is wrong, or cannot become right
// however the file goes on.
bool RefusedByItsStart(std::string_view start) {
  const auto wrong = [](std::string_view word, bool complete, std::string_view expected) {
    return complete ? word != expected : !expected.starts_with(word);
  };
  TextScanner in(start);
  const std::string_view signature = in.Word();
  if (wrong(signature, !in.AtEnd(), "[Zenquil]")) return true;
  if (in.AtEnd()) return false;
  const std::string_view version = in.Word();
  return wrong(version, !in.AtEnd(), AppInfo().Version);
}

}  // namespace

ReadOutcome ReadTextFile(SeriesDocument& doc, const std::string& fileName, ReadPurpose purpose,
                         FileReport& report) {
  return ReadFromFile(fileName, report, [&](ByteSource& source) {
    std::string bytes(source.Next(kSignaturePeek));
    // A file refused by its start is not read further: the parser shows why.
    if (!RefusedByItsStart(bytes)) source.ReadRest(bytes);
    return ParseTextFile(bytes, doc, purpose, fileName, report);
  });
}

bool WriteTextFile(const SeriesDocument& doc, const std::string& fileName, FileReport& report) {
  return WriteBytesToFile(fileName, report, [&] { return FormatTextFile(doc.Serie); });
}

}  // namespace zq
