// SPDX-License-Identifier: GPL-3.0-or-later
#include "seriewin/series_list_view.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "model/cell_format.h"
#include "seriewin/series_list_model.h"

namespace zq {
namespace {

constexpr int kIyColumn = 11;

// HEB 500: Iy 104255 cm4, the widest of the dimensions and terms here.
TSeccion Heb500() {
  TSeccion s("HEB", "500", kSeccionI, 0.5, 0.3, 0.028, 0.0145);
  s.A = 0.02386;
  s.Iy = 1.04255e-3;
  s.Wy = 4.287e-3;
  s.p = 0.1873;
  return s;
}

class SeriesListViewTest : public ::testing::Test {
 protected:
  void Show(int width = 1000) {
    model = new SeriesListModel(serie, UnitSystem::kClassic, &view);
    view.setModel(model);
    view.resize(width, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  }

  // No cell of the column is cut: the delegate's own measure of the rows in
  // view fits, and so does the text in the view's font.
  void ExpectFits(int column, const QString& text) {
    EXPECT_GE(view.columnWidth(column), Measured(column)) << column;
    EXPECT_GT(view.columnWidth(column), view.fontMetrics().horizontalAdvance(text)) << column;
  }

  // The delegate's measure of the column's cells in view.
  int Measured(int column) const {
    return static_cast<const QAbstractItemView&>(view).sizeHintForColumn(column);
  }

  TSerie serie;
  SeriesListView view;
  SeriesListModel* model = nullptr;
};

TEST_F(SeriesListViewTest, ColumnsFitTheirWidestValuesAndGrowWithNewRows) {
  serie.Secciones.Append(TSeccion("HEB", "100", kSeccionI, 0.1, 0.1));
  serie.Secciones.Append(Heb500());
  Show();
  EXPECT_EQ(model->data(model->index(1, kIyColumn), Qt::DisplayRole).toString(),
            QStringLiteral("104255.000"));
  ExpectFits(kIyColumn, QStringLiteral("104255.000"));
  // Never narrower than before, and every header shows whole.
  for (int c = 0; c < kListColumns; ++c) {
    EXPECT_GE(view.columnWidth(c), ColumnWidth(c)) << c;
    EXPECT_GE(view.columnWidth(c), view.horizontalHeader()->sectionSizeHint(c)) << c;
    EXPECT_GE(view.columnWidth(c), Measured(c)) << c;
  }

  // A welded girder appended, then a long name and a negative value after a
  // full refill: the columns grow to them.
  TSeccion girder("HEB", "Viga armada 2400", kSeccionI, 2.4, 0.6, 0.04, 0.02);
  girder.Iy = 2.5296e-1;  // 25296000.000 cm4
  serie.Secciones.Append(girder);
  model->AppendLast();
  ExpectFits(kIyColumn, QStringLiteral("25296000.000"));
  serie.Secciones.Append(TSeccion("Perfiles armados", "Viga caj\xF3n 1200x600", kCajon, -12.5));
  model->Refill();
  view.scrollToBottom();
  ExpectFits(0, QStringLiteral("Perfiles armados Viga caj\u00F3n 1200x600"));
  ExpectFits(1, QStringLiteral("-1250.00"));
  ExpectFits(kListColumns - 1, QStringLiteral("Caj\u00F3n"));
}

TEST_F(SeriesListViewTest, TheNameColumnStaysInViewWhenTheOthersScroll) {
  for (int i = 0; i < 60; ++i) {
    TSeccion s = Heb500();
    s.SetNombre("Perfil " + std::to_string(i));
    serie.Secciones.Append(s);
  }
  Show(500);
  QTableView* names = view.FrozenColumn();
  ASSERT_TRUE(names->isVisible());
  EXPECT_EQ(names->model(), view.model());
  EXPECT_EQ(names->selectionModel(), view.selectionModel());
  for (int c = 1; c < kListColumns; ++c) EXPECT_TRUE(names->isColumnHidden(c)) << c;
  EXPECT_EQ(names->columnWidth(0), view.columnWidth(0));
  EXPECT_EQ(names->x(), view.viewport()->x());
  EXPECT_EQ(names->width(), view.columnWidth(0));

  // All the way right: the names still show over the scrolled columns.
  view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
  ASSERT_GT(view.horizontalScrollBar()->value(), view.columnWidth(0));
  const QModelIndex shown = names->indexAt(QPoint(5, names->rowHeight(0) / 2));
  EXPECT_EQ(shown.row(), 0);
  EXPECT_EQ(shown.column(), 0);
  EXPECT_EQ(names->visualRect(shown).left(), 0);

  // Down together, whichever moves; a click on a name selects its row.
  view.verticalScrollBar()->setValue(20);
  EXPECT_EQ(names->verticalScrollBar()->value(), 20);
  const QRect row22 = names->visualRect(model->index(22, 0));
  QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, row22.center());
  EXPECT_EQ(view.selectionModel()->selectedRows().value(0).row(), 22);
  QSignalSpy doubleClicks(&view, &SeriesListView::DoubleClicked);
  QTest::mouseDClick(names->viewport(), Qt::LeftButton, {}, row22.center());
  EXPECT_EQ(doubleClicks.count(), 1);

  // A cell brought into view is not left under the names.
  view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
  const QModelIndex a = model->index(22, 1);
  view.scrollTo(a);
  EXPECT_GE(view.visualRect(a).left(), view.columnWidth(0));
  // The name column keeps one width, whichever header is dragged.
  view.horizontalHeader()->resizeSection(0, 250);
  EXPECT_EQ(names->columnWidth(0), 250);
  EXPECT_EQ(names->width(), 250);
}

}  // namespace
}  // namespace zq
