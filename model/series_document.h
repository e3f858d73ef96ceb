// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "model/serie.h"

// One open series without any window: the series data, the full file name
// it is saved under and the caption it is shown with. The series window owns
// one; the command-line tool and the tests work on it directly.
namespace zq {

class SeriesDocument {
 public:
  TSerie Serie;
  std::string FileName;  // full file name, UTF-8 as the system gives it
  std::string Caption;   // what the window shows; normally the file name

  // The series name stamped into the sections (Windows-1252): from the
  // caption the window shows, which is the file name unless an MTP title
  // replaced it.
  std::string SeriesName() const { return SeriesNameOf(Caption.empty() ? FileName : Caption); }
  // Sets the file name and the caption together.
  void SetFileName(const std::string& fileName) {
    FileName = fileName;
    Caption = fileName;
  }
};

}  // namespace zq
