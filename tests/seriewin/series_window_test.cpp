// SPDX-License-Identifier: GPL-3.0-or-later
#include "seriewin/series_window.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "design/cross_section_check.h"
#include "design/extra_columns.h"
#include "files/kept_types.h"
#include "files/series_files.h"
#include "gui/app_state.h"
#include "gui/qt_text.h"
#include "model/section_properties.h"
#include "model/term_origin.h"
#include "platform/c_numbers.h"
#include "pages/seccion_sheet.h"
#include "platform/messages.h"
#include "report/table_text.h"
#include "resources/string_table.h"
#include "seriewin/series_list_model.h"
#include "seriewin/series_list_view.h"
#include "tests/gui/fake_series_services.h"
#include "tests/gui/gui_test_support.h"
#include "tests/pages/page_test_helpers.h"
#include "tests/seriewin/series_window_fixture.h"

namespace zq {
namespace {

using enum CommandId;
using test::ControlById;
using test::ModalCloser;
using test::Section;
using test::SeriesWindowTest;
using test::TypeInto;

struct CloseCase {
  const char* name;
  bool modified;
  bool untitled;
  int answer;
  bool closes;
  bool written;
};

class CloseQuestion : public SeriesWindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseQuestion, AnswerDecidesWhetherToSaveAndClose) {
  const CloseCase c = GetParam();
  SeriesWindow* w = Open("Vigas.zql", {Section("A", 0.1)}, c.untitled);
  w->Document().Serie.Modificada = c.modified;
  QPointer<SeriesWindow> guard(w);
  messages.QueueAnswer(c.answer);
  std::unique_ptr<test::ModalCloser> dialog;
  // An untitled series asks for a name; the dialog is cancelled.
  if (c.modified && c.answer == kIdYes && c.untitled) dialog = std::make_unique<test::ModalCloser>(kIdCancel);
  w->close();
  dialog.reset();
  EXPECT_EQ(Gone(guard), c.closes);
  EXPECT_EQ(std::filesystem::exists(temp.File("Vigas.zql")), c.written);
  if (!c.modified) {
    EXPECT_TRUE(messages.Messages().empty());
    return;
  }
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].id, MessageId::kSaveChanges);
  EXPECT_EQ(messages.Messages()[0].argument, temp.File("Vigas.zql"));
  EXPECT_EQ(messages.Messages()[0].flags, 35u);
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseQuestion,
                         ::testing::Values(CloseCase{"Unmodified", false, false, kIdYes, true, false},
                                           CloseCase{"Cancel", true, false, kIdCancel, false, false},
                                           CloseCase{"No", true, false, kIdNo, true, false},
                                           CloseCase{"YesSaves", true, false, kIdYes, true, true},
                                           CloseCase{"YesUntitledDialogCancelled", true, true, kIdYes, false,
                                                     false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeriesWindowTest, EnablersFollowTheSectionsAndTheServices) {
  const auto enabled = [](SeriesWindow* w, CommandId id) {
    CommandState s;
    EXPECT_TRUE(w->EnableCommand(id, s)) << id;
    return s.enabled;
  };
  // A window nothing serves: no sheets, no printing.
  SeriesWindow* alone = new SeriesWindow(SeriesDocument{}, nullptr);
  area.addSubWindow(alone);
  for (CommandId id : {kSave, kSaveAs, kImport}) EXPECT_TRUE(enabled(alone, id)) << id;
  for (CommandId id : {kPageSetup, kPrintPreview, kPrint, kProperties, kAddSection, kAddFromCatalogue,
                       kRemoveSection, kEditSection, kCopySection, kSortSections, kRecalculate})
    EXPECT_FALSE(enabled(alone, id)) << id;
  alone->Document().Serie.Secciones.Append(Section("A", 0.1));
  for (CommandId id :
       {kPageSetup, kPrintPreview, kPrint, kProperties, kAddSection, kEditSection, kCopySection}) {
    EXPECT_FALSE(enabled(alone, id)) << id;
    EXPECT_TRUE(alone->DoCommand(id)) << id;  // run anyway, it does nothing
  }
  EXPECT_EQ(alone->Document().Serie.Secciones.Count(), 1u);

  // Served: the sheets at once, the rest once there is a section; printing
  // as the services decide for this document.
  SeriesWindow* w = Open("Vacia.zql", {});
  for (CommandId id : {kProperties, kAddSection, kAddFromCatalogue}) EXPECT_TRUE(enabled(w, id)) << id;
  for (CommandId id : {kPageSetup, kPrintPreview, kPrint, kPrintSheets, kRemoveSection, kEditSection,
                       kCopySection, kSortSections, kRecalculate, kCopyTable})
    EXPECT_FALSE(enabled(w, id)) << id;
  w->Document().Serie.Secciones.Append(Section("A", 0.1));
  for (CommandId id : {kRemoveSection, kEditSection, kCopySection, kSortSections, kRecalculate, kCopyTable})
    EXPECT_TRUE(enabled(w, id)) << id;
  const SeriesDocument* asked = nullptr;
  services.pageSetupEnabled = [] { return true; };
  services.printEnabled = [&](const SeriesDocument& doc) {
    asked = &doc;
    return true;
  };
  for (CommandId id : {kPageSetup, kPrintPreview, kPrint, kPrintSheets}) EXPECT_TRUE(enabled(w, id)) << id;
  EXPECT_EQ(asked, &w->Document());
  const SeriesDocument* printed = nullptr;
  services.printSheets = [&](QWidget*, const SeriesDocument& doc) { printed = &doc; };
  EXPECT_TRUE(w->DoCommand(kPrintSheets));
  EXPECT_EQ(printed, &w->Document());
}

TEST_F(SeriesWindowTest, RecalculateOnlyAfterYes) {
  TSeccion s = Section("A", 0.1, 1.0);
  SeriesWindow* w = Open("R.zql", {s});
  messages.QueueAnswer(kIdNo);
  w->Recalculate();
  EXPECT_EQ(w->Document().Serie.Secciones[0].A, 1.0);
  EXPECT_FALSE(w->Document().Serie.Modificada);
  messages.QueueAnswer(kIdYes);
  w->Recalculate();
  EXPECT_NEAR(w->Document().Serie.Secciones[0].A, 0.01, 1e-12);
  ASSERT_EQ(messages.Messages().size(), 2u);
  EXPECT_EQ(messages.Messages()[0].id, MessageId::kRecalculateAll);
  EXPECT_EQ(messages.Messages()[0].flags, 36u);
  // The recalculated values are a change to save.
  EXPECT_TRUE(w->Document().Serie.Modificada);
}

// Edit through the real section sheet: a dimension changed without
// recalculation, Aceptar asks (11042), No keeps the typed terms and the list
// marks the name (italics and a tooltip); Recalcular clears the mark.
TEST_F(SeriesWindowTest, TermsLeftBehindByAnEditAreMarkedInTheList) {
  services.editSection = [](QWidget* parent, TSerie& serie, const std::string& name) {
    return EditSection(parent, serie, name, UnitSystem::kClassic);
  };
  TSeccion girder("X", "V1", kSeccionI, 0.4, 0.9, 0.02, 0.012);
  CalcularCentro(girder);
  CalcularTerminos(girder, TSerie().Material.Pe);
  SeriesWindow* w = Open("V.zql", {girder});
  w->Document().Serie.Tipo = kSeccionI;
  const QModelIndex name = w->Model()->index(0, 0);
  auto italic = [&] { return w->Model()->data(name, Qt::FontRole).value<QFont>().italic(); };
  EXPECT_FALSE(italic());
  EXPECT_FALSE(w->Model()->data(name, Qt::ToolTipRole).isValid());

  messages.QueueAnswer(kIdNo);
  {
    ModalCloser closer(kIdOk, [](QWidget* sheet) { TypeInto(ControlById<QLineEdit>(sheet, 5008), "2.1"); });
    w->Edit();
  }
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].id, MessageId::kTermsNotRecomputed);
  EXPECT_EQ(messages.Messages()[0].flags, 35u);
  EXPECT_EQ(messages.Messages()[0].argument, "V1");
  const TSeccion& edited = w->Document().Serie.Secciones[0];
  EXPECT_DOUBLE_EQ(edited.d, 0.021);
  EXPECT_EQ(edited.A, girder.A);  // kept as it was
  EXPECT_TRUE(italic());
  EXPECT_EQ(w->Model()->data(name, Qt::ToolTipRole).toString(), FromCp1252(StringById(kStaleTermsToolTipId)));

  messages.QueueAnswer(kIdYes);
  w->Recalculate();
  EXPECT_FALSE(italic());
}

