// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_services.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTableWidget>

#include "app/application.h"
#include "app/mdi_client.h"
#include "gui/qt_text.h"
#include "pages/catalogue_dialog.h"
#include "pages/program_catalogue.h"
#include "pages/seccion_general_page.h"
#include "platform/messages.h"
#include "print/rango_template.h"
#include "resources/string_table.h"
#include "seriewin/series_list_model.h"
#include "seriewin/series_list_view.h"
#include "seriewin/series_undo.h"
#include "seriewin/series_window.h"
#include "tests/app/app_fixture.h"
#include "tests/gui/gui_test_support.h"
#include "tests/pages/page_test_helpers.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_dir.h"

namespace zq {
namespace {

using enum CommandId;
using test::AppTest;
using test::ControlById;
using test::ModalCloser;
using test::TypeInto;

// The section and properties sheets as the series window runs them through
// the program's services.
class SeriesWindowPages : public ::testing::Test {
 protected:
  QString Cell(SeriesWindow& w, int row, int column) {
    return w.Model()->data(w.Model()->index(row, column), Qt::DisplayRole).toString();
  }
  int SelectedRow(SeriesWindow& w) {
    const QModelIndexList rows = w.List()->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
  }

  // A window on an empty series read from its file, on the program's services.
  std::unique_ptr<SeriesWindow> Window(const std::string& fileName) {
    SeriesDocument doc;
    doc.SetFileName(fileName);
    doc.Serie.Modificada = false;
    return std::make_unique<SeriesWindow>(std::move(doc), services.get());
  }

  std::unique_ptr<SeriesServices> services = MakeProgramServices();
};

TEST_F(SeriesWindowPages, AddCopyAndEditLandInTheSeriesAndItsList) {
  auto window = Window("/perfiles/IPE.zql");
  SeriesWindow& w = *window;

  {
    ModalCloser sheet(kIdOk, [](QWidget* s) {
      TypeInto(ControlById<QLineEdit>(s, 5005), "10");
      TypeInto(ControlById<QLineEdit>(s, 5006), "20");
      TypeInto(ControlById<QLineEdit>(s, 5007), "1");
      TypeInto(ControlById<QLineEdit>(s, 5008), "0.6");
    });
    EXPECT_TRUE(w.DoCommand(kAddSection));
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
    ModalCloser sheet(kIdOk, [](QWidget* s) { TypeInto(ControlById<QLineEdit>(s, 5002), "copia"); });
    EXPECT_TRUE(w.DoCommand(kCopySection));
  }
  ASSERT_EQ(w.Model()->rowCount(), 2);
  EXPECT_EQ(serie.Seleccion, 1);
  EXPECT_EQ(SelectedRow(w), 1);
  EXPECT_EQ(Cell(w, 1, 0), "IPE copia");
  EXPECT_EQ(Cell(w, 1, 9), "30.800");

  {
    // Aceptar asks whether to compute the terms the new b left behind: No.
    test::MessageRecorder messages;
    messages.QueueAnswer(kIdNo);
    ModalCloser sheet(kIdOk, [](QWidget* s) {
      TypeInto(ControlById<QLineEdit>(s, 5006), "40");  // no recalculation when editing
    });
    emit w.List()->DoubleClicked();
    EXPECT_EQ(sheet.Title(), "IPE copia");
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].id, MessageId::kTermsNotRecomputed);
  }
  ASSERT_EQ(w.Model()->rowCount(), 2);
  EXPECT_EQ(Cell(w, 1, 2), "40.00");
  EXPECT_EQ(Cell(w, 1, 9), "30.800");
}

TEST_F(SeriesWindowPages, PropertiesApplyOnlyOnOk) {
  auto window = Window("Sec1.zql");
  SeriesWindow& w = *window;
  {
    ModalCloser sheet(kIdCancel,
                      [](QWidget* s) { ControlById<QComboBox>(s, 5004)->setCurrentIndex(kCircular); });
    EXPECT_TRUE(w.DoCommand(kProperties));
    EXPECT_EQ(sheet.Title(), "Sec1");
  }
  EXPECT_EQ(w.Document().Serie.Tipo, kSeccionI);
  EXPECT_FALSE(w.Document().Serie.Modificada);
  {
    ModalCloser sheet(kIdOk, [](QWidget* s) { ControlById<QComboBox>(s, 5004)->setCurrentIndex(kCircular); });
    EXPECT_TRUE(w.DoCommand(kProperties));
  }
  EXPECT_EQ(w.Document().Serie.Tipo, kCircular);
  EXPECT_TRUE(w.Document().Serie.Modificada);
}

