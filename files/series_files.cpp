#include "files/series_files.h"

#include "files/native_file.h"
#include "files/read_outcome.h"
#include "platform/cp1252.h"
#include "platform/file_names.h"
#include "platform/messages.h"
#include "resources/string_table.h"

// The text, PRF and MTP formats are built separately; until their headers
// exist the dispatch refuses those files as unreadable.
#if __has_include("files/text_file.h")
#include "files/text_file.h"
#else
namespace zq {
namespace {
ReadOutcome ReadTextFile(SeriesDocument&, const std::string& fileName, ReadPurpose) {
  MessageById(11030, fileName);
  return ReadOutcome::kFailed;
}
bool WriteTextFile(const SeriesDocument&, const std::string& fileName) {
  MessageById(11031, fileName);
  return false;
}
}  // namespace
}  // namespace zq
#endif
#if __has_include("files/prf_file.h")
#include "files/prf_file.h"
#else
namespace zq {
namespace {
ReadOutcome ReadPrfFile(SeriesDocument&, const std::string& fileName, ReadPurpose) {
  MessageById(11030, fileName);
  return ReadOutcome::kFailed;
}
bool WritePrfFile(const SeriesDocument&, const std::string& fileName) {
  MessageById(11031, fileName);
  return false;
}
}  // namespace
}  // namespace zq
#endif
#if __has_include("files/mtp_file.h")
#include "files/mtp_file.h"
#else
namespace zq {
namespace {
ReadOutcome ReadMtpFile(SeriesDocument&, const std::string& fileName, ReadPurpose) {
  MessageById(11030, fileName);
  return ReadOutcome::kFailed;
}
}  // namespace
}  // namespace zq
#endif

namespace zq {
namespace {

ReadOutcome Read(SeriesDocument& doc, const std::string& fileName, ReadPurpose purpose) {
  switch (SeriesFormatOf(fileName)) {
    case SeriesFormat::kText: return ReadTextFile(doc, fileName, purpose);
    case SeriesFormat::kPrf: return ReadPrfFile(doc, fileName, purpose);
    case SeriesFormat::kMtp: return ReadMtpFile(doc, fileName, purpose);
    case SeriesFormat::kNative: break;
  }
  return purpose == ReadPurpose::kOpen ? ReadNativeFile(doc, fileName)
                                       : ImportNativeFile(doc, fileName);
}

}  // namespace

SeriesFormat SeriesFormatOf(const std::string& fileName) {
  const std::string ext = LowerAscii(FindExtension(fileName));
  if (ext == ".txt") return SeriesFormat::kText;
  if (ext == ".prf") return SeriesFormat::kPrf;
  if (ext == ".mtp") return SeriesFormat::kMtp;
  return SeriesFormat::kNative;
}

bool ReadSeriesFile(SeriesDocument& doc, const std::string& fileName) {
  switch (Read(doc, fileName, ReadPurpose::kOpen)) {
    case ReadOutcome::kOk:
      // An MTP title is no file name: Save must still ask for one.
      doc.Serie.SinTitulo = SeriesFormatOf(fileName) == SeriesFormat::kMtp;
      doc.Serie.Modificada = false;
      return true;
    case ReadOutcome::kDamaged:
      doc.Serie.SinTitulo = true;
      doc.Serie.Modificada = true;
      return true;
    case ReadOutcome::kFailed:
      break;
  }
  return false;
}

bool ImportSeriesFile(SeriesDocument& doc, const std::string& fileName) {
  if (Read(doc, fileName, ReadPurpose::kImport) != ReadOutcome::kOk) return false;
  doc.Serie.Modificada = true;
  return true;
}

bool WriteSeriesFile(SeriesDocument& doc, const std::string& fileName) {
  bool written = false;
  switch (SeriesFormatOf(fileName)) {
    case SeriesFormat::kText: written = WriteTextFile(doc, fileName); break;
    case SeriesFormat::kPrf: written = WritePrfFile(doc, fileName); break;
    case SeriesFormat::kMtp:  // MTP is read only: saving under its name writes native
    case SeriesFormat::kNative: written = WriteNativeFile(doc, fileName); break;
  }
  if (!written) return false;
  doc.Serie.SinTitulo = false;
  doc.Serie.Modificada = false;
  return true;
}

std::string ProposedSaveName(const SeriesDocument& doc) {
  const std::string extension = "." + Cp1252ToUtf8(StringById(11008));
  if (!doc.Caption.empty() && doc.Caption != doc.FileName) {
    std::string name = doc.Caption;
    for (char& ch : name)
      if (ch == '/' || ch == '\\') ch = '_';
    return name + extension;
  }
  return CutExtension(FileTitle(doc.FileName)) + extension;
}

}  // namespace zq
