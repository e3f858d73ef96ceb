// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/material_page.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "files/materials_library.h"
#include "gui/app_state.h"
#include "gui/qt_text.h"
#include "model/page_values.h"
#include "pages/edit_text.h"
#include "pages/pictures.h"
#include "pages/serie_materiales_dlg.h"
#include "pages/templates.h"
#include "pages/unit_labels.h"
#include "platform/file_names.h"

namespace zq {

MaterialPage::MaterialPage(TMaterial& working, UnitSystem units, QWidget* parent)
    : PropertyPage(MaterialTemplate(), parent), working_(working), units_(units),
      table_(MaterialEditsIn(units)) {}

void MaterialPage::SetupWindow() {
  RelabelUnits(this, units_);
  auto* combo = Control<QComboBox>(5103);
  for (int t = 0; t < kMaterialTypeCount; ++t) combo->addItem(FromCp1252(MaterialTypeName(t)));
  ShowMaterial();
  connect(combo, &QComboBox::currentIndexChanged, this, &MaterialPage::TypeChanged);
  connect(Control<QPushButton>(108), &QPushButton::clicked, this, &MaterialPage::PickFromLibrary);
}

void MaterialPage::ShowPicture(bool show) {
  if (working_.Tipo < 0 || working_.Tipo >= kMaterialTypeCount) return;
  auto* picture = Control<QLabel>(kMaterialPictureFirstId + working_.Tipo);
  if (show && picture->pixmap().isNull())
    picture->setPixmap(MaterialPicture(working_.Tipo, devicePixelRatioF()));
  picture->setVisible(show);
}

void MaterialPage::ShowMaterial() {
  for (int t = 0; t < kMaterialTypeCount; ++t) Control<QLabel>(kMaterialPictureFirstId + t)->hide();
  ShowPicture(true);
  auto* combo = Control<QComboBox>(5103);
  {
    // Selecting the entry here is not a choice of the user.
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(working_.Tipo >= 0 && working_.Tipo < kMaterialTypeCount ? working_.Tipo : -1);
  }
  SetEditText(Control<QLineEdit>(5102), FromCp1252(working_.NombreText()));
  for (const MaterialEdit& v : table_) {
    edits_.Show(Control<QLineEdit>(v.id), working_.*v.field, v.show);
  }
  // The page takes the keyboard focus, as a dialog does: on its first edit.
  if (QWidget* first = FirstFocus()) first->setFocus();
}

void MaterialPage::TypeChanged() {
  const int index = Control<QComboBox>(5103)->currentIndex();
  if (index < 0) return;
  ShowPicture(false);
  working_.Tipo = index;
  ShowPicture(true);
}

void MaterialPage::PickFromLibrary() {
  FileDialogRecord& record = SharedAppData().MaterialsFileData;
  record.FileName.clear();
  if (!RunOpenFileDialog(this, record)) return;
  const std::string fileName = record.FileName;
  RecordList<TMaterial> library;
  FileReport report;
  const bool read = ReadMaterialsLibrary(fileName, library, report);
  PresentFileReport(report);
  if (!read) return;
  const std::string title = CutExtension(FileTitle(fileName));
  int selected = 0;
  SeriesMaterialsDialog dialog(this, selected, title, library, units_);
  if (!dialog.Run()) return;
  working_ = library.At(static_cast<size_t>(selected));
  ShowMaterial();
}

void MaterialPage::CleanupWindow() {
  working_.SetNombre(ToCp1252(Control<QLineEdit>(5102)->text()));
  // With no entry selected (an unknown code) the type stays as it was.
  const int index = Control<QComboBox>(5103)->currentIndex();
  if (index >= 0) working_.Tipo = index;
  // What the user did not change stays exactly as stored, not as shown, and
  // G (which has no edit) follows only a change of E or Poisson: a library's
  // own G stays.
  bool elasticChanged = false;
  for (const MaterialEdit& v : table_) {
    const QLineEdit* edit = Control<QLineEdit>(v.id);
    working_.*v.field = edits_.Read(edit, v.read);
    if ((v.field == &TMaterial::E || v.field == &TMaterial::Poisson) && edits_.Changed(edit))
      elasticChanged = true;
  }
  if (elasticChanged) working_.G = DerivedShearModulus(working_.E, working_.Poisson, working_.G);
}

}  // namespace zq
