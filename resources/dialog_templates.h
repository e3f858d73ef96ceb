// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#pragma once
#include <vector>

// Dialogs and property pages as tables of controls, positioned and sized in
// dialog units (a quarter of the dialog font's average character width
// across, an eighth of its height down). The GUI builds widgets from them
// and names each control by its id.
namespace zq {

enum class ControlKind {
  kStatic,       // text label (left aligned)
  kStaticRight,  // text label, right aligned
  kStaticCenter, // text label, centred
  kEdit,         // single-line edit
  kButton,       // push button
  kDefButton,    // the default push button (Enter presses it)
  kCheckBox,
  kRadioButton,
  kComboBox,     // drop-down list
  kListBox,
  kGroupBox,
  kPicture,      // a picture (shape, material sphere, icon) drawn by the GUI
  kFrame,        // an etched line or frame
};

struct ControlTemplate {
  int id;            // control id (-1 for controls nobody refers to)
  ControlKind kind;
  const char* text;  // Windows-1252, "&" marks the mnemonic
  int x, y, cx, cy;  // dialog units
  bool disabled = false;
};

struct DialogTemplate {
  const char* name;     // resource name in capitals, e.g. "SECCIONGENERAL"
  const char* caption;  // Windows-1252; empty for a property page (its tab text)
  int cx, cy;           // size in dialog units
  std::vector<ControlTemplate> controls;  // in tab order (the order on screen)
};

}  // namespace zq
// clang-format on
