// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#include "pages/catalogue_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "files/profile_catalogue_file.h"
#include "gui/qt_text.h"
#include "pages/catalogue_comparison_view.h"
#include "model/page_values.h"
#include "pages/seccion_general_page.h"
#include "pages/seccion_propiedades_page.h"
#include "platform/ini_file.h"
#include "platform/messages.h"
#include "platform/settings.h"
#include "tests/gui/gui_test_support.h"
#include "tests/pages/page_test_helpers.h"
#include "tests/support/shown_report.h"
#include "tests/support/temp_dir.h"

namespace zq {
namespace {

using test::ControlById;
using test::ModalCloser;
using test::TypeInto;

// The catalogue the program ships, read once for all the tests.
const std::vector<CatalogueProfile>& Catalogue() {
  static const std::vector<CatalogueProfile> profiles = [] {
    std::vector<CatalogueProfile> read;
    EXPECT_TRUE(ReadProfileCatalogue(ProfileCatalogueFileName(ZENQUIL_SOURCE_DATA_DIR), read, test::Shown()));
    return read;
  }();
  return profiles;
}

QStringList Names(const QTableWidget* table) {
  QStringList names;
  for (int row = 0; row < table->rowCount(); ++row) names << table->item(row, 0)->text();
  return names;
}

QStringList Families(QWidget* dialog) {
  QStringList items;
  auto* combo = ControlById<QComboBox>(dialog, kCatalogueFamilyId);
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

QTableWidget* Profiles(QWidget* dialog) { return static_cast<CatalogueDialog*>(dialog)->Profiles(); }

// Presses Aceptar on the dialog (its button: it is greyed without a choice).
void Accept(QWidget* dialog) { QTest::mouseClick(ControlById<QPushButton>(dialog, 1), Qt::LeftButton); }

// The search filters as it is typed, within the family chosen, among the
// families the dialog offers.
TEST(CatalogueDialog, SearchFiltersAsTypedWithinTheOfferedFamilies) {
  test::TempDir dir;
  struct Case {
    const char* name;
    std::vector<std::string> families;  // empty: every family
    const char* typed;
    QStringList found;
  } const cases[] = {
      {"all", {}, "hea 2", {"HEA 200", "HEA 220", "HEA 240", "HEA 260", "HEA 280"}},
      {"I series", {"IPE", "IPN", "HEA", "HEB", "HEM"}, "hea 2", {"HEA 200", "HEA 220", "HEA 240", "HEA 260", "HEA 280"}},
      {"tube", {"CHS"}, "168.3x5", {"CHS 168.3x5", "CHS 168.3x5.6"}},
      {"nothing", {"UPN"}, "hea", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList found, keystrokeCounts;
    ModalCloser closer(kIdCancel, [&](QWidget* d) {
      auto* search = ControlById<QLineEdit>(d, kCatalogueSearchId);
      search->setFocus();
      for (const QChar ch : QString::fromLatin1(c.typed)) {
        QTest::keyClick(search, ch.toLatin1());
        keystrokeCounts << QString::number(Profiles(d)->rowCount());
      }
      found = Names(Profiles(d));
      // Aceptar follows whether a profile is chosen.
      EXPECT_EQ(ControlById<QPushButton>(d, 1)->isEnabled(), !found.isEmpty());
    });
    CatalogueDialog dialog(nullptr, Catalogue(), c.families, false, 7.85, UnitSystem::kClassic);
    EXPECT_FALSE(dialog.Run());
    EXPECT_EQ(found, c.found);
    // Each keystroke narrows the table (never widens it).
    for (int i = 1; i < keystrokeCounts.size(); ++i)
      EXPECT_LE(keystrokeCounts[i].toInt(), keystrokeCounts[i - 1].toInt()) << keystrokeCounts.join(' ').toStdString();
  }
}

// The family chosen last comes back, where the dialog offers it; "Todas"
// leads when every family is offered.
TEST(CatalogueDialog, RemembersTheLastFamily) {
  test::TempDir dir;
  const std::vector<std::string> iFamilies{"IPE", "IPN", "HEA", "HEB", "HEM"};
  {
    ModalCloser closer(kIdOk, [&](QWidget* d) {
      EXPECT_EQ(Families(d), QStringList({"Todas", "IPE", "IPN", "HEA", "HEB", "HEM"}));
      ControlById<QComboBox>(d, kCatalogueFamilyId)->setCurrentIndex(4);
      EXPECT_EQ(Names(Profiles(d)).value(0), "HEB 100");
    });
    CatalogueDialog dialog(nullptr, Catalogue(), iFamilies, false, 7.85, UnitSystem::kClassic);
    ASSERT_TRUE(dialog.Run());
    ASSERT_EQ(dialog.Chosen().size(), 1u);
    EXPECT_EQ(dialog.Chosen()[0]->Name, "HEB 100");
  }
  EXPECT_EQ(ReadProfileString(kSettingsFile, "Cat\xE1logo", "Familia", ""), "HEB");

  QString shown, tube;
  QStringList all;
  {
    ModalCloser closer(kIdCancel, [&](QWidget* d) { shown = ControlById<QComboBox>(d, kCatalogueFamilyId)->currentText(); });
    CatalogueDialog(nullptr, Catalogue(), iFamilies, false, 7.85, UnitSystem::kClassic).Run();
  }
  {
    ModalCloser closer(kIdCancel, [&](QWidget* d) { tube = ControlById<QComboBox>(d, kCatalogueFamilyId)->currentText(); });
    CatalogueDialog(nullptr, Catalogue(), {"CHS"}, false, 7.85, UnitSystem::kClassic).Run();
  }
  {
    ModalCloser closer(kIdCancel, [&](QWidget* d) { all = Families(d); });
    CatalogueDialog(nullptr, Catalogue(), {}, true, 7.85, UnitSystem::kClassic).Run();
  }
  EXPECT_EQ(shown, "HEB");
  EXPECT_EQ(tube, "CHS");
  EXPECT_EQ(all, QStringList({"Todas", "IPE", "IPN", "HEA", "HEB", "HEM", "UPN", "L", "CHS", "RHS", "SHS"}));
}

// The current profile's catalogue values beside Zenquil's, with the reason.
TEST(CatalogueDialog, ComparesTheCurrentProfile) {
  test::TempDir dir;
  QString catalogueA, zenquilA, percentA, reason, header;
  ModalCloser closer(kIdCancel, [&](QWidget* d) {
    TypeInto(ControlById<QLineEdit>(d, kCatalogueSearchId), "heb 300");
    auto* view = d->findChild<CatalogueComparisonView*>();
    header = view->horizontalHeaderItem(0)->text();
    catalogueA = view->item(0, 0)->text();
    zenquilA = view->item(1, 0)->text();
    percentA = view->item(2, 0)->text();
    reason = ControlById<QLabel>(d, kCatalogueReasonId)->text();
  });
  CatalogueDialog(nullptr, Catalogue(), {"HEB"}, false, 7.85, UnitSystem::kClassic).Run();
  const TSeccion made = *ComputedSeccionOfProfile(*FindProfile(Catalogue(), "HEB 300"), 7.85);
  EXPECT_EQ(header, QStringLiteral("A\ncm\u00b2"));
  EXPECT_EQ(catalogueA, "149.1");
  EXPECT_EQ(zenquilA, QString::fromStdString(ShownText(made.A, 10000)));
  // 2 x 30 x 1.9 + 26.2 x 1.1 and the four root fillets of r = 2.7 cm.
  EXPECT_EQ(zenquilA, "149.078");
  EXPECT_EQ(percentA, "-0.0");
  EXPECT_EQ(reason, StringText(15427));
}

// At its default size the dialog shows every column of the comparison, It
// and Iw too, in both unit systems: no scroll bar hides one. The largest
// profile of each family has the longest numbers (Iw and Iy written with an
// exponent); every twentieth profile stands for the rest.
TEST(CatalogueDialog, ComparisonShowsEveryColumnWithoutScrolling) {
  for (const UnitSystem units : {UnitSystem::kClassic, UnitSystem::kEurocode}) {
    ModalCloser closer(kIdCancel, [&](QWidget* d) {
      auto* view = d->findChild<CatalogueComparisonView*>();
      QTableWidget* table = Profiles(d);
      ASSERT_GT(table->rowCount(), 600);
      int widest = 0;
      QString widestProfile;
      const auto family = [&](int row) { return table->item(row, 0)->text().section(' ', 0, 0); };
      for (int row = 0; row < table->rowCount(); ++row) {
        const bool lastOfFamily = row + 1 == table->rowCount() || family(row + 1) != family(row);
        if (!lastOfFamily && row % 20 != 0) continue;
        table->setCurrentCell(row, 0);
        view->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
        ASSERT_GE(view->columnCount(), 11);
        const int needed = view->verticalHeader()->width() + view->horizontalHeader()->length();
        if (needed > widest) widest = needed, widestProfile = table->item(row, 0)->text();
      }
      EXPECT_LE(widest, view->viewport()->width() + view->verticalHeader()->width())
          << widestProfile.toStdString() << " in units " << static_cast<int>(units);
      const int headerAndRows = view->horizontalHeader()->height() + 3 * view->verticalHeader()->defaultSectionSize();
      EXPECT_LE(headerAndRows, view->viewport()->height() + view->horizontalHeader()->height());
    });
    CatalogueDialog(nullptr, Catalogue(), {}, true, 7.85, units).Run();
  }
}

// Picking through the section page's button: the edits, the name and the
// terms, also where live recalculation is off (Copy and Edit), in the units
// the page shows (millimetres under the Eurocode units' "(mm)" labels).
TEST(CatalogueDialog, PickingFromTheSectionPageFillsItAndComputesOnce) {
  struct Case {
    UnitSystem units;
    int32_t tipo;
    bool recalculationOff;
    const char* search;
    const char* name;
    std::vector<QString> dims;  // a, b, c, d as shown
  } const cases[] = {
      {UnitSystem::kClassic, kSeccionI, false, "heb 300", "HEB 300", {"30", "30", "1.9", "1.1"}},
      {UnitSystem::kClassic, kSeccionI, true, "heb 300", "HEB 300", {"30", "30", "1.9", "1.1"}},
      {UnitSystem::kClassic, kTubular, true, "chs 168.3x5", "CHS 168.3x5", {"16.83", "0.5", "0", "0"}},
      {UnitSystem::kEurocode, kSeccionI, false, "heb 300", "HEB 300", {"300", "300", "19", "11"}},
      {UnitSystem::kEurocode, kSeccionI, true, "heb 300", "HEB 300", {"300", "300", "19", "11"}},
      {UnitSystem::kEurocode, kTubular, true, "chs 168.3x5", "CHS 168.3x5", {"168.3", "5", "0", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.units == UnitSystem::kEurocode ? " (mm)" : " (cm)"));
    test::TempDir dir;
    TSeccion working("X", "Vieja", c.tipo, 0.5, 0.4, 0.01, 0.01);
    working.A = 123;  // a stale term, as a copied section may carry
    std::vector<QString> dims, terms;
    QString name;
    bool labelled = false;
    ModalCloser sheetCloser(kIdOk, [&](QWidget* sheet) {
      {
        ModalCloser dialogCloser(kIdOk, [&](QWidget* d) {
          TypeInto(ControlById<QLineEdit>(d, kCatalogueSearchId), c.search);
          Accept(d);
        });
        QTest::mouseClick(ControlById<QPushButton>(sheet, kCatalogueButtonId), Qt::LeftButton);
      }
      name = ControlById<QLineEdit>(sheet, 5002)->text();
      for (int i = 0; i < 4; ++i) dims.push_back(ControlById<QLineEdit>(sheet, 5005 + i)->text());
      labelled = test::HasLabel(sheet, c.units == UnitSystem::kEurocode ? QStringLiteral("a (mm):")
                                                                         : QStringLiteral("a (cm):"));
      for (const SectionEdit& t : SectionEditsIn(c.units).terms) terms.push_back(ControlById<QLineEdit>(sheet, t.id)->text());
    });
    PropertySheet sheet(nullptr, QStringLiteral("Secci\u00f3n"));
    sheet.AddPage(new SectionGeneralPage("X", c.tipo, 7.85, 4, c.recalculationOff, working, c.units, nullptr,
                                          []() -> const std::vector<CatalogueProfile>& { return Catalogue(); }));
    ASSERT_TRUE(sheet.Run());

    EXPECT_EQ(name, c.name);
    EXPECT_EQ(dims, c.dims);
    EXPECT_TRUE(labelled);
    TSeccion expected = *ComputedSeccionOfProfile(*FindProfile(Catalogue(), c.name), 7.85);
    expected.SetSerie("X");
    const auto termEdits = SectionEditsIn(c.units).terms;
    for (size_t i = 0; i < termEdits.size(); ++i)
      EXPECT_EQ(terms[i], QString::fromStdString(ShownText(expected.*termEdits[i].field, termEdits[i].show))) << i;
    // The stored section is the catalogue's exactly, not what the edits round.
    EXPECT_TRUE(SameRecord(working, expected));
    EXPECT_EQ(working.NombreText(), c.name);
  }
}

TEST(CatalogueDialog, ButtonIsGreyedWithoutProfilesForTheType) {
  const auto source = []() -> const std::vector<CatalogueProfile>& { return Catalogue(); };
  struct Case {
    int32_t tipo;
    bool withSource;
    bool enabled;
  } const cases[] = {{kSeccionI, true, true}, {kCajon, true, true}, {kRectangular, true, false},
                     {0, true, false}, {kSeccionI, false, false}};
  for (const Case& c : cases) {
    TSeccion working;
    bool enabled = !c.enabled;
    ModalCloser closer(kIdCancel, [&](QWidget* sheet) {
      enabled = ControlById<QPushButton>(sheet, kCatalogueButtonId)->isEnabled();
    });
    PropertySheet sheet(nullptr, QStringLiteral("Secci\u00f3n"));
    sheet.AddPage(new SectionGeneralPage("X", c.tipo, 7.85, 0, false, working, UnitSystem::kClassic, nullptr,
                                          c.withSource ? CatalogueSource(source) : CatalogueSource()));
    sheet.Run();
    EXPECT_EQ(enabled, c.enabled) << c.tipo;
  }
}

// The "Propiedades" page compares only while the section still is the
// catalogue's profile: renaming it or changing a dimension ends that.
TEST(CatalogueDialog, PropertiesPageComparesWhileTheSectionIsTheProfile) {
  TSeccion working = *ComputedSeccionOfProfile(*FindProfile(Catalogue(), "UPN 200"), 7.85);
  working.SetSerie("U");
  struct Seen {
    int columns;
    QString reason;
  };
  std::vector<Seen> seen;
  ModalCloser closer(kIdCancel, [&](QWidget* sheet) {
    auto* tabs = sheet->findChild<QTabWidget*>();
    const auto look = [&] {
      tabs->setCurrentIndex(1);
      seen.push_back({sheet->findChild<CatalogueComparisonView*>()->columnCount(),
                      ControlById<QLabel>(sheet, kPropiedadesReasonId)->text()});
      tabs->setCurrentIndex(0);
    };
    look();
    TypeInto(ControlById<QLineEdit>(sheet, 5002), "UPN 200 b");
    look();
    TypeInto(ControlById<QLineEdit>(sheet, 5002), "UPN 200");
    look();
    TypeInto(ControlById<QLineEdit>(sheet, 5005), "7.6");
    look();
  });
  const auto source = []() -> const std::vector<CatalogueProfile>& { return Catalogue(); };
  PropertySheet sheet(nullptr, QStringLiteral("Secci\u00f3n"));
  sheet.AddPage(new SectionGeneralPage("U", kSeccionU, 7.85, 0, true, working, UnitSystem::kClassic, nullptr, source));
  sheet.AddPage(new SectionPropertiesPage(working, UnitSystem::kClassic, nullptr, source));
  sheet.Run();
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].columns, 11);
  EXPECT_EQ(seen[0].reason, StringText(15434));  // the UPN with its taper and radii
  EXPECT_EQ(seen[1].columns, 0);
  EXPECT_EQ(seen[1].reason, StringText(15342));
  EXPECT_EQ(seen[2].columns, 11);
  EXPECT_EQ(seen[3].columns, 0);
}

// Command 3010's pick: several profiles of any family, each its own type,
// computed with the series' weight and named into the series.
TEST(CatalogueDialog, AddFromCatalogueAppendsEveryChosenProfile) {
  test::TempDir dir;
  TSerie serie;
  serie.Tipo = kSeccionI;
  serie.Material.Pe = 7.85;
  serie.Secciones.Append(TSeccion("I", "Primera", kSeccionI, 0.1, 0.2, 0.01, 0.01));
  serie.Modificada = false;
  ModalCloser closer(kIdOk, [&](QWidget* d) {
    TypeInto(ControlById<QLineEdit>(d, kCatalogueSearchId), "upn 1");
    QTableWidget* table = Profiles(d);
    // A click and a shift-click, as a user chooses a run of rows.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 0)).center());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      table->visualRect(table->model()->index(2, 0)).center());
    Accept(d);
  });
  ASSERT_TRUE(AddFromCatalogue(nullptr, serie, "I", Catalogue(), UnitSystem::kClassic));
  ASSERT_EQ(serie.Secciones.Count(), 4u);
  const char* const names[] = {"UPN 100", "UPN 120", "UPN 140"};
  for (size_t i = 0; i < 3; ++i) {
    TSeccion expected = *ComputedSeccionOfProfile(*FindProfile(Catalogue(), names[i]), 7.85);
    expected.SetSerie("I");
    EXPECT_TRUE(SameRecord(serie.Secciones[i + 1], expected)) << names[i];
    EXPECT_EQ(serie.Secciones[i + 1].Tipo, kSeccionU);
  }
  EXPECT_EQ(serie.Seleccion, 3);
  EXPECT_TRUE(serie.Modificada);

  // Cancelled: nothing changes.
  ModalCloser cancel(kIdCancel);
  EXPECT_FALSE(AddFromCatalogue(nullptr, serie, "I", Catalogue(), UnitSystem::kClassic));
  EXPECT_EQ(serie.Secciones.Count(), 4u);
}

}  // namespace
}  // namespace zq
// clang-format on