TEST_F(SeriesWindowTest, RemoveAndSortRefillTheListAndKeepTheSelectionInside) {
  SeriesWindow* w = Open("S.zql", {Section("C", 0.3), Section("A", 0.1), Section("B", 0.2)});
  SeriesListView* list = w->List();
  list->SelectRow(2);
  EXPECT_EQ(w->Document().Serie.Seleccion, 2);
  w->Remove();
  EXPECT_EQ(w->Document().Serie.Seleccion, 1);
  EXPECT_EQ(w->Model()->rowCount(), 2);
  EXPECT_EQ(list->selectionModel()->selectedRows().value(0).row(), 1);
  EXPECT_TRUE(w->Document().Serie.Modificada);
  w->Sort();
  EXPECT_EQ(w->Model()->data(w->Model()->index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("S A"));
  // A click on a row selects its section at once.
  const QRect row0 = list->visualRect(w->Model()->index(0, 3));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row0.center());
  EXPECT_EQ(w->Document().Serie.Seleccion, 0);
}

TEST_F(SeriesWindowTest, AddAppendsOneRowAndDoubleClickEditsOnlyWithSections) {
  int edits = 0;
  services.addSection = [&](QWidget*, TSerie& serie, const std::string& name) {
    ++edits;
    EXPECT_EQ(name, "D");
    serie.Append(Section("N", 0.5));
    return true;
  };
  services.editSection = [&](QWidget*, TSerie& serie, const std::string& name) {
    ++edits;
    EXPECT_EQ(name, "D");
    const size_t selected = static_cast<size_t>(serie.Seleccion);
    serie.Replace(selected, serie.Secciones.At(selected));
    return true;
  };
  SeriesWindow* w = Open("D.zql", {});
  QTest::mouseDClick(w->List()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(edits, 0);
  w->Add();
  w->Add();
  EXPECT_EQ(w->Model()->rowCount(), 2);
  EXPECT_EQ(w->Document().Serie.Seleccion, 1);
  EXPECT_EQ(w->List()->selectionModel()->selectedRows().value(0).row(), 1);
  // A double click below the rows edits the selected section.
  QTest::mouseDClick(w->List()->viewport(), Qt::LeftButton, {},
                     QPoint(20, w->List()->viewport()->height() - 3));
  EXPECT_EQ(edits, 3);
}

// The table goes to the clipboard as the core formats it, with the decimal
// separator of the user's locale (the tests run under es_ES: a comma).
TEST_F(SeriesWindowTest, CopyTablePutsTextAndHtmlOnTheClipboard) {
  SeriesWindow* w = Open("Tabla.zql", {Section("A", 0.125, 0.001)});
  EXPECT_TRUE(w->DoCommand(kCopyTable));
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  const std::string decimal = QLocale::system().decimalPoint().toStdString();
  const CopiedTable expected = FormatCopiedTable(w->Document().Serie, UnitSystem::kClassic, decimal);
  EXPECT_EQ(data->text().toStdString(), expected.text);
  EXPECT_NE(data->text().indexOf(QStringLiteral("\nA\t12") + QString::fromStdString(decimal) + "5\t"), -1)
      << data->text().toStdString();
  ASSERT_TRUE(data->hasHtml());
  EXPECT_EQ(data->html().toStdString(), expected.html);
  EXPECT_FALSE(w->Document().Serie.Modificada);
}

// Save As a ".csv" name writes the table, which opens to the same sections,
// in the dialect of the locale: ";" and a decimal comma in Spain.
TEST_F(SeriesWindowTest, SaveAsCsvWritesTheTable) {
  const QLocale before;
  const struct {
    const char* locale;
    const char* file;
    std::string start;
  } cases[] = {{"C", "Tabla.csv", "Nombre,Tipo,a (cm),"},
               {"es_ES", "Hoja.csv", "\xEF\xBB\xBFNombre;Tipo;a (cm);"}};
  for (const auto& c : cases) {
    QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
    SeriesWindow* w = Open("Viejo.zql", {Section("A", 0.1, 0.0123), Section("B", 0.2)});
    test::ModalCloser closer(
        kIdOk, [&](QWidget* dialog) { test::TypeFileName(dialog, QString::fromLatin1(c.file)); });
    w->SaveAs();
    QLocale::setDefault(before);
    const std::string bytes = test::ReadAll(temp.File(c.file));
    EXPECT_EQ(bytes.substr(0, c.start.size()), c.start);
    SeriesDocument back;
    ASSERT_EQ(OpenSeries(back, temp.File(c.file)), ReadOutcome::kOk);
    ASSERT_EQ(back.Serie.Secciones.Count(), 2u);
    EXPECT_TRUE(SameRecord(back.Serie.Secciones[0], w->Document().Serie.Secciones[0]));
  }
}

// The decimal comma chosen for the screen shows in the list only: the native
// file, the CSV table and the copied table are byte for byte those written
// with the point.
TEST_F(SeriesWindowTest, TheDecimalCommaShowsInTheListAndNeverInFilesOrTheCopiedTable) {
  struct Written {
    QString cell;
    std::string native, csv;
    QString copied;
  };
  const auto write = [&](DecimalMark mark) {
    services.mark = mark;
    Written out;
    // Written afresh each time, so that equal bytes are not an old file.
    std::filesystem::remove(temp.File("Tabla.zql"));
    std::filesystem::remove(temp.File("Tabla.csv"));
    for (const char* name : {"Tabla.zql", "Tabla.csv"}) {
      SeriesWindow* w = Open(name, {Section("A", 0.125, 0.001), Section("B.2", 0.2, 1.5e-7)});
      w->Document().Serie.Tipo = kRectangular;
      out.cell = w->Model()->data(w->Model()->index(0, 1), Qt::DisplayRole).toString();
      EXPECT_TRUE(w->Save()) << name;
      EXPECT_TRUE(w->DoCommand(kCopyTable));
      out.copied = QGuiApplication::clipboard()->text();
      w->close();
    }
    out.native = test::ReadAll(temp.File("Tabla.zql"));
    out.csv = test::ReadAll(temp.File("Tabla.csv"));
    return out;
  };
  const Written point = write(DecimalMark::kPoint);
  const Written comma = write(DecimalMark::kComma);
  EXPECT_EQ(point.cell, "12.50");
  EXPECT_EQ(comma.cell, "12,50");
  EXPECT_FALSE(point.native.empty());
  EXPECT_EQ(comma.native, point.native);
  EXPECT_NE(point.csv.find("B.2"), std::string::npos);
  EXPECT_EQ(comma.csv, point.csv);
  EXPECT_EQ(comma.copied, point.copied);
}

// A table holds no material: Save As ".csv" with a changed material asks
// first, naming it. No writes nothing and changes nothing; Yes writes, and
// the window stays modified, so that closing it asks again.
TEST_F(SeriesWindowTest, SavingAsCsvAsksBeforeLosingTheMaterialAndStaysModified) {
  SeriesWindow* w = Open("Acero.zql", {Section("A", 0.1), Section("B", 0.2)});
  TSerie& serie = w->Document().Serie;
  serie.Tipo = serie.Secciones[0].Tipo;  // only the material is at stake
  serie.Material.Pe = 8.0;
  serie.Modificada = true;
  const auto saveAsTable = [&] {
    test::ModalCloser closer(kIdOk,
                             [](QWidget* dialog) { test::TypeFileName(dialog, QStringLiteral("m.csv")); });
    return w->SaveAs();
  };

  messages.QueueAnswer(kIdNo);
  EXPECT_FALSE(saveAsTable());
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].id, MessageId::kFormatLoses);
  EXPECT_EQ(messages.Messages()[0].flags, 36u);
  EXPECT_EQ(
      messages.Messages()[0].text,
      "Al guardar en este formato se perder\u00E1 lo siguiente: el material A42.\n\n\u00BFDesea continuar?");
  EXPECT_FALSE(std::filesystem::exists(temp.File("m.csv")));
  EXPECT_EQ(w->windowTitle().toStdString(), temp.File("Acero.zql"));
  EXPECT_EQ(serie.Secciones[0].SerieText(), "Acero");
  EXPECT_EQ(serie.Material.Pe, 8.0);
  EXPECT_TRUE(serie.Modificada);

  messages.QueueAnswer(kIdYes);
  EXPECT_TRUE(saveAsTable());
  EXPECT_EQ(messages.Messages().size(), 2u);
  // The table, in the dialect of the test's Spanish locale.
  EXPECT_EQ(test::ReadAll(temp.File("m.csv")).substr(0, 15), "\xEF\xBB\xBFNombre;Tipo;");
  EXPECT_EQ(w->windowTitle().toStdString(), temp.File("m.csv"));
  EXPECT_TRUE(serie.Modificada);
  EXPECT_FALSE(serie.SinTitulo);

  // Closing asks to save; Cancel keeps the window and the material.
  messages.QueueAnswer(kIdCancel);
  EXPECT_FALSE(w->CanClose());
  ASSERT_EQ(messages.Messages().size(), 3u);
  EXPECT_EQ(messages.Messages()[2].id, MessageId::kSaveChanges);
  EXPECT_EQ(serie.Material.Pe, 8.0);
}

