// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "gui/property_sheet.h"
#include "model/seccion.h"
#include "model/unit_system.h"
#include "pages/program_catalogue.h"

// The "Propiedades" page of the section sheet: the values computed from the
// working section's dimensions (elastic and plastic moduli, principal axes,
// radii of gyration, shear centre, warping constant) in the units of the
// interface, and the section drawn to scale. It only reads the working
// section, which the "General" page updates as the user types, and shows it
// afresh whenever the page comes into view. A section that still stands for
// a catalogue profile (its name and dimensions) also gets the catalogue's
// values beside Zenquil's.
namespace zq {

// Control ids: the drawing, then the value of each property in the order of
// PropertyFields.
inline constexpr int kPropiedadesDrawingId = 5300;
inline constexpr int kFirstPropertyValueId = 5301;
inline constexpr int kPropiedadesComparisonId = 5320;  // the comparison (a table inside it)
inline constexpr int kPropiedadesReasonId = 5321;

class SectionPropertiesPage : public PropertyPage {
  Q_OBJECT
 public:
  // units: those its values, labels and drawing show; catalogue gives the
  // profile catalogue (none: no comparison).
  SectionPropertiesPage(const TSeccion& working, UnitSystem units, QWidget* parent = nullptr,
                          CatalogueSource catalogue = {});

  // Shows the working section's values and drawing now.
  void Refresh();

 protected:
  void SetupWindow() override;
  void showEvent(QShowEvent* event) override;

 private:
  void ShowComparison();

  const TSeccion& working_;
  CatalogueSource catalogue_;
  const UnitSystem units_;  // the units of its values and labels
};

}  // namespace zq
