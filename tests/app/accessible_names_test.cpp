// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says and where the Tab key goes in the program's
// dialogs: every control the keyboard reaches has a name, a field is named
// by its label, and Tab leaves every table.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <optional>
#include <string>
#include <vector>

#include "app/about_dialog.h"
#include "app/main_frame.h"
#include "app/options_sheet.h"
#include "gui/dialog_builder.h"
#include "gui/property_sheet.h"
#include "pages/catalogue_dialog.h"
#include "pages/seccion_general_page.h"
#include "pages/seccion_propiedades_page.h"
#include "pages/section_drawing_view.h"
#include "pages/serie_properties.h"
#include "pages/templates.h"
#include "platform/messages.h"
#include "print/rango_template.h"
#include "seriewin/series_list_view.h"
#include "tests/app/app_fixture.h"
#include "tests/gui/gui_test_support.h"
#include "tests/pages/page_test_helpers.h"

namespace zq {
namespace {

using test::ControlById;
using test::ModalCloser;

// What assistive technology reads as the widget's name.
QString AccessibleName(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a ? a->text(QAccessible::Name) : QString();
}

QString Describe(const QWidget* w) {
  return QString::fromLatin1(w->metaObject()->className()) + " '" + w->objectName() + "'";
}

// The controls under root the Tab key reaches without a name.
QStringList Unnamed(QWidget* root) {
  QStringList unnamed;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || !w->isVisibleTo(root)) continue;
    if (AccessibleName(w).trimmed().isEmpty()) unnamed << Describe(w);
  }
  return unnamed;
}

// The tables and lists under root that Tab walks cell by cell.
QStringList TabbedTables(QWidget* root) {
  QStringList tabbed;
  for (QAbstractItemView* view : root->findChildren<QAbstractItemView*>())
    if (view->tabKeyNavigation() && view->isVisibleTo(root)) tabbed << Describe(view);
  return tabbed;
}

void ExpectWellNamed(QWidget* root, const char* where) {
  EXPECT_EQ(Unnamed(root).join(", ").toStdString(), "") << where;
  EXPECT_EQ(TabbedTables(root).join(", ").toStdString(), "") << where;
}

const DialogTemplate* const kTemplates[] = {
    &SeccionGeneralTemplate(),
    &SeccionTemplate(),
    &MaterialTemplate(),
    &SerieEstadisticasTemplate(),
    &SerieMaterialesTemplate(),
    &SeccionPropiedadesTemplate(),
    &CatalogueTemplate(),
    &RangoTemplate(),
    &kOpciArchivos,
    &kOpciBarrasHerramientas,
    &kOpciUnidades,
    &OpciMaterialTemplate(),
    &kAcercaDe,
};

TEST(AccessibleNames, EveryTemplateNamesEveryControlTheKeyboardReaches) {
  for (const DialogTemplate* t : kTemplates) {
    QWidget host;
    BuildControls(&host, *t);
    ExpectWellNamed(&host, t->name);
  }
}

TEST(AccessibleNames, AFieldIsNamedByItsLabelWithoutMnemonicOrColon) {
  struct Case {
    const DialogTemplate* t;
    int id;
    QString name;
  } const cases[] = {
      {&SeccionGeneralTemplate(), 5002, "Nombre"},
      {&SeccionGeneralTemplate(), 5005, "a (cm)"},
      {&SeccionGeneralTemplate(), 5013, QStringLiteral("A (cm\u00b2)")},
      {&SeccionGeneralTemplate(), 5016, "It (cm4)"},
      {&SeccionTemplate(), 5004, "Tipo"},
      {&MaterialTemplate(), 5104, QStringLiteral("E (kp/cm\u00b2)")},
      {&SerieMaterialesTemplate(), 5100, "Material"},  // "&Material:"
      {&CatalogueTemplate(), kCatalogueFamilyId, "Familia"},
      {&CatalogueTemplate(), kCatalogueSearchId, "Buscar"},
      {&RangoTemplate(), kRangoEditFirst, QStringLiteral("Del elemento n\u00famero")},
      {&kOpciArchivos, 2504, "Secciones"},
  };
  for (const Case& c : cases) {
    QWidget host;
    BuildControls(&host, *c.t);
    QWidget* control = ControlById(&host, c.id);
    ASSERT_NE(control, nullptr) << c.t->name << " " << c.id;
    EXPECT_EQ(AccessibleName(control), c.name) << c.t->name << " " << c.id;
  }
  EXPECT_EQ(AccessibleLabelText(QStringLiteral("Dalvin && Orrest:")), QStringLiteral("Dalvin & Orrest"));
}

