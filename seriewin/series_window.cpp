#include "seriewin/series_window.h"

#include <QCloseEvent>
#include <QItemSelectionModel>

#include "files/kept_types.h"
#include "files/series_files.h"
#include "gui/app_state.h"
#include "gui/qt_text.h"
#include "gui/series_hooks.h"
#include "platform/messages.h"
#include "platform/wait_cursor.h"
#include "gui/icons.h"
#include "seriewin/series_list_model.h"
#include "seriewin/series_list_view.h"
#include "seriewin/series_undo.h"

namespace zq {

SeriesWindow::SeriesWindow(SeriesDocument doc, QWidget* parent)
    : QMdiSubWindow(parent), doc_(std::move(doc)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(SeriesWindowIcon());
  list_ = new SeriesListView(this);
  model_ = new SeriesListModel(doc_.Serie, this);
  list_->setModel(model_);
  setWidget(list_);
  undo_ = new SeriesUndo(doc_.Serie, this);
  // An undo or redo may bring back records stamped before a Save As.
  connect(undo_, &SeriesUndo::Restored, this, [this] {
    doc_.Serie.EstamparSerie(doc_.SeriesName());
    RellenarLista(true);
  });
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected) {
            if (!selected.isEmpty()) doc_.Serie.Seleccion = selected.indexes().front().row();
          });
  connect(list_, &SeriesListView::DoubleClicked, this, [this] {
    if (doc_.Serie.Secciones.Count() > 0) Edit();
  });
  // A reader that wants the properties reviewed gets the properties sheet.
  doc_.Review = [this](TSerie& serie) {
    if (const auto& hook = SeriesWindowHooks().Properties) hook(this, serie, doc_.SeriesName());
  };
  RegisterCommands();
  UpdateTitle();
  doc_.Serie.EstamparSerie(doc_.SeriesName());
  RellenarLista(true);
}

SeriesWindow::~SeriesWindow() = default;

void SeriesWindow::RegisterCommands() {
  const auto hasSections = [this](CommandState& s) { s.enabled = doc_.Serie.Secciones.Count() > 0; };
  const auto printer = [] {
    const auto& available = SeriesWindowHooks().PrinterAvailable;
    return available && available();
  };
  OnCommand(1004, [this] { Save(); });
  OnCommand(1005, [this] { SaveAs(); });
  OnCommand(1006, [this] { Import(); });
  OnCommand(1201, [this] { SeriesWindowHooks().PageSetup(this); },
            [printer](CommandState& s) { s.enabled = SeriesWindowHooks().PageSetup && printer(); });
  OnCommand(1202, [this] { SeriesWindowHooks().PrintPreview(this, doc_); },
            [this, printer](CommandState& s) {
              s.enabled = SeriesWindowHooks().PrintPreview && printer() && doc_.Serie.Secciones.Count() > 0;
            });
  OnCommand(1300, [this] { SeriesWindowHooks().Print(this, doc_); },
            [this, printer](CommandState& s) {
              s.enabled = SeriesWindowHooks().Print && printer() && doc_.Serie.Secciones.Count() > 0;
            });
  OnCommand(1901, [this] { Properties(); },
            [](CommandState& s) { s.enabled = static_cast<bool>(SeriesWindowHooks().Properties); });
  OnCommand(3001, [this] { Add(); },
            [](CommandState& s) { s.enabled = static_cast<bool>(SeriesWindowHooks().EditSection); });
  OnCommand(3002, [this] { Remove(); }, hasSections);
  const auto editable = [hasSections](CommandState& s) {
    hasSections(s);
    s.enabled = s.enabled && SeriesWindowHooks().EditSection;
  };
  OnCommand(3004, [this] { Copy(); }, editable);
  OnCommand(3003, [this] { Edit(); }, editable);
  OnCommand(3005, [this] { Sort(); }, hasSections);
  OnCommand(3006, [this] { Recalculate(); }, hasSections);
  undo_->AnswerCommands(*this);
}

void SeriesWindow::UpdateTitle() {
  // "[*]" is Qt's modified marker; doubled it shows as written.
  QString title = FileNameToQt(doc_.Caption);
  title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  setWindowTitle(title);
}

void SeriesWindow::RellenarLista(bool full) {
  {
    WaitCursor wait;
    if (full)
      model_->Refill();
    else
      model_->AppendLast();
  }
  list_->SelectRow(doc_.Serie.Seleccion);
  list_->setFocus();
  emit SeriesChanged();
}