TEST_F(SeriesWindowTest, SaveAsRenamesStampsAndWrites) {
  SeriesWindow* w = Open("Viejo.zql", {Section("A", 0.1), Section("B", 0.2)});
  EXPECT_EQ(w->Document().Serie.Secciones[0].SerieText(), "Viejo");
  QString proposed;
  test::ModalCloser closer(kIdOk, [&](QWidget* dialog) {
    proposed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
    test::TypeFileName(dialog, QStringLiteral("Nuevo"));
  });
  w->SaveAs();
  EXPECT_EQ(proposed, QStringLiteral("Viejo.zql"));
  EXPECT_EQ(w->windowTitle().toStdString(), temp.File("Nuevo.zql"));
  EXPECT_EQ(w->Model()->data(w->Model()->index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("Nuevo B"));
  SeriesDocument back;
  ASSERT_EQ(OpenSeries(back, temp.File("Nuevo.zql")), ReadOutcome::kOk);
  ASSERT_EQ(back.Serie.Secciones.Count(), 2u);
  EXPECT_EQ(back.Serie.Secciones[1].SerieText(), "Nuevo");
  EXPECT_FALSE(w->Document().Serie.Modificada);
  EXPECT_FALSE(w->Document().Serie.SinTitulo);
}

// A text file holds one type for the whole series: a save that would give
// sections another type asks first, and No leaves the file, the series and
// the window as they were.
TEST_F(SeriesWindowTest, SavingMixedTypesAsTextAsksFirst) {
  const TSeccion girder("X", "Viga armada", kSeccionI, 1.2, 0.4, 0.02, 0.012);
  SeriesWindow* w = Open("Mixta.txt", {Section("A", 0.1), girder, Section("B", 0.2)});
  TSerie& serie = w->Document().Serie;
  ASSERT_EQ(serie.Tipo, kSeccionI);
  {
    std::ofstream previous(temp.File("Mixta.txt"), std::ios::binary);
    previous << "previous";
  }
  serie.Modificada = true;
  messages.QueueAnswer(kIdNo);
  w->Save();
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].id, MessageId::kTypesLost);
  EXPECT_EQ(messages.Messages()[0].argument, "2");
  EXPECT_EQ(messages.Messages()[0].flags, 36u);
  EXPECT_EQ(test::ReadAll(temp.File("Mixta.txt")), "previous");
  EXPECT_TRUE(serie.Modificada);

  // Save As under another text name, No: no file, the same caption and names.
  messages.QueueAnswer(kIdNo);
  {
    test::ModalCloser closer(kIdOk,
                             [](QWidget* dialog) { test::TypeFileName(dialog, QStringLiteral("Otra.txt")); });
    w->SaveAs();
  }
  EXPECT_EQ(messages.Messages().size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(temp.File("Otra.txt")));
  EXPECT_EQ(w->windowTitle().toStdString(), temp.File("Mixta.txt"));
  EXPECT_EQ(serie.Secciones[0].SerieText(), "Mixta");
  EXPECT_TRUE(serie.Modificada);

  // Yes saves, and the window stays modified: it holds types the file does
  // not give back. The same types in the native format ask nothing.
  messages.QueueAnswer(kIdYes);
  w->Save();
  EXPECT_NE(test::ReadAll(temp.File("Mixta.txt")), "previous");
  EXPECT_TRUE(serie.Modificada);
  {
    test::ModalCloser closer(
        kIdOk, [](QWidget* dialog) { test::TypeFileName(dialog, QStringLiteral("Mixta.zql")); });
    w->SaveAs();
  }
  EXPECT_EQ(messages.Messages().size(), 3u);
  EXPECT_TRUE(std::filesystem::exists(temp.File("Mixta.zql")));
  EXPECT_FALSE(serie.Modificada);
}

