// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/file_dialog_record.h"

#include <QFileDialog>
#include <QFileInfo>

#include "gui/qt_text.h"

namespace zq {

QStringList FileDialogRecord::QtFilters() const {
  const QStringList parts = FromCp1252(Filter).split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty()) break;
    QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
    for (QString& p : patterns) {
      p = p.trimmed();
      if (p == QLatin1String("*.*")) p = QStringLiteral("*");
    }
    // Qt reads the patterns from the last parentheses and, with the details
    // hidden, shows the description before them unchanged.
    filters << parts[i] + QStringLiteral(" (") + patterns.join(' ') + QLatin1Char(')');
  }
  return filters;
}

namespace {

bool RunFileDialog(QWidget* owner, FileDialogRecord& record, const QString& title, bool save) {
  const QString directory = record.InitialDir ? FileNameToQt(*record.InitialDir) : QString();
  QFileDialog dialog(owner, title, directory);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  if (save) {
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!(record.Flags & kOfnOverwritePrompt)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  } else {
    dialog.setFileMode((record.Flags & kOfnFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  }
  const QStringList filters = record.QtFilters();
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    if (record.FilterIndex >= 0 && record.FilterIndex < filters.size())
      dialog.selectNameFilter(filters[record.FilterIndex]);
  }
  if (!record.DefaultExt.empty()) dialog.setDefaultSuffix(FromCp1252(record.DefaultExt));
  if (!record.FileName.empty()) dialog.selectFile(FileNameToQt(record.FileName));
  if (dialog.exec() != QDialog::Accepted) return false;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return false;
  record.FileName = FileNameFromQt(chosen.front());
  record.FilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
  if (record.FilterIndex < 0) record.FilterIndex = 0;
  return true;
}

}  // namespace

bool RunOpenFileDialog(QWidget* owner, FileDialogRecord& record, const QString& title) {
  return RunFileDialog(owner, record, title, false);
}

bool RunSaveFileDialog(QWidget* owner, FileDialogRecord& record, const QString& title) {
  return RunFileDialog(owner, record, title, true);
}

}  // namespace zq
