// The section and properties sheets as the series window runs them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>

#include "gui/series_hooks.h"
#include "pages/page_hooks.h"
#include "platform/messages.h"
#include "seriewin/series_list_model.h"
#include "seriewin/series_list_view.h"
#include "seriewin/series_window.h"
#include "tests/gui/gui_test_support.h"
#include "tests/pages/page_test_helpers.h"

namespace zq {
namespace {

using test::ControlById;
using test::ModalCloser;
using test::TypeInto;

class SeriesWindowPages : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = SeriesWindowHooks();
    InstallPageHooks();
  }
  void TearDown() override { SeriesWindowHooks() = saved; }

  QString Cell(SeriesWindow& w, int row, int column) {
    return w.Model()->data(w.Model()->index(row, column), Qt::DisplayRole).toString();
  }
  int SelectedRow(SeriesWindow& w) {
    const QModelIndexList rows = w.List()->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
  }

  SeriesHooks saved;
};

TEST_F(SeriesWindowPages, AddCopyAndEditLandInTheSeriesAndItsList) {
  SeriesDocument doc;
  doc.SetFileName("/perfiles/IPE.zql");
  doc.Serie.Modificada = false;
  SeriesWindow w(std::move(doc));

  {
    ModalCloser sheet(kIdOk, [](QWidget* s) {
      TypeInto(ControlById<QLineEdit>(s, 5005), "10");
      TypeInto(ControlById<QLineEdit>(s, 5006), "20");
      TypeInto(ControlById<QLineEdit>(s, 5007), "1");
      TypeInto(ControlById<QLineEdit>(s, 5008), "0.6");
    });
    EXPECT_TRUE(w.DoCommand(3001));
    EXPECT_EQ(sheet.Title(), QStringLiteral("Nueva Secci\u00f3n"));
  }
  TSerie& serie = w.Document().Serie;
  ASSERT_EQ(w.Model()->rowCount(), 1);
  EXPECT_TRUE(serie.Modificada);
  EXPECT_EQ(Cell(w, 0, 0), QStringLiteral("IPE Secci\u00f3n 0"));
  EXPECT_EQ(Cell(w, 0, 1), "10.00");
  EXPECT_EQ(Cell(w, 0, 9), "30.800");  // 10 x 1 x 2 + 18 x 0.6
  EXPECT_EQ(SelectedRow(w), 0);

  {
    ModalCloser sheet(kIdOk, [](QWidget* s) {
      TypeInto(ControlById<QLineEdit>(s, 5002), "copia");
    });
    EXPECT_TRUE(w.DoCommand(3004));
  }
  ASSERT_EQ(w.Model()->rowCount(), 2);
  EXPECT_EQ(serie.Seleccion, 1);
  EXPECT_EQ(SelectedRow(w), 1);
  EXPECT_EQ(Cell(w, 1, 0), "IPE copia");
  EXPECT_EQ(Cell(w, 1, 9), "30.800");

  {
    ModalCloser sheet(kIdOk, [](QWidget* s) {
      TypeInto(ControlById<QLineEdit>(s, 5006), "40");  // no recalculation when editing
    });
    emit w.List()->DoubleClicked();
    EXPECT_EQ(sheet.Title(), "IPE copia");
  }
  ASSERT_EQ(w.Model()->rowCount(), 2);
  EXPECT_EQ(Cell(w, 1, 2), "40.00");
  EXPECT_EQ(Cell(w, 1, 9), "30.800");
}

TEST_F(SeriesWindowPages, PropertiesApplyOnlyOnOk) {
  SeriesDocument doc;
  doc.SetFileName("Sec1.zql");
  doc.Serie.Modificada = false;
  SeriesWindow w(std::move(doc));
  {
    ModalCloser sheet(kIdCancel, [](QWidget* s) {
      ControlById<QComboBox>(s, 5004)->setCurrentIndex(kCircular);
    });
    EXPECT_TRUE(w.DoCommand(1901));
    EXPECT_EQ(sheet.Title(), "Sec1");
  }
  EXPECT_EQ(w.Document().Serie.Tipo, kSeccionI);
  EXPECT_FALSE(w.Document().Serie.Modificada);
  {
    ModalCloser sheet(kIdOk, [](QWidget* s) {
      ControlById<QComboBox>(s, 5004)->setCurrentIndex(kCircular);
    });
    EXPECT_TRUE(w.DoCommand(1901));
  }
  EXPECT_EQ(w.Document().Serie.Tipo, kCircular);
  EXPECT_TRUE(w.Document().Serie.Modificada);
}

}  // namespace
}  // namespace zq
