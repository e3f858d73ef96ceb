// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <memory>

class QPrinter;

// The application's printer object: the system's default printer, used full
// page (the report applies the page set-up margins itself), with 25 mm
// margins when the application creates it.
namespace zq {

class AppPrinter {
 public:
  // The one printer of the run.
  static AppPrinter& Shared();

  // The printer, created on first use.
  QPrinter& Printer();
  bool Exists() const { return printer_ != nullptr; }
  // A printer is available when the printer object is valid (Qt's PDF
  // printer counts).
  bool Available();

  // Replaces the printer when the system's default printer changed since it
  // was last looked at and the printer is not that new default: the new
  // printer starts with the platform's default margins.
  void FollowDefaultPrinter();

  // For tests: the name of the system's default printer, normally asked of
  // the print system.
  void SetDefaultPrinterSource(QString (*source)()) { source_ = source; }
  void Reset();

 private:
  AppPrinter();
  ~AppPrinter();
  QString DefaultPrinterName() const;

  std::unique_ptr<QPrinter> printer_;
  QString lastDefault_;
  QString (*source_)() = nullptr;
};

}  // namespace zq
