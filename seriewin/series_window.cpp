// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#include "seriewin/series_window.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMimeData>

#include "files/series_files.h"
#include "gui/app_state.h"
#include "gui/qt_text.h"
#include "gui/series_services.h"
#include "platform/messages.h"
#include "platform/wait_cursor.h"
#include "report/table_text.h"
#include "gui/icons.h"
#include "seriewin/series_list_model.h"
#include "seriewin/series_list_view.h"
#include "seriewin/series_undo.h"

namespace zq {
UnitSystem SeriesWindow::ShownUnits() const { return services_ ? services_->Units() : UnitSystem::kClassic; }

SeriesWindow::SeriesWindow(SeriesDocument doc, SeriesServices* services, QWidget* parent)
    : QMdiSubWindow(parent), doc_(std::move(doc)), services_(services) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(SeriesWindowIcon());
  list_ = new SeriesListView(this);
  model_ = new SeriesListModel(doc_.Serie, ShownUnits(), this);
  list_->setModel(model_);
  setWidget(list_);
  undo_ = new SeriesUndo(doc_.Serie, this);
  // An undo or redo may bring back records stamped before a Save As.
  connect(undo_, &SeriesUndo::Restored, this, [this] {
    doc_.Serie.StampSeriesName(doc_.SeriesName());
    FillList(true);
  });
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected) {
            if (!selected.isEmpty()) doc_.Serie.Seleccion = selected.indexes().front().row();
          });
  connect(list_, &SeriesListView::DoubleClicked, this, [this] {
    if (doc_.Serie.Secciones.Count() > 0) Edit();
  });
  RegisterCommands();
  UpdateTitle();
  doc_.Serie.StampSeriesName(doc_.SeriesName());
  FillList(true);
}

SeriesWindow::~SeriesWindow() = default;

void SeriesWindow::RegisterCommands() {
  const auto hasSections = [this](CommandState& s) { s.enabled = doc_.Serie.Secciones.Count() > 0; };
  OnCommand(CommandId::kSave, [this] { Save(); });
  OnCommand(CommandId::kSaveAs, [this] { SaveAs(); });
  OnCommand(CommandId::kImport, [this] { Import(); });
  // Without services the sheets and printing are greyed and do nothing.
  const auto served = [this](CommandState& s) { s.enabled = services_ != nullptr; };
  const auto printable = [this](CommandState& s) { s.enabled = services_ && services_->PrintEnabled(doc_); };
  OnCommand(CommandId::kPageSetup, [this] {
    if (services_) services_->PageSetup(this);
  }, [this](CommandState& s) { s.enabled = services_ && services_->PageSetupEnabled(); });
  OnCommand(CommandId::kPrintPreview, [this] {
    if (services_) services_->PrintPreview(this, doc_);
  }, printable);
  OnCommand(CommandId::kPrint, [this] {
    if (services_) services_->Print(this, doc_);
  }, printable);
  OnCommand(CommandId::kPrintSheets, [this] {
    if (services_) services_->PrintSheets(this, doc_);
  }, printable);
  OnCommand(CommandId::kProperties, [this] { Properties(); }, served);
  OnCommand(CommandId::kAddSection, [this] { Add(); }, served);
  OnCommand(CommandId::kAddFromCatalogue, [this] { AddFromCatalogue(); }, served);
  OnCommand(CommandId::kRemoveSection, [this] { Remove(); }, hasSections);
  const auto editable = [this, hasSections](CommandState& s) {
    hasSections(s);
    s.enabled = s.enabled && services_;
  };
  OnCommand(CommandId::kCopySection, [this] { Copy(); }, editable);
  OnCommand(CommandId::kEditSection, [this] { Edit(); }, editable);
  OnCommand(CommandId::kSortSections, [this] { Sort(); }, hasSections);
  OnCommand(CommandId::kRecalculate, [this] { Recalculate(); }, hasSections);
  OnCommand(CommandId::kCopyTable, [this] { CopyTable(); }, hasSections);
  undo_->AnswerCommands(*this);
}

void SeriesWindow::UpdateTitle() {
  // "[*]" is Qt's modified marker; doubled it shows as written.
  QString title = FileNameToQt(doc_.Caption);
  title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  setWindowTitle(title);
}

