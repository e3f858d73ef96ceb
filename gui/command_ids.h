// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zq {

// The program's commands. A command's number is its action's objectName and
// the id of its hint in the string table, so the values never change.
enum class CommandId : int {
  kNew = 1001,
  kOpen = 1002,
  kClose = 1003,
  kSave = 1004,
  kSaveAs = 1005,
  kImport = 1006,
  kPageSetup = 1201,
  kPrintPreview = 1202,
  kPrint = 1300,
  kPrintSheets = 1301,
  kProperties = 1901,
  kStandardToolbar = 2101,
  kChooseColumns = 2704,
  kOptions = 2705,
  kAddSection = 3001,
  kAddFromCatalogue = 3010,
  kRemoveSection = 3002,
  kEditSection = 3003,
  kCopySection = 3004,
  kSortSections = 3005,
  kRecalculate = 3006,
  kUndo = 3007,
  kRedo = 3008,
  kCopyTable = 3009,
  kHelpContents = 9101,
  kReadMe = 9103,
  kAbout = 9105,
  kWebProduct = 9201,
  kWebMaker = 9203,
  kExit = 24310,
  kCascade = 24361,
  kTileSideBySide = 24362,
  kTileOneAboveAnother = 24363,
  kArrangeIcons = 24364,
  kCloseAll = 24365,
};

// The command's number (objectName, hint string id).
constexpr int Number(CommandId id) { return static_cast<int>(id); }

}  // namespace zq
