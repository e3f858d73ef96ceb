// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMdiSubWindow>

#include "gui/command_router.h"
#include "model/series_document.h"
#include "model/unit_system.h"

namespace zq {

class SeriesListModel;
class SeriesServices;
class SeriesListView;
class SeriesUndo;

// The window of one open series: its list fills the window; it answers the
// series commands while it is the active window and asks whether to save
// when it closes. Its sheets and printing are the services it is given.
class SeriesWindow : public QMdiSubWindow, public CommandTarget {
  Q_OBJECT
 public:
  // Takes the document (new, or read from its file), stamps the series name
  // into its sections and fills the list. Without services the sheet and
  // printing commands are greyed.
  SeriesWindow(SeriesDocument doc, SeriesServices* services, QWidget* parent = nullptr);
  ~SeriesWindow() override;

  SeriesDocument& Document() { return doc_; }
  SeriesListView* List() const { return list_; }
  SeriesListModel* Model() const { return model_; }
  SeriesUndo* History() const { return undo_; }

  // The close question: true when the window may close.
  bool CanClose();
  // Closes without asking again (the question was answered already).
  void CloseAnswered();

  // Refills the rows: all of them, or only the last section's.
  void FillList(bool full);
  // The caption as the window title.
  void UpdateTitle();

  // True when the file was written.
  bool Save();
  bool SaveAs();
  void Import();
  void Properties();
  void Add();
  void AddFromCatalogue();
  void Copy();
  void Edit();
  void Remove();
  void Sort();
  void Recalculate();
  // Puts the whole table on the clipboard as text and as HTML.
  void CopyTable();

 signals:
  // The series or its selection changed: command states may change.
  void SeriesChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void RegisterCommands();
  // The units the list shows, which the copied table and a CSV file follow:
  // the services', the classic ones without services.
  UnitSystem ShownUnits() const;

  SeriesDocument doc_;
  SeriesServices* services_;
  SeriesListModel* model_;
  SeriesListView* list_;
  SeriesUndo* undo_;
  bool closeAnswered_ = false;
};

}  // namespace zq
