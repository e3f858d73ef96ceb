#include "files/series_files.h"

#include "files/mtp_file.h"
#include "files/native_file.h"
#include "files/prf_file.h"
#include "files/read_outcome.h"
#include "files/text_file.h"
#include "platform/cp1252.h"
#include "platform/file_names.h"
#include "platform/messages.h"
#include "resources/string_table.h"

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