void SeriesWindow::FillList(bool full) {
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
  switch (MessageById(MessageId::kSaveChanges, doc_.Caption, kFlagsSaveQuestion)) {
    case kIdCancel: return false;
    case kIdYes:
      // A save that did not happen (cancelled or failed) keeps the window;
      // one whose format left part of the series out, as the user agreed
      // when asked, lets it close.
      return Save();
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

bool SeriesWindow::Save() {
  if (doc_.Serie.SinTitulo) return SaveAs();
  const WriteOutcome outcome = SaveSeries(doc_, ShownUnits(), DesktopFileQuestions(services_, this, doc_),
                                              CsvDialectOfLocale(QLocale().name().toStdString()));
  if (outcome == WriteOutcome::kCancelled) return false;
  if (outcome == WriteOutcome::kOk) undo_->MarkSaved();
  emit SeriesChanged();
  return outcome == WriteOutcome::kOk;
}

bool SeriesWindow::SaveAs() {
  FileDialogRecord& record = SharedAppData().SeriesFileData;
  record.FileName = ProposedSaveName(doc_);
  if (!RunSaveFileDialog(this, record)) return false;
  // The title and the sections take the new name even when the save fails
  // (not when the question about what the format loses was answered No).
  // A table in the dialect the user's spreadsheet reads.
  const WriteOutcome outcome =
      SaveSeriesAs(doc_, record.FileName, ShownUnits(), DesktopFileQuestions(services_, this, doc_),
                   CsvDialectOfLocale(QLocale().name().toStdString()));
  if (outcome == WriteOutcome::kCancelled) return false;
  const bool saved = outcome == WriteOutcome::kOk;
  UpdateTitle();
  if (saved) undo_->MarkSaved();
  FillList(true);
  return saved;
}

void SeriesWindow::Import() {
  FileDialogRecord& record = SharedAppData().SeriesFileData;
  record.FileName.clear();
  if (!RunOpenFileDialog(this, record)) return;
  const SeriesMark before = undo_->Mark(true);
  if (ImportSeries(doc_, record.FileName) != ReadOutcome::kOk) return;
  UpdateTitle();  // an MTP table gives the window its title
  undo_->PushChange(CommandId::kImport, before);
  FillList(true);
}

void SeriesWindow::Properties() {
  const SeriesMark before = undo_->Mark();
  if (!services_ || !services_->Properties(this, doc_.Serie, doc_.SeriesName())) return;
  undo_->PushChange(CommandId::kProperties, before);
  emit SeriesChanged();
}

void SeriesWindow::Add() {
  const SeriesMark before = undo_->Mark();
  if (!services_ || !services_->AddSection(this, doc_.Serie, doc_.SeriesName())) return;
  doc_.Serie.Seleccion = static_cast<int32_t>(doc_.Serie.Secciones.Count()) - 1;
  undo_->PushChange(CommandId::kAddSection, before);
  FillList(false);
}

void SeriesWindow::AddFromCatalogue() {
  const SeriesMark before = undo_->Mark();
  if (!services_ || !services_->AddFromCatalogue(this, doc_.Serie, doc_.SeriesName())) return;
  // Several sections at once: one step, the last one selected.
  doc_.Serie.Seleccion = static_cast<int32_t>(doc_.Serie.Secciones.Count()) - 1;
  undo_->PushChange(CommandId::kAddFromCatalogue, before);
  FillList(true);
}

void SeriesWindow::Copy() {
  const SeriesMark before = undo_->Mark();
  if (!services_ || !services_->CopySection(this, doc_.Serie, doc_.SeriesName())) return;
  doc_.Serie.Seleccion = static_cast<int32_t>(doc_.Serie.Secciones.Count()) - 1;
  undo_->PushChange(CommandId::kCopySection, before);
  FillList(false);
}

void SeriesWindow::Edit() {
  const SeriesMark before = undo_->Mark();
  if (!services_ || !services_->EditSection(this, doc_.Serie, doc_.SeriesName())) return;
  undo_->PushChange(CommandId::kEditSection, before);
  FillList(true);
}

void SeriesWindow::Remove() {
  const SeriesMark before = undo_->Mark();
  doc_.Serie.RemoveSelected();
  undo_->PushRemove(before);
  FillList(true);
}

void SeriesWindow::Sort() {
  const SeriesMark before = undo_->Mark();
  std::vector<uint32_t> order;
  if (doc_.Serie.Sort(&order)) undo_->PushSort(before, std::move(order));
  FillList(true);
}

void SeriesWindow::Recalculate() {
  if (MessageById(MessageId::kRecalculateAll, {}, kFlagsYesNoQuestion) != kIdYes) return;
  const SeriesMark before = undo_->Mark();
  std::vector<ReplacedSection> replaced;
  if (RecalculateSeries(doc_, &replaced)) undo_->PushReplaced(CommandId::kRecalculate, before, std::move(replaced));
  FillList(true);
}

void SeriesWindow::CopyTable() {
  // The user's decimal separator, unlike everywhere else: the table is for a
  // spreadsheet in that locale, which reads "0,41" as a number and "0.41" as text.
  const CopiedTable table =
      FormatCopiedTable(doc_.Serie, ShownUnits(), QLocale::system().decimalPoint().toStdString());
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(table.text));
  data->setHtml(QString::fromStdString(table.html));
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace zq
// clang-format on
