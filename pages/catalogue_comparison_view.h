// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QTableWidget>

#include "model/profile_catalogue.h"
#include "model/seccion.h"
#include "model/unit_system.h"
#include "platform/decimal_mark.h"

class QLabel;

// The comparison of a catalogue profile with Zenquil's values as a small
// table: one column per value (its symbol and unit in the header), the rows
// "Catálogo", "Zenquil" and the difference in per cent, and the reason for
// the difference on a label below.
namespace zq {

class CatalogueComparisonView : public QTableWidget {
  Q_OBJECT
 public:
  // Its numbers in units, with the decimal separator mark.
  CatalogueComparisonView(QLabel* reason, UnitSystem units, QWidget* parent = nullptr,
                          DecimalMark mark = DecimalMark::kPoint);

  // Shows the profile against the section computed from it; nothing (an
  // empty table and reason) without a profile.
  void Show(const CatalogueProfile* profile, const TSeccion& computed);

 private:
  QLabel* reason_;
  UnitSystem units_;
  DecimalMark mark_;
};

}  // namespace zq
