// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/seccion_propiedades_page.h"

#include <QLabel>
#include <QVBoxLayout>

#include "gui/qt_text.h"
#include "model/section_properties.h"
#include "pages/catalogue_comparison_view.h"
#include "pages/section_drawing_view.h"
#include "pages/templates.h"
#include "pages/unit_labels.h"
#include "report/c_printf.h"

namespace zq {

SectionPropertiesPage::SectionPropertiesPage(const TSeccion& working, UnitSystem units, QWidget* parent,
                                                 CatalogueSource catalogue)
    : PropertyPage(SeccionPropiedadesTemplate(), parent), working_(working), catalogue_(std::move(catalogue)),
      units_(units) {}

void SectionPropertiesPage::SetupWindow() {
  RelabelUnits(this, units_);
  // The drawing fills the picture control of the template.
  auto* frame = Control<QLabel>(kPropiedadesDrawingId);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* view = new SectionDrawingView(units_, frame);
  view->setObjectName(QStringLiteral("SectionDrawing"));
  layout->addWidget(view);

  if (auto* reason = Control<QLabel>(kPropiedadesReasonId)) reason->setWordWrap(true);
  auto* comparisonFrame = Control<QLabel>(kPropiedadesComparisonId);
  auto* comparisonLayout = new QVBoxLayout(comparisonFrame);
  comparisonLayout->setContentsMargins(0, 0, 0, 0);
  auto* comparison =
      new CatalogueComparisonView(Control<QLabel>(kPropiedadesReasonId), units_, comparisonFrame);
  comparison->setObjectName(QStringLiteral("CatalogueComparison"));
  comparisonLayout->addWidget(comparison);
  Refresh();
}

void SectionPropertiesPage::showEvent(QShowEvent* event) {
  PropertyPage::showEvent(event);
  Refresh();
}

void SectionPropertiesPage::Refresh() {
  if (!Created()) return;
  // Values that do not exist for this section stay empty.
  const auto properties = ComputeSectionProperties(working_);
  for (int i = 0; i < kPropertyCount; ++i) {
    const PropertyField& field = PropertyFields()[static_cast<size_t>(i)];
    const auto value = properties ? PropertyValue(*properties, i) : std::nullopt;
    const QString text = value ? QString::fromStdString(FormatInCLocale(
                                     "%lg", ShownPropertyValue(*value, field.quantity, units_)))
                               : QString();
    if (auto* label = Control<QLabel>(kFirstPropertyValueId + i)) label->setText(text);
  }
  if (auto* view = findChild<SectionDrawingView*>(QStringLiteral("SectionDrawing")))
    view->SetSection(working_);
  ShowComparison();
}

void SectionPropertiesPage::ShowComparison() {
  auto* comparison = findChild<CatalogueComparisonView*>(QStringLiteral("CatalogueComparison"));
  if (!comparison) return;
  const CatalogueProfile* profile = catalogue_ ? ProfileOfSeccion(catalogue_(), working_) : nullptr;
  if (!profile) {
    comparison->Show(nullptr, working_);
    if (auto* reason = Control<QLabel>(kPropiedadesReasonId)) reason->setText(StringText(15342));
    return;
  }
  // Zenquil's side comes from the dimensions, whatever terms were typed.
  TSeccion computed = working_;
  CalcularCentro(computed);
  CalcularTerminos(computed, 0);
  comparison->Show(profile, computed);
}

}  // namespace zq
