// SPDX-License-Identifier: GPL-3.0-or-later
// Ver > Columnas...: the columns chosen follow the list, the setting, a new
// window, the copied table and a spreadsheet saved from the program, which
// still opens to the same sections.
#include "seriewin/list_columns_dialog.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMimeData>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "design/check_settings.h"
#include "design/extra_columns.h"
#include "gui/qt_text.h"
#include "model/section_properties.h"
#include "platform/c_numbers.h"
#include "platform/messages.h"
#include "platform/settings.h"
#include "seriewin/series_list_model.h"
#include "seriewin/series_list_view.h"
#include "tests/app/app_fixture.h"
#include "tests/design/design_fixtures.h"
#include "tests/gui/gui_test_support.h"
#include "tests/support/temp_dir.h"

namespace zq {
namespace {

using test::AppTest;

int ColumnOf(std::string_view key) {
  for (int c = 0; c < kExtraColumnCount; ++c)
    if (ExtraColumns()[static_cast<size_t>(c)].key == key) return c;
  return -1;
}

QString Header(const QAbstractItemModel* model, int column) {
  return model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

// HEB 300 and RHS 200x100x5 in S275, with their terms.
std::string WriteSteelSeries(const test::TempDir& temp, const std::string& name) {
  SeriesDocument doc;
  doc.SetFileName(temp.File(name));
  doc.Serie.Material = design::test::Steel("S275", 275);
  for (TSeccion s : {design::test::Section(kSeccionI, 300, 300, 19, 11, 27),
                     design::test::Section(kCajon, 100, 200, 5, 5, 10, 5)}) {
    s.SetNombre(s.Tipo == kSeccionI ? "HEB 300" : "RHS 200x100x5");
    CalcularCentro(s);
    CalcularTerminos(s, doc.Serie.Material.Pe);
    doc.Serie.Secciones.Append(s);
  }
  doc.Serie.Tipo = kSeccionI;
  EXPECT_EQ(SaveSeries(doc), WriteOutcome::kOk);
  return temp.File(name);
}

TEST_F(AppTest, ChosenColumnsFollowTheListTheSettingTheCopiedTableAndTheCsv) {
  SaveUnitsSetting(1);  // kN, kN·m, mm
  Start();
  SeriesWindow* w = app->Client()->OpenSeriesFile(WriteSteelSeries(temp, "Acero.zql"));
  ASSERT_NE(w, nullptr);
  // By default the list is as it has always been.
  EXPECT_EQ(w->Model()->columnCount(), kListColumns);

  // A property and a resistance, checked in the chooser.
  const int wply = ColumnOf("Wply"), mcy = ColumnOf("Mc_Rd_y");
  {
    test::ModalCloser closer(kIdOk, [&](QWidget* dialog) {
      EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Columnas"));
      auto* list = test::ControlById<QListWidget>(dialog, kColumnsListId);
      ASSERT_NE(list, nullptr);
      ASSERT_EQ(list->count(), kExtraColumnCount);
      EXPECT_EQ(list->item(wply)->text(), QStringLiteral("Wply (cm\u00B3)"));
      EXPECT_EQ(list->item(mcy)->text(), QStringLiteral("Mc,Rd,y (kN\u00B7m)"));
      for (int i = 0; i < list->count(); ++i) EXPECT_EQ(list->item(i)->checkState(), Qt::Unchecked) << i;
      list->item(wply)->setCheckState(Qt::Checked);
      // The keyboard checks an item too.
      list->setFocus();
      list->setCurrentRow(mcy);
      QTest::keyClick(list, Qt::Key_Space);
      EXPECT_EQ(list->item(mcy)->checkState(), Qt::Checked);
    });
    ASSERT_TRUE(app->Router().Execute(CommandId::kChooseColumns));
  }
  const SeriesListModel* model = w->Model();
  ASSERT_EQ(model->columnCount(), kListColumns + 2);
  EXPECT_EQ(Header(model, kListColumns - 1), QStringLiteral("Tipo"));  // the list's own stay first
  EXPECT_EQ(Header(model, kListColumns), QStringLiteral("Wply (cm\u00B3)"));
  EXPECT_EQ(Header(model, kListColumns + 1), QStringLiteral("Mc,Rd,y (kN\u00B7m)"));
  EXPECT_TRUE(w->List()->FrozenColumn()->isColumnHidden(kListColumns));

  // The cells are the figures of the properties and of the check.
  const TSerie& serie = w->Document().Serie;
  const TSeccion& heb = serie.Secciones[0];
  const auto props = ComputeSectionProperties(heb);
  ASSERT_TRUE(props);
  const design::CheckResult r = design::CheckCrossSection(heb, *props, serie.Material, design::LoadCheckOptions());
  ASSERT_TRUE(r.Mc_Rd_y);
  const auto cell = [&](int row, int column) {
    return model->data(model->index(row, column), Qt::DisplayRole).toString().toStdString();
  };
  EXPECT_EQ(cell(0, kListColumns), FormatFixed(ShownPropertyValue(props->Wply, Quantity::kModulus, UnitSystem::kEurocode), 3));
  EXPECT_EQ(cell(0, kListColumns + 1), FormatFixed(design::ToKnm(*r.Mc_Rd_y), 2));
  // Class 1: Mpl,Rd = Wpl fy, 514.0 kN·m in the steel makers' tables.
  EXPECT_NEAR(ParseNumber(cell(0, kListColumns + 1)).value_or(0), 514.0, 0.2);

  // The choice is in the settings and a new window shows it.
  EXPECT_EQ(test::ReadAll(temp.File("Zenquil.ini")).find("[Columnas]\r\nElegidas=Wply,Mc_Rd_y\r\n") !=
                std::string::npos,
            true);
  SeriesWindow* second = app->Client()->OpenSeriesFile(WriteSteelSeries(temp, "Otra.zql"));
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(second->Model()->columnCount(), kListColumns + 2);
  EXPECT_EQ(Header(second->Model(), kListColumns + 1), QStringLiteral("Mc,Rd,y (kN\u00B7m)"));

  // Copiar tabla: the same columns after the list's own, numbers with the
  // locale's separator (the tests run in Spanish).
  ASSERT_TRUE(w->DoCommand(CommandId::kCopyTable));
  const QStringList lines = QGuiApplication::clipboard()->mimeData()->text().split('\n');
  ASSERT_GE(lines.size(), 3);
  const QStringList head = lines[0].split('\t'), row = lines[1].split('\t');
  ASSERT_EQ(head.size(), kListColumns + 2);
  ASSERT_EQ(row.size(), kListColumns + 2);
  EXPECT_EQ(head[kListColumns + 1], QStringLiteral("Mc,Rd,y (kN\u00B7m)"));
  EXPECT_EQ(row[0], QStringLiteral("HEB 300"));
  EXPECT_NEAR(QString(row[kListColumns + 1]).replace(',', '.').toDouble(), design::ToKnm(*r.Mc_Rd_y), 1e-9);
  EXPECT_NEAR(QString(row[kListColumns]).replace(',', '.').toDouble(), props->Wply * 1e6, 1e-9);

  // A spreadsheet saved from the program carries the resistance (the
  // properties are among its own columns) and opens to the same sections.
  messages.QueueAnswer(kIdYes);  // a table keeps no material
  {
    const QString name = QString::fromStdString(temp.File("Acero.csv"));
    test::ModalCloser closer(kIdOk, [&](QWidget* dialog) { test::TypeFileName(dialog, name); });
    ASSERT_TRUE(w->SaveAs());
  }
  const std::string bytes = test::ReadAll(temp.File("Acero.csv"));
  const std::string firstLine = bytes.substr(0, bytes.find("\r\n"));
  EXPECT_NE(firstLine.find(";Iw (cm6);Mc,Rd,y (kN.m)"), std::string::npos) << firstLine;
  EXPECT_EQ(firstLine.find("Wply (cm3)"), firstLine.rfind("Wply (cm3)"));  // not twice
  SeriesDocument back;
  ASSERT_EQ(OpenSeries(back, temp.File("Acero.csv")), ReadOutcome::kOk);
  ASSERT_EQ(back.Serie.Secciones.Count(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const TSeccion& a = back.Serie.Secciones[i];
    const TSeccion& b = w->Document().Serie.Secciones[i];
    EXPECT_EQ(a.NombreText(), b.NombreText());
    EXPECT_EQ(a.Tipo, b.Tipo);
    for (const ShownField& f : kShownFields) EXPECT_EQ(a.*f.field, b.*f.field) << f.name;
    EXPECT_EQ(a.yG, b.yG);
    EXPECT_EQ(a.zG, b.zG);
  }
}

// Cancel keeps the list and the setting; Aceptar with nothing checked takes
// the columns away again.
TEST_F(AppTest, ChooserCancelKeepsAndEmptyChoiceRemovesTheColumns) {
  SaveChosenColumns({ColumnOf("iz"), ColumnOf("Clase_compresion")});
  Start();
  SeriesWindow* w = app->Client()->OpenSeriesFile(WriteSteelSeries(temp, "Acero.zql"));
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->Model()->columnCount(), kListColumns + 2);
  EXPECT_EQ(Header(w->Model(), kListColumns + 1), QStringLiteral("Clase compresi\u00F3n"));
  EXPECT_EQ(w->Model()->data(w->Model()->index(0, kListColumns + 1), Qt::DisplayRole).toString(),
            QStringLiteral("1"));
  {
    test::ModalCloser closer(kIdCancel, [](QWidget* dialog) {
      auto* list = test::ControlById<QListWidget>(dialog, kColumnsListId);
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(list->item(ColumnOf("iz"))->checkState(), Qt::Checked);
      list->item(ColumnOf("Av_y"))->setCheckState(Qt::Checked);
    });
    app->Router().Execute(CommandId::kChooseColumns);
  }
  EXPECT_EQ(w->Model()->columnCount(), kListColumns + 2);
  EXPECT_EQ(LoadChosenColumns(), (std::vector<int>{ColumnOf("iz"), ColumnOf("Clase_compresion")}));
  {
    test::ModalCloser closer(kIdOk, [](QWidget* dialog) {
      auto* list = test::ControlById<QListWidget>(dialog, kColumnsListId);
      ASSERT_NE(list, nullptr);
      for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(Qt::Unchecked);
    });
    app->Router().Execute(CommandId::kChooseColumns);
  }
  EXPECT_EQ(w->Model()->columnCount(), kListColumns);
  EXPECT_TRUE(LoadChosenColumns().empty());
}

// A change of the check options on the options sheet reaches the open lists.
TEST_F(AppTest, ResistancesShownFollowTheCheckOptions) {
  SaveChosenColumns({ColumnOf("Npl_Rd")});
  Start();
  SeriesWindow* w = app->Client()->OpenSeriesFile(WriteSteelSeries(temp, "Acero.zql"));
  ASSERT_NE(w, nullptr);
  const TSerie& serie = w->Document().Serie;
  const auto expected = [&](const design::CheckOptions& o) {
    return FormatFixed(*design::CheckCrossSection(serie.Secciones[0], serie.Material, o).N_Rd, 3);  // t
  };
  const auto cell = [&] {
    return w->Model()->data(w->Model()->index(0, kListColumns), Qt::DisplayRole).toString().toStdString();
  };
  EXPECT_EQ(cell(), expected({}));
  {
    test::ModalCloser closer(kIdOk, [](QWidget* sheet) {
      auto* tabs = sheet->findChild<QTabWidget*>();
      ASSERT_NE(tabs, nullptr);
      tabs->setCurrentIndex(tabs->count() - 1);
      auto* cte = test::ControlById<QRadioButton>(sheet, 2553);
      ASSERT_NE(cte, nullptr);
      cte->setChecked(true);
    });
    app->Router().Execute(CommandId::kOptions);
  }
  design::CheckOptions cte;
  cte.norma = design::DesignCode::kCteDbSeA;
  EXPECT_NE(expected(cte), expected({}));
  EXPECT_EQ(cell(), expected(cte));
}

}  // namespace
}  // namespace zq
