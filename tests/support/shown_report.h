// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "files/file_report.h"

// A report a reader fills in one statement of a test and that is shown, as
// the document operations show theirs, when that statement ends: a test of
// a reader then sees, with a MessageRecorder, the messages a user would see
// in the same order.
namespace zq::test {

class Shown {
 public:
  Shown() = default;
  Shown(const Shown&) = delete;
  Shown& operator=(const Shown&) = delete;
  ~Shown() { PresentFileReport(report_); }
  operator FileReport&() { return report_; }

 private:
  FileReport report_;
};

}  // namespace zq::test
