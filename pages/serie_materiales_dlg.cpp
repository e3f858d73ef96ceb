// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/serie_materiales_dlg.h"

#include <QComboBox>
#include <QLabel>

#include "gui/qt_text.h"
#include "model/page_values.h"
#include "pages/templates.h"
#include "pages/unit_labels.h"
#include "platform/c_numbers.h"
#include "platform/messages.h"

namespace zq {

SeriesMaterialsDialog::SeriesMaterialsDialog(QWidget* parent, int& selected, std::string title,
                                         const RecordList<TMaterial>& list, UnitSystem units)
    : TemplateDialog(parent, SerieMaterialesTemplate()), selected_(selected), title_(std::move(title)),
      list_(list), units_(units) {}

void SeriesMaterialsDialog::SetupWindow() {
  RelabelUnits(this, units_);
  setWindowTitle(FromUtf8(FormatMessageText(15180, title_)));
  ShowSelectedMaterial();
  auto* combo = Control<QComboBox>(5100);
  for (const TMaterial& m : list_) combo->addItem(FromCp1252(LibraryEntryText(m)));
  combo->setCurrentIndex(selected_ >= 0 && static_cast<size_t>(selected_) < list_.Count() ? selected_ : -1);
  connect(combo, &QComboBox::currentIndexChanged, this, &SeriesMaterialsDialog::SelectionChanged);
}

void SeriesMaterialsDialog::SelectionChanged() {
  selected_ = Control<QComboBox>(5100)->currentIndex();
  ShowSelectedMaterial();
}

void SeriesMaterialsDialog::ShowSelectedMaterial() {
  // A position beyond the list (an empty library) reads as the empty material.
  const TMaterial& m = list_.At(selected_ < 0 ? list_.Count() : static_cast<size_t>(selected_));
  for (const MaterialValue& v : LibraryValuesIn(units_)) {
    Control<QLabel>(v.id)->setText(QString::fromStdString(FormatFixed(m.*v.field * v.show, v.decimals)));
  }
}

}  // namespace zq
