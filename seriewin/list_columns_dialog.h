// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "gui/template_dialog.h"
#include "model/unit_system.h"

class QListWidget;

// "Columnas": the columns the series list shows after its own, each offered
// with its name and unit in a list of check boxes, all of them in the order
// the list shows them.
namespace zq {

inline constexpr int kColumnsListId = 5500;  // the offered columns, checkable

const DialogTemplate& ListColumnsTemplate();

class ListColumnsDialog : public TemplateDialog {
  Q_OBJECT
 public:
  // chosen: indices into ExtraColumns, checked when the dialog opens.
  ListColumnsDialog(QWidget* parent, const std::vector<int>& chosen, UnitSystem units);

  QListWidget* List() const;
  // The columns checked now, in the offered order.
  std::vector<int> Chosen() const;
};

// Runs the dialog on chosen; true (and chosen replaced) on Aceptar.
bool RunListColumnsDialog(QWidget* parent, std::vector<int>& chosen, UnitSystem units);

}  // namespace zq