// The program as main builds it: a new series asks for its properties, Add
// reaches the section sheet, and print and preview reach the range dialog
// (and the preview) only once the series has a section.
// The catalogue through the program's services: a profile picked on the
// section page of an I and of a tube series, several UPN added at once to a
// U series, and that addition undone in one step.
TEST_F(SeriesWindowPages, CatalogueProfilesReachTheSeries) {
  test::TempDir dir;
  test::MessageRecorder messages;
  SharedAppData().settings.ProgramDir = ZENQUIL_SOURCE_DATA_DIR;
  ForgetProgramCatalogue();
  const auto pick = [](const char* search) {
    return [search](QWidget* sheet) {
      ModalCloser dialog(kIdOk, [search](QWidget* d) {
        TypeInto(ControlById<QLineEdit>(d, kCatalogueSearchId), QString::fromLatin1(search));
      });
      ControlById<QPushButton>(sheet, kCatalogueButtonId)->click();
    };
  };
  struct Case {
    int32_t tipo;
    const char* search;
    const char* name;
  } const cases[] = {{kSeccionI, "heb 300", "HEB 300"}, {kTubular, "chs 168.3x5", "CHS 168.3x5"}};
  for (const Case& c : cases) {
    auto window = Window("/perfiles/Serie.zql");
    window->Document().Serie.Tipo = c.tipo;
    {
      ModalCloser sheet(kIdOk, pick(c.search));
      EXPECT_TRUE(window->DoCommand(kAddSection));
    }
    ASSERT_EQ(window->Document().Serie.Secciones.Count(), 1u);
    TSeccion expected = *ComputedSeccionOfProfile(*FindProfile(ProgramCatalogue(), c.name),
                                                  window->Document().Serie.Material.Pe);
    expected.SetSerie("Serie");
    EXPECT_TRUE(SameRecord(window->Document().Serie.Secciones[0], expected)) << c.name;
    EXPECT_EQ(Cell(*window, 0, 0), QStringLiteral("Serie ") + c.name);
  }

  auto window = Window("/perfiles/U.zql");
  SeriesWindow& w = *window;
  w.Document().Serie.Tipo = kSeccionU;
  {
    ModalCloser dialog(kIdOk, [](QWidget* d) {
      // It opens on the tube picked last; the family typed chooses its own.
      auto* family = ControlById<QComboBox>(d, kCatalogueFamilyId);
      EXPECT_EQ(family->currentText(), "CHS");
      TypeInto(ControlById<QLineEdit>(d, kCatalogueSearchId), QStringLiteral("upn"));
      EXPECT_EQ(family->currentText(), "UPN");
      static_cast<CatalogueDialog*>(d)->Profiles()->selectAll();
    });
    EXPECT_TRUE(w.DoCommand(kAddFromCatalogue));
  }
  const size_t upn = FilterProfiles(ProgramCatalogue(), "UPN", "").size();
  ASSERT_GT(upn, 10u);
  EXPECT_EQ(w.Model()->rowCount(), static_cast<int>(upn));
  EXPECT_EQ(SelectedRow(w), static_cast<int>(upn) - 1);
  EXPECT_TRUE(w.Document().Serie.Modificada);
  EXPECT_EQ(w.History()->UndoCommand(), CommandId::kAddFromCatalogue);
  EXPECT_TRUE(w.DoCommand(kUndo));
  EXPECT_EQ(w.Model()->rowCount(), 0);
  EXPECT_FALSE(w.Document().Serie.Modificada);
  EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(AppTest, TheProgramsOwnWiringReachesTheSheetsAndThePrintPath) {
  Start(BuildZenquilApp({}));
  SeriesWindow* w = nullptr;
  {
    ModalCloser properties(kIdCancel);
    w = app->Client()->NewSeries();
    EXPECT_EQ(properties.Title(), "Sec1");
  }
  ASSERT_NE(w, nullptr);
  CommandRouter& r = app->Router();
  r.UpdateAll();
  EXPECT_TRUE(r.Action(kPageSetup)->isEnabled());
  for (CommandId id : {kPrintPreview, kPrint}) EXPECT_FALSE(r.Action(id)->isEnabled()) << id;

  {
    ModalCloser sheet(kIdOk, [](QWidget* s) {
      TypeInto(ControlById<QLineEdit>(s, 5005), "10");
      TypeInto(ControlById<QLineEdit>(s, 5006), "20");
    });
    r.Action(kAddSection)->trigger();
    EXPECT_EQ(sheet.Title(), QStringLiteral("Nueva Secci\u00f3n"));
  }
  ASSERT_EQ(w->Model()->rowCount(), 1);
  for (CommandId id : {kPrintPreview, kPrint}) EXPECT_TRUE(r.Action(id)->isEnabled()) << id;

  const QString rangeTitle = StringText(11304) + StringText(15051);
  {
    ModalCloser range(kIdCancel, [](QWidget* d) { ControlById<QLineEdit>(d, kRangoEditFirst); });
    r.Action(kPrint)->trigger();
    EXPECT_EQ(range.Title(), rangeTitle);
  }
  {
    ModalCloser range(kIdOk);
    bool previewed = false;
    ModalCloser preview(kIdCancel,
                        [&](QWidget* d) { previewed = qobject_cast<QPrintPreviewDialog*>(d) != nullptr; });
    r.Action(kPrintPreview)->trigger();
    EXPECT_EQ(range.Title(), rangeTitle);
    EXPECT_TRUE(previewed);
  }
  EXPECT_TRUE(messages.Messages().empty());
}

}  // namespace
}  // namespace zq
