// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <unordered_map>

class QLineEdit;

// Number edits that give back the exact value behind a text the page put in
// them. An edit shows six significant digits: reading that text back would
// round a value the user never touched (12.3456789 cm becomes 12.3457 cm), so
// while an edit still holds the text placed, its value is the one placed.
namespace zq {

class ExactEdits {
 public:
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
  std::unordered_map<const QLineEdit*, Placed> placed_;
};

}  // namespace zq
