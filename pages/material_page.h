// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "gui/property_sheet.h"
#include "model/material.h"
#include "model/unit_system.h"
#include "pages/exact_edits.h"

// The "Material" page of the series properties sheet: the series material on
// a working copy owned by the caller, with its type picture, and a button
// that takes a material from a materials library. An edit the user did not
// change gives back its value exactly; G is derived from E and Poisson when
// the user changed one of them.
namespace zq {

class TMaterialPage : public PropertyPage {
  Q_OBJECT
 public:
  explicit TMaterialPage(TMaterial& working, QWidget* parent = nullptr);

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
  const UnitSystem units_ = CurrentUnitSystem();  // the units of its edits and labels
  ExactEdits edits_;                              // the number edits
};

}  // namespace zq
