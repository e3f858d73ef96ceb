// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "gui/property_sheet.h"
#include "model/seccion.h"
#include "model/unit_system.h"

// The "Propiedades" page of the section sheet: the values computed from the
// working section's dimensions (elastic and plastic moduli, principal axes,
// radii of gyration, shear centre, warping constant) in the units of the
// interface, and the section drawn to scale. It only reads the working
// section, which the "General" page updates as the user types, and shows it
// afresh whenever the page comes into view.
namespace zq {

// Control ids: the drawing, then the value of each property in the order of
// PropertyFields.
inline constexpr int kPropiedadesDrawingId = 5300;
inline constexpr int kFirstPropertyValueId = 5301;

class TSeccionPropiedadesPage : public PropertyPage {
  Q_OBJECT
 public:
  explicit TSeccionPropiedadesPage(const TSeccion& working, QWidget* parent = nullptr);

  // Shows the working section's values and drawing now.
  void Refresh();

 protected:
  void SetupWindow() override;
  void showEvent(QShowEvent* event) override;

 private:
  const TSeccion& working_;
  const UnitSystem units_ = CurrentUnitSystem();  // the units of its values and labels
};

}  // namespace zq
