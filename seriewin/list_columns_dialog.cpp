// SPDX-License-Identifier: GPL-3.0-or-later
#include "seriewin/list_columns_dialog.h"

#include <QListWidget>
#include <algorithm>
#include <string>

#include "design/extra_columns.h"
#include "gui/qt_text.h"
#include "resources/string_table.h"

namespace zq {

// The label over the list, the list, the buttons at the bottom right.
const DialogTemplate& ListColumnsTemplate() {
  using K = ControlKind;
  static const std::string caption = StringById(kColumnsCaptionId);
  static const std::string label = StringById(kColumnsLabelId);
  static const DialogTemplate t{"COLUMNAS",
                                caption.c_str(),
                                200,
                                214,
                                {
                                    {-1, K::kStatic, label.c_str(), 7, 7, 186, 8},
                                    {kColumnsListId, K::kListBox, "", 7, 18, 186, 170},
                                    {1, K::kDefButton, "Aceptar", 89, 193, 50, 14},
                                    {2, K::kButton, "Cancelar", 143, 193, 50, 14},
                                }};
  return t;
}

ListColumnsDialog::ListColumnsDialog(QWidget* parent, const std::vector<int>& chosen, UnitSystem units)
    : TemplateDialog(parent, ListColumnsTemplate()) {
  QListWidget* list = List();
  if (!list) return;
  for (int c = 0; c < kExtraColumnCount; ++c) {
    auto* item = new QListWidgetItem(FromCp1252(ExtraColumnHeader(c, units)), list);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    const bool on = std::find(chosen.begin(), chosen.end(), c) != chosen.end();
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }
  list->setCurrentRow(0);
}

QListWidget* ListColumnsDialog::List() const { return Control<QListWidget>(kColumnsListId); }

std::vector<int> ListColumnsDialog::Chosen() const {
  std::vector<int> columns;
  if (const QListWidget* list = List())
    for (int c = 0; c < list->count() && c < kExtraColumnCount; ++c)
      if (list->item(c)->checkState() == Qt::Checked) columns.push_back(c);
  return columns;
}

bool RunListColumnsDialog(QWidget* parent, std::vector<int>& chosen, UnitSystem units) {
  ListColumnsDialog dialog(parent, chosen, units);
  if (!dialog.Run()) return false;
  chosen = dialog.Chosen();
  return true;
}

}  // namespace zq
