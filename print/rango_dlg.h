// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

#include "gui/template_dialog.h"
#include "report/paint_report.h"

class QWidget;

// The range dialog: asks for a first and a last element, counted from 1 for
// the user and from 0 in the caller's variables.
namespace zq {

class RangeDialog : public TemplateDialog {
  Q_OBJECT
 public:
  // first, last and maximum are the caller's indexes from 0; the caption and
  // labels are Windows-1252; lockLast disables the field of the last element.
  RangeDialog(QWidget* parent, uint32_t& first, uint32_t& last, uint32_t& maximum, std::string caption,
                   std::string labelFirst, std::string labelLast, bool lockLast);

  // Reads both edits into the caller's variables, then closes when the range
  // is possible; otherwise reports "Rango imposible." and stays open.
  void accept() override;

 protected:
  void SetupWindow() override;

 private:
  uint32_t& first_;
  uint32_t& last_;
  uint32_t& maximum_;
  std::string caption_, labelFirst_, labelLast_;
  bool lockLast_;
};

// Asks which sections of a series of `count` sections a report of the given
// kind prints, and sets the job's range and cursor; false when the user
// cancels.
bool AskPrintRange(QWidget* window, size_t count, int32_t kind, ReportJob& job);

}  // namespace zq
