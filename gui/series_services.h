// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "design/extra_columns.h"
#include "files/series_files.h"
#include "model/series_document.h"
#include "model/unit_system.h"
#include "platform/decimal_mark.h"

class QWidget;

namespace zq {

// What a series window asks of the rest of the program: the section and
// series properties sheets and the printing commands. The program gives its
// windows one (app/program_services.h); tests give a fake. The window
// refreshes its list and its command states after a call returns.
class SeriesServices {
 public:
  virtual ~SeriesServices() = default;

  // The units the program shows its numbers in now (the options page's
  // choice): the sheets, the printouts, the window's list, its copies and
  // the spreadsheets it writes take them from here.
  virtual UnitSystem Units() = 0;
  // The decimal separator of the numbers on screen and in reports (the same
  // page's choice); the files and the copied table never take it.
  virtual DecimalMark Mark() = 0;
  // The columns a new window's list shows after its own, and the check
  // options their resistances follow: those of the settings file.
  virtual ExtraColumnChoice ListColumns();

  // The section sheet on a working copy of a section; the series changes
  // only on OK (true then). Add starts from the empty section and appends
  // it; Copy starts from the selected section and appends the copy; Edit
  // replaces the selected section. Copy and Edit do nothing without a
  // selection. seriesName is Windows-1252.
  virtual bool AddSection(QWidget* parent, TSerie& serie, const std::string& seriesName) = 0;
  virtual bool CopySection(QWidget* parent, TSerie& serie, const std::string& seriesName) = 0;
  virtual bool EditSection(QWidget* parent, TSerie& serie, const std::string& seriesName) = 0;
  // The profile catalogue with multiple selection: each profile chosen is
  // appended as a computed section of its own shape type (true when any was).
  virtual bool AddFromCatalogue(QWidget* parent, TSerie& serie, const std::string& seriesName) = 0;
  // The properties sheet on working copies of Tipo, CalculoAutomatico and
  // Material, applied on OK (true then). Also the review a legacy file asks
  // for while it is read.
  virtual bool Properties(QWidget* parent, TSerie& serie, const std::string& seriesName) = 0;

  // Page set-up needs a printer; print and preview need a printer and at
  // least one section of the document.
  virtual bool PageSetupEnabled() = 0;
  virtual bool PrintEnabled(const SeriesDocument& doc) = 0;
  virtual void PageSetup(QWidget* parent) = 0;
  // The range dialog, then the print dialog and the printout, or the preview.
  virtual void Print(QWidget* parent, const SeriesDocument& doc) = 0;
  virtual void PrintPreview(QWidget* parent, const SeriesDocument& doc) = 0;
  // The same for the section sheets: one page per section of the range.
  virtual void PrintSheets(QWidget* parent, const SeriesDocument& doc) = 0;
};

// The desktop program's answers to what a document operation asks, for one
// call on doc: a legacy file's review as the properties sheet over parent,
// captioned with the document's series name (none without services, so the
// values read stay), and before a save that would lose part of the series
// the question of LossQuestion in a message box (Yes writes).
FileQuestions DesktopFileQuestions(SeriesServices* services, QWidget* parent, const SeriesDocument& doc);

}  // namespace zq
