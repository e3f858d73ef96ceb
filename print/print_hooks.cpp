#include "print/print_hooks.h"

#include "gui/series_hooks.h"
#include "print/app_printer.h"
#include "print/print_commands.h"

namespace zq {

void InstallPrintHooks() {
  SeriesHooks& hooks = SeriesWindowHooks();
  hooks.PrinterAvailable = [] { return AppPrinter::Shared().Available(); };
  hooks.PageSetup = [](QWidget* parent) { RunPageSetup(parent); };
  // The range and cursor of a job are set afresh by the range dialog each
  // time, so each command keeps its own.
  hooks.Print = [](QWidget* parent, SeriesDocument& doc) {
    ReportJob job;
    RunPrint(parent, doc, job);
  };
  hooks.PrintPreview = [](QWidget* parent, SeriesDocument& doc) {
    ReportJob job;
    RunPrintPreview(parent, doc, job);
  };
}

}  // namespace zq
