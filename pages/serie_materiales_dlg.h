// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "gui/template_dialog.h"
#include "model/material.h"
#include "model/record_list.h"
#include "model/unit_system.h"

// The modal pick of one material from a materials library: a list of the
// library's materials by type and name, and the selected one's constants,
// read-only with fixed decimals.
namespace zq {

class SeriesMaterialsDialog : public TemplateDialog {
  Q_OBJECT
 public:
  // selected is read at opening and follows every selection; title is the
  // library's file title without its extension (UTF-8); units those its
  // values and labels show.
  SeriesMaterialsDialog(QWidget* parent, int& selected, std::string title, const RecordList<TMaterial>& list,
                      UnitSystem units);

 protected:
  void SetupWindow() override;

 private:
  void SelectionChanged();
  void ShowSelectedMaterial();

  int& selected_;
  std::string title_;
  const RecordList<TMaterial>& list_;
  const UnitSystem units_;  // the units of its values and labels
};

}  // namespace zq
