// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/seccion_comprobacion_page.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include "pages/seccion_sheet.h"
#include "platform/messages.h"
#include "tests/gui/gui_test_support.h"
#include "tests/pages/page_test_helpers.h"

namespace zq {
namespace {

using test::ControlById;
using test::ModalCloser;
using test::TypeInto;

TSerie SeriesInS275() {
  TSerie serie;
  serie.Tipo = kSeccionI;
  serie.Material = TMaterial("S275", 1, 21000000, 8076920, 0.3, 7.85, 0.000012, 275 / 9.80665e-3);
  serie.Modificada = false;
  return serie;
}

struct Shown {
  QString material, results, quantities, notes;
  QStringList rows;  // "action|part|class" per row of the class table
};

Shown ShowCheck(QWidget* sheet) {
  auto* tabs = sheet->findChild<QTabWidget*>();
  tabs->setCurrentIndex(2);
  Shown shown;
  shown.material = ControlById<QLabel>(sheet, kComprobacionMaterialId)->text();
  shown.results = ControlById<QLabel>(sheet, kComprobacionResultsId)->text();
  shown.quantities = ControlById<QLabel>(sheet, kComprobacionQuantitiesId)->text();
  shown.notes = ControlById<QLabel>(sheet, kComprobacionNotesId)->text();
  if (auto* table = sheet->findChild<QTableWidget*>(QStringLiteral("ClassTable")))
    for (int r = 0; r < table->rowCount(); ++r) {
      auto text = [&](int c) { return table->item(r, c) ? table->item(r, c)->text() : QString(); };
      shown.rows << text(0) + "|" + text(1) + "|" + text(10);
    }
  tabs->setCurrentIndex(0);
  return shown;
}

// The welded girder typed in mm (Eurocode units): class 3 in bending about
// y with Mc,Rd = Wel fy, class 4 in compression with Nc,Rd, shear buckling
// to be checked; typing a thicker web changes the page when it comes back.
TEST(SeccionComprobacionPage, FollowsTheSectionTypedWithTheSeriesMaterial) {
  test::EurocodeUnits eurocode;
  TSerie serie = SeriesInS275();
  Shown first, second;
  ModalCloser closer(kIdCancel, [&](QWidget* w) {
    const char* dims[] = {"300", "1000", "25", "12"};
    for (int i = 0; i < 4; ++i) TypeInto(ControlById<QLineEdit>(w, 5005 + i), dims[i]);
    first = ShowCheck(w);
    TypeInto(ControlById<QLineEdit>(w, 5008), "20");
    second = ShowCheck(w);
  });
  EXPECT_FALSE(AddSection(nullptr, serie, "Vigas", test::ChosenUnits()));
  EXPECT_TRUE(first.material.contains(QString::fromUtf8("fy = 275 N/mm\u00B2"))) << first.material.toStdString();
  EXPECT_TRUE(first.results.contains(QString::fromUtf8("Mc,Rd,y (kN\u00B7m): 2432.65"))) << first.results.toStdString();
  EXPECT_TRUE(first.results.contains(QStringLiteral("Nc,Rd (kN): ")));
  EXPECT_TRUE(first.rows.contains(QString::fromUtf8("Flexi\u00F3n y|Alma *|3"))) << first.rows.join(";").toStdString();
  EXPECT_TRUE(first.notes.contains(QString::fromUtf8("s\u00ED")));
  // The shear areas and Aeff beside the resistances, not among them.
  EXPECT_TRUE(first.quantities.contains(QString::fromUtf8("Av,z (6.2.6(3)) (cm\u00B2): ")))
      << first.quantities.toStdString();
  EXPECT_TRUE(first.quantities.contains(QStringLiteral("Aeff")));
  EXPECT_FALSE(first.results.contains(QStringLiteral("Av,")));
  // Web 20: c/t = 47.5, class 1 in bending; Mc,Rd with Wpl.
  EXPECT_TRUE(second.rows.contains(QString::fromUtf8("Flexi\u00F3n y|Alma|1"))) << second.rows.join(";").toStdString();
  EXPECT_FALSE(second.results.contains(QString::fromUtf8("Mc,Rd,y (kN\u00B7m): 2432.65")));
}

// Dimensions that describe no shape and a material without fk: the page
// says why and shows no resistance.
TEST(SeccionComprobacionPage, NothingToCheckShowsWhy) {
  TSerie serie = SeriesInS275();
  serie.Material.fk = 0;
  Shown shown;
  ModalCloser closer(kIdCancel, [&](QWidget* w) {
    const char* dims[] = {"30", "100", "2.5", "1.2"};
    for (int i = 0; i < 4; ++i) TypeInto(ControlById<QLineEdit>(w, 5005 + i), dims[i]);
    shown = ShowCheck(w);
  });
  EXPECT_FALSE(AddSection(nullptr, serie, "Vigas", test::ChosenUnits()));
  EXPECT_TRUE(shown.material.contains(QStringLiteral("fk"))) << shown.material.toStdString();
  EXPECT_TRUE(shown.results.isEmpty());
}

}  // namespace
}  // namespace zq
