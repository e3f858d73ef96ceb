// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/series_files.h"

#include <new>

#include "files/csv_file.h"
#include "files/kept_types.h"
#include "files/mtp_file.h"
#include "files/native_file.h"
#include "files/prf_file.h"
#include "files/text_file.h"
#include "platform/cp1252.h"
#include "platform/file_names.h"
#include "platform/messages.h"
#include "resources/string_table.h"

namespace zq {
namespace {

// The reader of the name's format. The notes are shown after the read, and
// before a review the reader asks for on the way, so that the user sees them
// in the order they arose. (The CSV reader still shows its own.)
ReadOutcome Read(SeriesDocument& doc, const std::string& fileName, ReadPurpose purpose,
                 const FileQuestions& questions) {
  FileReport report;
  struct ShowLeft {  // also when the read throws
    FileReport& report;
    ~ShowLeft() {
      try {
        PresentFileReport(report);
      } catch (...) {  // memory ran out: 11033 is shown next
      }
    }
  } showLeft{report};
  switch (SeriesFormatOf(fileName)) {
    case SeriesFormat::kText: return ReadTextFile(doc, fileName, purpose, report);
    case SeriesFormat::kPrf: return ReadPrfFile(doc, fileName, purpose, report);
    case SeriesFormat::kMtp: return ReadMtpFile(doc, fileName, purpose, report);
    case SeriesFormat::kCsv: return ReadCsvFile(doc, fileName, purpose);
    case SeriesFormat::kNative: break;
  }
  if (purpose == ReadPurpose::kImport) return ImportNativeFile(doc, fileName, report);
  ReviewProperties review;
  if (questions.reviewProperties)
    review = [&](TSerie& serie) {
      PresentFileReport(report);
      questions.reviewProperties(serie);
    };
  return ReadNativeFile(doc, fileName, report, review);
}

// Asks before a save that would lose part of the series; true to write.
bool MayWrite(const TSerie& serie, const std::string& fileName, const FileQuestions& questions) {
  const SeriesLoss loss = WhatSavingLoses(serie, SeriesFormatOf(fileName));
  return loss.empty() || !questions.writeLosing || questions.writeLosing(loss);
}

WriteOutcome Write(SeriesDocument& doc, const std::string& fileName, UnitSystem units,
                   CsvDialect csvDialect) {
  const bool losing = !WhatSavingLoses(doc.Serie, SeriesFormatOf(fileName)).empty();
  bool written = false;
  FileReport report;
  switch (SeriesFormatOf(fileName)) {
    case SeriesFormat::kText: written = WriteTextFile(doc, fileName, report); break;
    case SeriesFormat::kPrf: written = WritePrfFile(doc, fileName, report); break;
    case SeriesFormat::kCsv: written = WriteCsvFile(doc, fileName, units, csvDialect); break;
    case SeriesFormat::kMtp:  // MTP is read only: saving under its name writes native
    case SeriesFormat::kNative: written = WriteNativeFile(doc, fileName, report); break;
  }
  PresentFileReport(report);
  if (!written) return WriteOutcome::kFailed;
  doc.Serie.SinTitulo = false;
  doc.Serie.Modificada = losing;
  return WriteOutcome::kOk;
}

// A file too large for memory: the allocation that failed is reported and
// the program goes on, with every other document as it was.
ReadOutcome OutOfMemory(const std::string& fileName) {
  MessageById(MessageId::kOutOfMemory, fileName, kFlagsFileError);
  return ReadOutcome::kFailed;
}

}  // namespace

SeriesFormat SeriesFormatOf(const std::string& fileName) {
  const std::string ext = LowerAscii(FindExtension(fileName));
  if (ext == ".txt") return SeriesFormat::kText;
  if (ext == ".prf") return SeriesFormat::kPrf;
  if (ext == ".mtp") return SeriesFormat::kMtp;
  if (ext == ".csv") return SeriesFormat::kCsv;
  return SeriesFormat::kNative;
}

ReadOutcome OpenSeries(SeriesDocument& doc, const std::string& fileName, const FileQuestions& questions) {
  doc.SetFileName(fileName);
  ReadOutcome outcome;
  try {
    outcome = Read(doc, fileName, ReadPurpose::kOpen, questions);
  } catch (const std::bad_alloc&) {
    doc.Serie.Secciones = RecordList<TSeccion>();  // what was read goes back to the system
    return OutOfMemory(fileName);
  }
  switch (outcome) {
    case ReadOutcome::kOk:
      // An MTP title is no file name: Save must still ask for one.
      doc.Serie.SinTitulo = SeriesFormatOf(fileName) == SeriesFormat::kMtp;
      doc.Serie.Modificada = false;
      break;
    case ReadOutcome::kDamaged:
      doc.Serie.SinTitulo = true;
      doc.Serie.Modificada = true;
      break;
    case ReadOutcome::kFailed: return outcome;
  }
  doc.Serie.StampSeriesName(doc.SeriesName());
  return outcome;
}

ReadOutcome ImportSeries(SeriesDocument& doc, const std::string& fileName) {
  auto& list = doc.Serie.Secciones;
  const size_t before = list.Count();
  ReadOutcome outcome;
  try {
    outcome = Read(doc, fileName, ReadPurpose::kImport, {});
  } catch (const std::bad_alloc&) {
    // The readers append only once all is read; whatever got in goes back out.
    while (list.Count() > before) list.RemoveAt(list.Count() - 1);
    return OutOfMemory(fileName);
  }
  if (outcome != ReadOutcome::kOk) return outcome;
  doc.Serie.Modificada = true;
  doc.Serie.StampSeriesName(doc.SeriesName());
  return outcome;
}

WriteOutcome SaveSeries(SeriesDocument& doc, UnitSystem units, const FileQuestions& questions,
                        CsvDialect csvDialect) {
  if (!MayWrite(doc.Serie, doc.FileName, questions)) return WriteOutcome::kCancelled;
  return Write(doc, doc.FileName, units, csvDialect);
}

WriteOutcome SaveSeriesAs(SeriesDocument& doc, const std::string& fileName, UnitSystem units,
                          const FileQuestions& questions, CsvDialect csvDialect) {
  if (!MayWrite(doc.Serie, fileName, questions)) return WriteOutcome::kCancelled;
  doc.SetFileName(fileName);
  doc.Serie.StampSeriesName(doc.SeriesName());
  return Write(doc, fileName, units, csvDialect);
}

bool RecalculateSeries(SeriesDocument& doc, std::vector<ReplacedSection>* replaced) {
  return doc.Serie.Recalculate(replaced);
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
