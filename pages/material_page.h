// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "gui/property_sheet.h"
#include "model/material.h"
#include "model/page_values.h"
#include "model/unit_system.h"
#include "pages/exact_edits.h"

// The "Material" page of the series properties sheet: the series material on
// a working copy owned by the caller, with its type picture, and a button
// that takes a material from a materials library. An edit the user did not
// change gives back its value exactly; G is derived from E and Poisson when
// the user changed one of them.
namespace zq {

class MaterialPage : public PropertyPage {
  Q_OBJECT
 public:
  // units: those its edits, labels and library dialog show.
  MaterialPage(TMaterial& working, UnitSystem units, QWidget* parent = nullptr);

  // Puts the working material into the controls.
  void ShowMaterial();

 protected:
  void SetupWindow() override;
  void CleanupWindow() override;

 private:
  void TypeChanged();
  void PickFromLibrary();
  void ShowPicture(bool show);

  TMaterial& working_;
  const UnitSystem units_;                   // the units of its edits and labels
  const std::array<MaterialEdit, 8> table_;  // its number edits in units_
  ExactEdits edits_;                         // the number edits
};

}  // namespace zq
