// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/rango_dlg.h"

#include <QLabel>
#include <QLineEdit>
#include <string>

#include "gui/qt_text.h"
#include "platform/messages.h"
#include "report/rango_rule.h"
#include "print/rango_template.h"
#include "report/section_sheet_report.h"
#include "resources/string_table.h"

namespace zq {

RangeDialog::RangeDialog(QWidget* parent, uint32_t& first, uint32_t& last, uint32_t& maximum,
                                   std::string caption, std::string labelFirst, std::string labelLast,
                                   bool lockLast)
    : TemplateDialog(parent, RangoTemplate()), first_(first), last_(last), maximum_(maximum),
      caption_(std::move(caption)), labelFirst_(std::move(labelFirst)), labelLast_(std::move(labelLast)),
      lockLast_(lockLast) {
  setWindowTitle(FromCp1252(caption_));
}

void RangeDialog::SetupWindow() {
  setWindowTitle(FromCp1252(caption_));
  Control<QLabel>(kRangoLabelFirst)->setText(FromCp1252(labelFirst_));
  Control<QLabel>(kRangoLabelLast)->setText(FromCp1252(labelLast_));
  // Shown as signed decimal numbers, counted from 1.
  Control<QLineEdit>(kRangoEditFirst)->setText(QString::number(static_cast<int32_t>(first_ + 1u)));
  Control<QLineEdit>(kRangoEditLast)->setText(QString::number(static_cast<int32_t>(last_ + 1u)));
  if (lockLast_) {
    Control<QLabel>(kRangoLabelLast)->setEnabled(false);
    Control<QLineEdit>(kRangoEditLast)->setEnabled(false);
  }
}

void RangeDialog::accept() {
  // The caller's variables are written before the test, as typed minus 1.
  first_ = static_cast<uint32_t>(ReadRangeNumber(ToCp1252(Control<QLineEdit>(kRangoEditFirst)->text()))) - 1u;
  last_ = static_cast<uint32_t>(ReadRangeNumber(ToCp1252(Control<QLineEdit>(kRangoEditLast)->text()))) - 1u;
  if (RangeIsPossible(first_, last_, maximum_)) {
    TemplateDialog::accept();
    return;
  }
  MessageById(MessageId::kImpossibleRange, {}, kFlagsStop);
}

bool AskPrintRange(QWidget* window, size_t count, int32_t kind, ReportJob& job) {
  const std::string caption = StringById(11304) + StringById(15051);
  uint32_t first = 0, last = 0, maximum = 0;
  if (kind == kReportSecciones || kind == kReportFichas) {
    // Without sections the maximum would wrap round to the largest index.
    if (count == 0) return false;
    first = 0;
    last = static_cast<uint32_t>(count) - 1u;
    maximum = static_cast<uint32_t>(count) - 1u;
    RangeDialog dialog(window, first, last, maximum, caption, StringById(15057), StringById(15058),
                            false);
    if (!dialog.Run()) return false;
    job.ReportCursor = static_cast<int32_t>(first);
  }
  job.RangeFirst = static_cast<int32_t>(first);
  job.RangeLast = static_cast<int32_t>(last);
  return true;
}

}  // namespace zq
