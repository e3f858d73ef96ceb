// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <unordered_map>

#include "platform/decimal_mark.h"

class QLineEdit;

// Number edits that give back the exact value behind a text the page put in
// them. An edit shows six significant digits: reading that text back would
// round a value the user never touched (12.3456789 cm becomes 12.3457 cm), so
// while an edit still holds the text placed, its value is the one placed.
namespace zq {

class ExactEdits {
 public:
  // mark: the decimal separator of the texts Show places; the edit rule
  // reads a comma back, so a value shown as "0,6" reads as 0.6.
  explicit ExactEdits(DecimalMark mark = DecimalMark::kPoint) : mark_(mark) {}

  // Shows a stored value in the edit ("%lg" of stored x show) and remembers it.
  void Show(QLineEdit* edit, double stored, double show);
  // Places a text that stands for a stored value and remembers both.
  void Place(QLineEdit* edit, const QString& text, double stored);
  // The edit's value in stored units: the value placed while the edit holds
  // the text placed, otherwise its text read by the edit rule x read.
  double Read(const QLineEdit* edit, double read) const;
  // Whether the edit's text differs from the one placed (true for an edit
  // the page never placed a text in).
  bool Changed(const QLineEdit* edit) const;

 private:
  struct Placed {
    QString text;
    double stored;
  };
  DecimalMark mark_;
  std::unordered_map<const QLineEdit*, Placed> placed_;
};

}  // namespace zq
