// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/seccion_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <algorithm>

#include "gui/qt_text.h"
#include "model/seccion.h"
#include "pages/pictures.h"
#include "pages/templates.h"

namespace zq {

SeriesSectionPage::SeriesSectionPage(std::string serieName, int32_t& tipo, bool& calculoAutomatico, QWidget* parent)
    : PropertyPage(SeccionTemplate(), parent), serieName_(std::move(serieName)), tipo_(tipo),
      calculoAutomatico_(calculoAutomatico) {}

void SeriesSectionPage::SetupWindow() {
  Control<QLabel>(5001)->setText(FromCp1252(serieName_));
  auto* check = Control<QCheckBox>(5050);
  check->setChecked(calculoAutomatico_);
  // This platform's check mark takes more room than the one the layout was
  // made for: let the text run on towards the page's edge rather than clip.
  if (check->sizeHint().width() > check->width())
    check->resize(std::min(check->sizeHint().width(), std::max(width(), minimumWidth()) - check->x()),
                  check->height());
  for (int t = 0; t < kShapeTypeCount; ++t) Control<QLabel>(kShapePictureFirstId + t)->hide();
  ShowPicture(true);
  auto* combo = Control<QComboBox>(5004);
  for (int t = 0; t < kShapeTypeCount; ++t) combo->addItem(FromCp1252(ShapeTypeName(t)));
  // A code the system does not know selects no entry.
  combo->setCurrentIndex(tipo_ >= 0 && tipo_ < kShapeTypeCount ? tipo_ : -1);
  connect(combo, &QComboBox::currentIndexChanged, this, &SeriesSectionPage::TypeChanged);
}

void SeriesSectionPage::ShowPicture(bool show) {
  if (tipo_ < 0 || tipo_ >= kShapeTypeCount) return;
  auto* picture = Control<QLabel>(kShapePictureFirstId + tipo_);
  if (show && picture->pixmap().isNull()) picture->setPixmap(ShapePicture(tipo_, devicePixelRatioF()));
  picture->setVisible(show);
}

void SeriesSectionPage::TypeChanged() {
  const int index = Control<QComboBox>(5004)->currentIndex();
  if (index < 0) return;
  ShowPicture(false);
  tipo_ = index;
  ShowPicture(true);
}

void SeriesSectionPage::CleanupWindow() {
  calculoAutomatico_ = Control<QCheckBox>(5050)->isChecked();
  // With no entry selected (an unknown code) the type stays as it was.
  const int index = Control<QComboBox>(5004)->currentIndex();
  if (index >= 0) tipo_ = index;
}

}  // namespace zq
