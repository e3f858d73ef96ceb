// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/app_printer.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace zq {

namespace {

std::unique_ptr<QPrinter> NewPrinter() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setFullPage(true);
  return printer;
}

}  // namespace

AppPrinter& AppPrinter::Shared() {
  static AppPrinter printer;
  return printer;
}

AppPrinter::AppPrinter() = default;
AppPrinter::~AppPrinter() = default;

QString AppPrinter::DefaultPrinterName() const {
  return source_ ? source_() : QPrinterInfo::defaultPrinterName();
}

QPrinter& AppPrinter::Printer() {
  if (!printer_) {
    printer_ = NewPrinter();
    printer_->setPageMargins(QMarginsF(25, 25, 25, 25), QPageLayout::Millimeter);
    lastDefault_ = DefaultPrinterName();
  }
  return *printer_;
}

bool AppPrinter::Available() { return Printer().isValid(); }

void AppPrinter::FollowDefaultPrinter() {
  if (!printer_) return;
  const QString current = DefaultPrinterName();
  if (current == lastDefault_) return;
  lastDefault_ = current;
  if (printer_->isValid() && printer_->printerName() == current) return;
  printer_ = NewPrinter();
}

void AppPrinter::Reset() {
  printer_.reset();
  lastDefault_.clear();
  source_ = nullptr;
}

}  // namespace zq
