// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "design/cross_section_check.h"
#include "gui/property_sheet.h"
#include "model/material.h"
#include "model/seccion.h"
#include "model/unit_system.h"

// The "Comprobación" page of the section sheet: the EN 1993-1-1 check of
// the working section with the series material (fy used, epsilon, gammaM0
// and eta), the class for each action with every compressed part's c/t
// against its limits, and the resistances in the units of the interface.
// Like the "Propiedades" page it only reads the working section and shows
// it afresh whenever it comes into view.
namespace zq {

inline constexpr int kComprobacionMaterialId = 5400;  // material, fy and options
inline constexpr int kComprobacionPartsId = 5401;     // the class table (a table inside it)
inline constexpr int kComprobacionResultsId = 5402;   // the resistances, one per line
inline constexpr int kComprobacionNotesId = 5403;     // shear buckling, why not computed

class SectionCheckPage : public PropertyPage {
  Q_OBJECT
 public:
  SectionCheckPage(const TSeccion& working, const TMaterial& material, design::CheckOptions options,
                           UnitSystem units, QWidget* parent = nullptr);

  void Refresh();

 protected:
  void SetupWindow() override;
  void showEvent(QShowEvent* event) override;

 private:
  const TSeccion& working_;
  const TMaterial material_;
  const design::CheckOptions options_;
  const UnitSystem units_;
};

}  // namespace zq