bool SeriesWindow::CanClose() {
  if (!doc_.Serie.Modificada) return true;
  switch (MessageById(11020, doc_.Caption, kFlagsSaveQuestion)) {
    case kIdCancel: return false;
    case kIdYes:
      Save();
      // A save that did not happen (cancelled or failed) keeps the window.
      return !doc_.Serie.Modificada;
    default: return true;
  }
}

void SeriesWindow::CloseAnswered() {
  closeAnswered_ = true;
  close();
}

void SeriesWindow::closeEvent(QCloseEvent* event) {
  if (!closeAnswered_ && !CanClose()) {
    event->ignore();
    return;
  }
  closeAnswered_ = true;
  QMdiSubWindow::closeEvent(event);
}

void SeriesWindow::Save() {
  if (doc_.Serie.SinTitulo) {
    SaveAs();
    return;
  }
  if (!ConfirmTypesLost(doc_.Serie, doc_.FileName)) return;
  WriteSeriesFile(doc_, doc_.FileName);
  undo_->MarkSaved();
  emit SeriesChanged();
}

void SeriesWindow::SaveAs() {
  FileDialogRecord& record = SharedAppData().SeriesFileData;
  record.FileName = ProposedSaveName(doc_);
  if (!RunSaveFileDialog(this, record)) return;
  if (!ConfirmTypesLost(doc_.Serie, record.FileName)) return;
  // The title and the sections take the new name before the file is written,
  // so the file holds it.
  doc_.SetFileName(record.FileName);
  UpdateTitle();
  doc_.Serie.EstamparSerie(doc_.SeriesName());
  WriteSeriesFile(doc_, doc_.FileName);
  undo_->MarkSaved();
  RellenarLista(true);
}

void SeriesWindow::Import() {
  FileDialogRecord& record = SharedAppData().SeriesFileData;
  record.FileName.clear();
  if (!RunOpenFileDialog(this, record)) return;
  const SeriesMark before = undo_->Mark(true);
  ImportSeriesFile(doc_, record.FileName);
  doc_.Serie.EstamparSerie(doc_.SeriesName());
  undo_->PushChange(1006, before);
  RellenarLista(true);
}

void SeriesWindow::Properties() {
  const auto& hook = SeriesWindowHooks().Properties;
  const SeriesMark before = undo_->Mark();
  if (!hook || !hook(this, doc_.Serie, doc_.SeriesName())) return;
  undo_->PushChange(1901, before);
  emit SeriesChanged();
}

void SeriesWindow::Add() {
  const auto& hook = SeriesWindowHooks().EditSection;
  const SeriesMark before = undo_->Mark();
  if (!hook || !hook(this, doc_.Serie, doc_.SeriesName(), false, false, 0)) return;
  doc_.Serie.Seleccion = static_cast<int32_t>(doc_.Serie.Secciones.Count()) - 1;
  undo_->PushChange(3001, before);
  RellenarLista(false);
}

void SeriesWindow::Copy() {
  const auto& hook = SeriesWindowHooks().EditSection;
  if (!hook || !doc_.Serie.HasSelection()) return;
  const SeriesMark before = undo_->Mark();
  if (!hook(this, doc_.Serie, doc_.SeriesName(), true, false, static_cast<size_t>(doc_.Serie.Seleccion)))
    return;
  doc_.Serie.Seleccion = static_cast<int32_t>(doc_.Serie.Secciones.Count()) - 1;
  undo_->PushChange(3004, before);
  RellenarLista(false);
}

void SeriesWindow::Edit() {
  const auto& hook = SeriesWindowHooks().EditSection;
  if (!hook || !doc_.Serie.HasSelection()) return;
  const SeriesMark before = undo_->Mark();
  if (!hook(this, doc_.Serie, doc_.SeriesName(), true, true, static_cast<size_t>(doc_.Serie.Seleccion))) return;
  undo_->PushChange(3003, before);
  RellenarLista(true);
}

void SeriesWindow::Remove() {
  const SeriesMark before = undo_->Mark();
  doc_.Serie.RemoveSelected();
  undo_->PushRemove(before);
  RellenarLista(true);
}

void SeriesWindow::Sort() {
  const SeriesMark before = undo_->Mark();
  std::vector<uint32_t> order;
  if (doc_.Serie.Sort(&order)) undo_->PushSort(before, std::move(order));
  RellenarLista(true);
}

void SeriesWindow::Recalculate() {
  if (MessageById(15200, {}, kFlagsYesNoQuestion) != kIdYes) return;
  const SeriesMark before = undo_->Mark();
  std::vector<ReplacedSeccion> replaced;
  if (doc_.Serie.Recalculate(&replaced)) undo_->PushReplaced(3006, before, std::move(replaced));
  RellenarLista(true);
}

}  // namespace zq
