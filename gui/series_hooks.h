#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "model/series_document.h"

class QWidget;

// The series window's operations that the sheets, dialogs and printing
// supply. Each is empty until its owner installs it at start-up; an empty
// hook greys its command. The series window refreshes its list and the
// command states after a hook returns.
namespace zq {

struct SeriesHooks {
  // Section sheet (Add, Copy, Edit, double click): edits a working copy of
  // the section at position (or the empty section unless fromExisting) and,
  // on OK, replaces it there or appends it (TSerie::Replace / Append);
  // true when the series changed.
  std::function<bool(QWidget* parent, TSerie& serie, const std::string& seriesName,
                     bool fromExisting, bool replace, size_t position)>
      EditSection;
  // Properties sheet: edits working copies of Tipo, CalculoAutomatico and
  // Material and, on OK, applies them (TSerie::ApplyProperties); true then.
  // seriesName is Windows-1252. Also the legacy reader's review.
  std::function<bool(QWidget* parent, TSerie& serie, const std::string& seriesName)> Properties;
  // Printing: page set-up, print (range dialog, printer dialog, report) and
  // print preview, for the active series.
  std::function<void(QWidget* parent)> PageSetup;
  std::function<void(QWidget* parent, SeriesDocument& doc)> Print;
  std::function<void(QWidget* parent, SeriesDocument& doc)> PrintPreview;
  // Whether a printer is available; page set-up and print are greyed without.
  std::function<bool()> PrinterAvailable;
};

// The hooks of the run.
SeriesHooks& SeriesWindowHooks();

}  // namespace zq
