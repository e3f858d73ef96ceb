// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/seccion_propiedades_page.h"

#include <QLabel>
#include <QVBoxLayout>

#include "model/section_properties.h"
#include "pages/section_drawing_view.h"
#include "pages/templates.h"
#include "pages/unit_labels.h"
#include "report/c_printf.h"

namespace zq {

TSeccionPropiedadesPage::TSeccionPropiedadesPage(const TSeccion& working, QWidget* parent)
    : PropertyPage(SeccionPropiedadesTemplate(), parent), working_(working) {}

void TSeccionPropiedadesPage::SetupWindow() {
  RelabelUnits(this, units_);
  // The drawing fills the picture control of the template.
  auto* frame = Control<QLabel>(kPropiedadesDrawingId);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* view = new SectionDrawingView(frame);
  view->setObjectName(QStringLiteral("SectionDrawing"));
  layout->addWidget(view);
  Refresh();
}

void TSeccionPropiedadesPage::showEvent(QShowEvent* event) {
  PropertyPage::showEvent(event);
  Refresh();
}

void TSeccionPropiedadesPage::Refresh() {
  if (!Created()) return;
  // Values that do not exist for this section stay empty.
  const auto properties = ComputeSectionProperties(working_);
  for (int i = 0; i < kPropertyCount; ++i) {
    const PropertyField& field = PropertyFields()[static_cast<size_t>(i)];
    const auto value = properties ? PropertyValue(*properties, i) : std::nullopt;
    const QString text =
        value ? QString::fromStdString(FormatInCLocale("%lg", ShownPropertyValue(*value, field.unit, units_)))
              : QString();
    if (auto* label = Control<QLabel>(kFirstPropertyValueId + i)) label->setText(text);
  }
  if (auto* view = findChild<SectionDrawingView*>(QStringLiteral("SectionDrawing")))
    view->SetSection(working_);
}

}  // namespace zq
