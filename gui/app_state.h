// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "gui/file_dialog_record.h"
#include "platform/settings.h"

// The application-wide data every window reaches: the settings, the two
// shared file-dialog records and the count of print jobs in progress.
namespace zq {

struct AppData {
  Settings settings = DefaultSettings();
  FileDialogRecord SeriesFileData;     // every series file dialog
  FileDialogRecord MaterialsFileData;  // the materials-library dialog
  int PrintJobCount = 0;
};

// The one instance for the run.
AppData& SharedAppData();

}  // namespace zq
