// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/file_dialog_record.h"

#include <gtest/gtest.h>

#include <QFileDialog>

#include "platform/messages.h"
#include "resources/string_table.h"
#include "tests/gui/gui_test_support.h"
#include "tests/support/temp_dir.h"

namespace zq {
namespace {

FileDialogRecord SeriesRecord(const std::string* dir) {
  FileDialogRecord r;
  r.Flags = kOfnOverwritePrompt | kOfnHideReadOnly | kOfnFileMustExist | kOfnLongNames;
  r.Filter = StringById(11007);
  r.DefaultExt = StringById(11008);
  r.InitialDir = dir;
  return r;
}

TEST(FileDialogRecord, FilterPairsBecomeQtFiltersWithEveryFileForStarDotStar) {
  const std::string dir = "/";
  EXPECT_EQ(SeriesRecord(&dir).QtFilters(),
            (QStringList{QStringLiteral("Secciones Zenquil (*.zql) (*.zql)"),
                         QStringLiteral("Perfiles PRF (*.prf) (*.prf)"),
                         QStringLiteral("Archivos de texto (*.txt) (*.txt)"),
                         QStringLiteral("Hojas de c\u00E1lculo (*.csv) (*.csv)"),
                         QStringLiteral("Todos los archivos (*.*) (*)")}));
}

TEST(FileDialogRecord, SaveDialogStartsInTheLiveDirectoryAndAddsTheDefaultExtension) {
  test::TempDir temp;
  std::string dir = temp.Path() + "/antes/";
  FileDialogRecord record = SeriesRecord(&dir);
  // The record refers to the setting: a later change applies to the next dialog.
  dir = temp.Path() + "/";
  record.FileName = "IPE.zql";
  QString startDir;
  test::ModalCloser closer(kIdOk, [&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    startDir = dialog->directory().absolutePath();
    test::TypeFileName(dialog, QStringLiteral("HEB"));
  });
  ASSERT_TRUE(RunSaveFileDialog(nullptr, record));
  EXPECT_EQ(startDir.toStdString() + "/", dir);
  EXPECT_EQ(record.FileName, temp.Path() + "/HEB.zql");
}

TEST(FileDialogRecord, CancelledOpenKeepsTheBuffer) {
  test::TempDir temp;
  const std::string dir = temp.Path() + "/";
  FileDialogRecord record = SeriesRecord(&dir);
  record.FileName = "";
  test::ModalCloser closer(kIdCancel);
  EXPECT_FALSE(RunOpenFileDialog(nullptr, record));
  EXPECT_EQ(record.FileName, "");
}

}  // namespace
}  // namespace zq
