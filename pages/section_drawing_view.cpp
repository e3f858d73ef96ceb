// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/section_drawing_view.h"

#include <QPainter>

#include "gui/qt_text.h"
#include "report_qt/section_picture.h"

namespace zq {

QString DrawingDescription(int32_t tipo) {
  // "Sección I" as it is; "Cajón" becomes "Sección cajón".
  const QString prefix = StringText(15005).section(' ', 0, 0) + ' ';
  QString type = FromCp1252(ShapeTypeName(tipo));
  if (type.isEmpty()) return {};  // an unknown type
  if (type.startsWith(prefix))
    type = type.mid(prefix.size());
  else
    type[0] = type[0].toLower();
  return StringText(15573).replace(QStringLiteral("%s"), type);
}

SectionDrawingView::SectionDrawingView(UnitSystem units, QWidget* parent, DecimalMark mark)
    : QWidget(parent), units_(units), mark_(mark) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAccessibleName(StringText(15572));
  setAccessibleDescription(DrawingDescription(section_.Tipo));
}

void SectionDrawingView::SetSection(const TSeccion& s) {
  section_ = s;
  setAccessibleDescription(DrawingDescription(section_.Tipo));
  update();
}

void SectionDrawingView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawn_ = PaintSectionPicture(painter, section_, QRectF(rect()), units_, mark_);
}

}  // namespace zq