// The chosen columns are worked out again when what they follow changes:
// the material (Propiedades), the check options, an edit and an undo.
TEST_F(SeriesWindowTest, ChosenColumnsFollowTheMaterialTheOptionsAndTheEdits) {
  int npl = -1;
  for (int c = 0; c < kExtraColumnCount; ++c)
    if (ExtraColumns()[static_cast<size_t>(c)].key == std::string_view("Npl_Rd")) npl = c;
  SaveChosenColumns({npl});
  TSeccion girder("X", "V1", kSeccionI, 0.3, 0.3, 0.019, 0.011);
  CalcularCentro(girder);
  SeriesWindow* w = Open("V.zql", {girder});
  SeriesListModel* model = w->Model();
  ASSERT_EQ(model->columnCount(), kListColumns + 1);
  const auto cell = [&] { return model->data(model->index(0, kListColumns), Qt::DisplayRole).toString().toStdString(); };
  const auto expected = [&](double fyNmm2, double gammaM0) {
    return FormatFixed(ComputeSectionProperties(w->Document().Serie.Secciones[0])->A * fyNmm2 * 1000 / gammaM0 /
                           kStandardGravity,
                       3);  // t
  };
  const double a42 = w->Document().Serie.Material.fk * kStandardGravity / 1000;  // N/mm2
  EXPECT_EQ(cell(), expected(a42, 1.0));

  services.properties = [](QWidget*, TSerie& serie, const std::string&) {
    serie.Material.fk = 355 / (kStandardGravity / 1000);
    return true;
  };
  w->Properties();
  EXPECT_EQ(cell(), expected(355, 1.0));

  design::CheckOptions options;
  options.norma = design::DesignCode::kCteDbSeA;
  model->SetCheckOptions(options);
  EXPECT_EQ(cell(), expected(355, 1.05));

  services.editSection = [](QWidget*, TSerie& serie, const std::string&) {
    serie.Secciones[0].c = 0.025;
    return true;
  };
  w->Edit();
  EXPECT_EQ(cell(), expected(355, 1.05));
  EXPECT_TRUE(w->DoCommand(kUndo));
  EXPECT_EQ(w->Document().Serie.Secciones[0].c, 0.019);
  EXPECT_EQ(cell(), expected(355, 1.05));
  // A material without fk: no figure, and the tooltip says why.
  w->Document().Serie.Material.fk = 0;
  model->ExtrasChanged();
  EXPECT_EQ(cell(), "-");
  EXPECT_EQ(model->data(model->index(0, kListColumns), Qt::ToolTipRole).toString(),
            FromCp1252(StringById(15468)));
}

}  // namespace
}  // namespace zq
