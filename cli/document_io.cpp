// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/document_io.h"

#include <cstdio>

#include "files/kept_types.h"
#include "files/series_files.h"

namespace zq::cli {

FileQuestions CliQuestions() {
  FileQuestions questions;
  questions.writeLosing = [](const SeriesLoss&) { return true; };
  return questions;
}

bool OpenDocument(SeriesDocument& doc, const std::string& fileName, const std::string& out) {
  const ReadOutcome opened = OpenSeries(doc, fileName, CliQuestions());
  if (opened == ReadOutcome::kDamaged)
    std::fprintf(stderr, "zenquil-cli: %s not written: a damaged file was read\n", out.c_str());
  return opened == ReadOutcome::kOk;
}

WriteOutcome SaveWithoutAsking(SeriesDocument& doc, const std::string& out, UnitSystem units,
                               CsvDialect dialect) {
  SeriesLoss lost;
  FileQuestions questions = CliQuestions();
  questions.writeLosing = [&lost](const SeriesLoss& loss) {
    lost = loss;
    return true;
  };
  const WriteOutcome outcome = SaveSeriesAs(doc, out, units, questions, dialect);
  if (outcome == WriteOutcome::kOk && !lost.empty())
    std::fprintf(stderr, "zenquil-cli: %s holds the series without %s\n", out.c_str(),
                 LossText(lost).c_str());
  return outcome;
}

bool SaveDocumentAs(SeriesDocument& doc, const std::string& out, UnitSystem units, CsvDialect dialect) {
  return SaveWithoutAsking(doc, out, units, dialect) == WriteOutcome::kOk;
}

}  // namespace zq::cli