TEST(AccessibleNames, TheSectionSheetFollowsTheUnitsAndNamesItsDrawing) {
  for (bool eurocode : {false, true}) {
    std::optional<test::EurocodeUnits> units;
    if (eurocode) units.emplace();
    TSeccion working("HEB", "200", kSeccionI, 0.2, 0.2, 0.015, 0.009);
    PropertySheet sheet(nullptr, QStringLiteral("HEB 200"));
    const UnitSystem system = eurocode ? UnitSystem::kEurocode : UnitSystem::kClassic;
    sheet.AddPage(new SectionGeneralPage("HEB", kSeccionI, 7.85, 1, true, working, system));
    sheet.AddPage(new SectionPropertiesPage(working, system));
    sheet.show();
    sheet.Tabs()->setCurrentIndex(1);
    sheet.Tabs()->setCurrentIndex(0);
    ExpectWellNamed(&sheet, eurocode ? "Eurocode" : "classic");
    EXPECT_EQ(AccessibleName(ControlById(&sheet, 5005)), eurocode ? "a (mm)" : "a (cm)");
    auto* drawing = sheet.findChild<SectionDrawingView*>(QStringLiteral("SectionDrawing"));
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(AccessibleName(drawing), QStringLiteral("Dibujo de la secci\u00f3n"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(drawing);
    EXPECT_EQ(a->text(QAccessible::Description), QStringLiteral("Secci\u00f3n I dibujada a escala"));
  }
  EXPECT_EQ(DrawingDescription(kCajon), QStringLiteral("Secci\u00f3n caj\u00f3n dibujada a escala"));
  EXPECT_EQ(DrawingDescription(kDobleUTipoI),
            QStringLiteral("Secci\u00f3n doble U tipo I dibujada a escala"));
  EXPECT_EQ(DrawingDescription(99), QString());
}

// A few profiles of two families, enough for a table to walk.
std::vector<CatalogueProfile> SmallCatalogue() {
  std::vector<CatalogueProfile> profiles;
  for (int h : {100, 120, 140, 160}) {
    CatalogueProfile p;
    p.Family = "IPE";
    p.Name = "IPE " + std::to_string(h);
    p.h_mm = h;
    p.b_mm = h / 2 + 5;
    p.tw_mm = 5;
    p.tf_mm = 7;
    p.r_mm = 7;
    profiles.push_back(p);
  }
  return profiles;
}

TEST(AccessibleNames, TabLeavesTheCatalogueTableWithTheChoiceKept) {
  const std::vector<CatalogueProfile> catalogue = SmallCatalogue();
  CatalogueDialog dialog(nullptr, catalogue, {}, true, 7.85, UnitSystem::kClassic);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  ExpectWellNamed(&dialog, "CATALOGO");
  QTableWidget* table = dialog.Profiles();
  EXPECT_EQ(AccessibleName(table), QStringLiteral("Perfiles del cat\u00e1logo"));
  // Named by its label, its family as its value.
  QAccessibleInterface* family =
      QAccessible::queryAccessibleInterface(ControlById(&dialog, kCatalogueFamilyId));
  ASSERT_NE(family, nullptr);
  EXPECT_EQ(family->text(QAccessible::Name), "Familia");
  EXPECT_EQ(family->text(QAccessible::Value), "IPE");
  EXPECT_EQ(family->role(), QAccessible::ComboBox);

  table->setFocus();
  table->selectionModel()->select(table->model()->index(0, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  table->selectionModel()->select(table->model()->index(2, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  ASSERT_EQ(table->selectionModel()->selectedRows().size(), 2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), table);
  EXPECT_EQ(QApplication::focusWidget(), ControlById(&dialog, 1));  // "Aceptar"
  EXPECT_EQ(table->selectionModel()->selectedRows().size(), 2);
}

TEST(AccessibleNames, TheSeriesSheetAndTheAboutBoxAreNamed) {
  TSerie serie;
  ModalCloser closer(kIdCancel, [](QWidget* w) {
    auto* tabs = w->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    for (int i = 0; i < tabs->count(); ++i) tabs->setCurrentIndex(i);
    ExpectWellNamed(w, "series properties");
  });
  RunSerieProperties(nullptr, serie, "HEB", UnitSystem::kClassic);

  AboutDialog about(nullptr, "1.0", "");
  about.show();
  ExpectWellNamed(&about, "ACERCADE");
}

TEST(AccessibleNames, TheSeriesListIsNamed) {
  SeriesListView list;
  EXPECT_EQ(AccessibleName(&list), QStringLiteral("Secciones de la serie"));
  EXPECT_FALSE(list.tabKeyNavigation());
}

class AccessibleApp : public test::AppTest {};

TEST_F(AccessibleApp, ToolbarButtonsAreNamedWithoutTheirShortcut) {
  Start();
  QToolBar* toolbar = app->Frame()->StandardToolbar();
  ASSERT_NE(toolbar, nullptr);
  struct Case {
    CommandId id;
    QString name;
  } const cases[] = {
      {CommandId::kNew, "Nuevo"},
      {CommandId::kSave, "Guardar"},
      {CommandId::kEditSection, "Editar"},
  };
  for (const Case& c : cases) {
    QWidget* button = toolbar->widgetForAction(app->Router().Action(c.id));
    ASSERT_NE(button, nullptr) << c.id;
    EXPECT_EQ(AccessibleName(button), c.name) << c.id;
  }
  for (QAction* action : toolbar->actions()) {
    if (QWidget* button = toolbar->widgetForAction(action); button && !action->isSeparator()) {
      EXPECT_FALSE(AccessibleName(button).contains('\t')) << action->text().toStdString();
    }
  }
}

}  // namespace
}  // namespace zq
