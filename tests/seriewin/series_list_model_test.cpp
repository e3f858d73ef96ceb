// SPDX-License-Identifier: GPL-3.0-or-later
#include "seriewin/series_list_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "model/cell_format.h"

namespace zq {
namespace {

struct CellCase {
  const char* field;
  double TSeccion::*member;
  double stored;
  int column;
  const char* shown;
};

class SeriesListCells : public ::testing::TestWithParam<CellCase> {};

// Formatted from the section when asked, in shown units, with a decimal
// point whatever the user's locale says.
TEST_P(SeriesListCells, ShowTheStoredValueInShownUnits) {
  const CellCase c = GetParam();
  TSerie serie;
  TSeccion s("HEB", "200", kSeccionI);
  s.*c.member = c.stored;
  serie.Secciones.Append(s);
  SeriesListModel model(serie, UnitSystem::kClassic);
  EXPECT_EQ(model.data(model.index(0, c.column), Qt::DisplayRole).toString(), QString::fromLatin1(c.shown));
  EXPECT_EQ(
      model.data(model.index(0, c.column), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight,
      Qt::AlignRight);
}

INSTANTIATE_TEST_SUITE_P(Examples, SeriesListCells,
                         ::testing::Values(CellCase{"a", &TSeccion::a, 0.2, 1, "20.00"},
                                           CellCase{"h", &TSeccion::h, -0.0125, 8, "-1.25"},
                                           CellCase{"A", &TSeccion::A, 0.0068, 9, "68.000"},
                                           CellCase{"Avy", &TSeccion::Avy, 0.0001, 10, "1.000"},
                                           CellCase{"Iy", &TSeccion::Iy, 1.2345e-07, 11, "12.345"},
                                           CellCase{"Wy", &TSeccion::Wy, 2e-6, 12, "2.000"},
                                           CellCase{"Avz", &TSeccion::Avz, 3e-4, 13, "3.000"},
                                           CellCase{"Iz", &TSeccion::Iz, 4e-8, 14, "4.000"},
                                           CellCase{"Wz", &TSeccion::Wz, 5e-6, 15, "5.000"},
                                           CellCase{"It", &TSeccion::It, 6e-8, 16, "6.000"},
                                           CellCase{"Wt", &TSeccion::Wt, 7e-6, 17, "7.000"},
                                           CellCase{"p", &TSeccion::p, 0.05338, 18, "53.380"}),
                         [](const auto& info) { return std::string(info.param.field); });

// The decimal comma chosen on the options sheet: given at the start or
// changed later, every cell shows it at once; the label keeps its points.
TEST(SeriesListModel, DecimalCommaInTheCellsOnly) {
  TSerie serie;
  TSeccion s("HEB", "200.5", kSeccionI, -0.0125);
  s.p = 0.05338;
  serie.Secciones.Append(s);
  SeriesListModel model(serie, UnitSystem::kClassic, nullptr, DecimalMark::kComma);
  const auto cell = [&](int column) { return model.data(model.index(0, column), Qt::DisplayRole).toString(); };
  EXPECT_EQ(cell(0), QStringLiteral("HEB 200.5"));
  EXPECT_EQ(cell(1), QStringLiteral("-1,25"));
  EXPECT_EQ(cell(18), QStringLiteral("53,380"));
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  model.MarkChanged(DecimalMark::kPoint);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(cell(1), QStringLiteral("-1.25"));
  model.UnitsChanged(UnitSystem::kEurocode);
  model.MarkChanged(DecimalMark::kComma);
  EXPECT_EQ(cell(1), QStringLiteral("-12,5"));
}

TEST(SeriesListModel, LabelsHeadersAndLiveValues) {
  TSerie serie;
  serie.Secciones.Append(TSeccion("HEB", "200"));
  serie.Secciones.Append(TSeccion("Ac\xE9ro", ""));
  SeriesListModel model(serie, UnitSystem::kClassic);
  ASSERT_EQ(model.columnCount(), 20);
  ASSERT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("HEB 200"));
  EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("Ac\u00e9ro "));
  EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Nombre"));
  EXPECT_EQ(model.headerData(9, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("A (cm\u00b2)"));
  EXPECT_EQ(model.headerData(18, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("p (kp/m)"));
  // The section's own type, a name to the left like the label.
  EXPECT_EQ(model.headerData(19, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Tipo"));
  serie.Secciones[1].Tipo = kElipticaHueca;
  EXPECT_EQ(model.data(model.index(1, 19), Qt::DisplayRole).toString(),
            QStringLiteral("El\u00edptica hueca"));
  EXPECT_EQ(model.data(model.index(1, 19), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignLeft,
            Qt::AlignLeft);
  EXPECT_EQ(ColumnWidth(0), 163);
  EXPECT_EQ(ColumnWidth(8), 60);
  EXPECT_EQ(ColumnWidth(9), 75);

  // A changed value shows the next time the cell is asked for.
  serie.Secciones[0].a = 0.3;
  EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("30.00"));

  // Append adds one row; the full refill follows a shorter list.
  serie.Secciones.Append(TSeccion("HEB", "300"));
  model.AppendLast();
  EXPECT_EQ(model.rowCount(), 3);
  serie.Secciones.Clear();
  model.Refill();
  EXPECT_EQ(model.rowCount(), 0);
  EXPECT_EQ(model.columnCount(), 20);
}

}  // namespace
}  // namespace zq
