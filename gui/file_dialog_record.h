// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

class QWidget;

// A file dialog's shared record and the dialogs that run on it: every series
// file dialog of the program shares one record, so the last chosen name, the
// chosen filter and the settings it refers to carry from one dialog to the
// next.
namespace zq {

enum FileDialogFlags : unsigned {
  kOfnOverwritePrompt = 0x00000002,
  kOfnHideReadOnly = 0x00000004,
  kOfnFileMustExist = 0x00001000,
  kOfnLongNames = 0x00200000,
};

// Flags, filter, default extension, initial directory and file-name buffer.
class FileDialogRecord {
 public:
  unsigned Flags = 0;
  // "description|pattern|description|pattern|" in Windows-1252, as the
  // string table holds it.
  std::string Filter;
  std::string DefaultExt;  // without the dot; empty for none
  // Refers to the live setting, so a directory changed in the options
  // applies to the next dialog; null for the current directory.
  const std::string* InitialDir = nullptr;
  // The file-name buffer: the proposed name before a dialog, the chosen full
  // name after it (file-system bytes, any length).
  std::string FileName;
  int FilterIndex = 0;  // the filter last chosen, from 0

  // The filter as Qt name filters: each description shown as written, its
  // patterns given to Qt ("*.*" meaning every file).
  QStringList QtFilters() const;
};

// The open-file dialog; true when the user chose a file, now in FileName.
bool RunOpenFileDialog(QWidget* owner, FileDialogRecord& record, const QString& title = {});
// The save-file dialog; true when the user chose a name, now in FileName.
bool RunSaveFileDialog(QWidget* owner, FileDialogRecord& record, const QString& title = {});

}  // namespace zq
