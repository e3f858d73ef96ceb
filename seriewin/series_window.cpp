#include "seriewin/series_window.h"

#include <QCloseEvent>
#include <QItemSelectionModel>

#include "files/series_files.h"
#include "gui/app_state.h"
#include "gui/qt_text.h"
#include "gui/series_hooks.h"
#include "platform/messages.h"
#include "platform/wait_cursor.h"
#include "gui/icons.h"
#include "seriewin/series_list_model.h"
#include "seriewin/series_list_view.h"

namespace zq {

SeriesWindow::SeriesWindow(SeriesDocument doc, QWidget* parent)
    : QMdiSubWindow(parent), doc_(std::move(doc)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(SeriesWindowIcon());
  list_ = new SeriesListView(this);
  model_ = new SeriesListModel(doc_.Serie, this);
  list_->setModel(model_);
  setWidget(list_);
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
  SaveSeries(doc_);
  emit SeriesChanged();
}

void SeriesWindow::SaveAs() {
  FileDialogRecord& record = SharedAppData().SeriesFileData;
  record.FileName = ProposedSaveName(doc_);
  if (!RunSaveFileDialog(this, record)) return;
  // The title and the sections take the new name even when the save fails.
  SaveSeriesAs(doc_, record.FileName);
  UpdateTitle();
  RellenarLista(true);
}

void SeriesWindow::Import() {
  FileDialogRecord& record = SharedAppData().SeriesFileData;
  record.FileName.clear();
  if (!RunOpenFileDialog(this, record)) return;
  if (ImportSeries(doc_, record.FileName) == ReadOutcome::kOk) RellenarLista(true);
}

void SeriesWindow::Properties() {
  const auto& hook = SeriesWindowHooks().Properties;
  if (hook && hook(this, doc_.Serie, doc_.SeriesName())) emit SeriesChanged();
}

void SeriesWindow::Add() {
  const auto& hook = SeriesWindowHooks().EditSection;
  if (!hook || !hook(this, doc_.Serie, doc_.SeriesName(), false, false, 0)) return;
  doc_.Serie.Seleccion = static_cast<int32_t>(doc_.Serie.Secciones.Count()) - 1;
  RellenarLista(false);
}

void SeriesWindow::Copy() {
  const auto& hook = SeriesWindowHooks().EditSection;
  if (!hook || !doc_.Serie.HasSelection()) return;
  if (!hook(this, doc_.Serie, doc_.SeriesName(), true, false, static_cast<size_t>(doc_.Serie.Seleccion)))
    return;
  doc_.Serie.Seleccion = static_cast<int32_t>(doc_.Serie.Secciones.Count()) - 1;
  RellenarLista(false);
}

void SeriesWindow::Edit() {
  const auto& hook = SeriesWindowHooks().EditSection;
  if (!hook || !doc_.Serie.HasSelection()) return;
  if (hook(this, doc_.Serie, doc_.SeriesName(), true, true, static_cast<size_t>(doc_.Serie.Seleccion)))
    RellenarLista(true);
}

void SeriesWindow::Remove() {
  doc_.Serie.RemoveSelected();
  RellenarLista(true);
}

void SeriesWindow::Sort() {
  doc_.Serie.Sort();
  RellenarLista(true);
}

void SeriesWindow::Recalculate() {
  if (MessageById(15200, {}, kFlagsYesNoQuestion) != kIdYes) return;
  RecalculateSeries(doc_);
  RellenarLista(true);
}

}  // namespace zq
