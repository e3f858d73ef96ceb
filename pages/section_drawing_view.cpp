// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/section_drawing_view.h"

#include <QPainter>

#include "report_qt/section_picture.h"

namespace zq {

SectionDrawingView::SectionDrawingView(UnitSystem units, QWidget* parent) : QWidget(parent), units_(units) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SectionDrawingView::SetSection(const TSeccion& s) {
  section_ = s;
  update();
}

void SectionDrawingView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawn_ = PaintSectionPicture(painter, section_, QRectF(rect()), units_);
}

}  // namespace zq
