// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/document_io.h"

#include <cstdio>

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

bool SaveDocumentAs(SeriesDocument& doc, const std::string& out) {
  return SaveSeriesAs(doc, out, UnitSystem::kClassic, CliQuestions()) == WriteOutcome::kOk;
}

}  // namespace zq::cli
