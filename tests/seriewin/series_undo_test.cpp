// SPDX-License-Identifier: GPL-3.0-or-later
#include "seriewin/series_undo.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "files/series_files.h"
#include "gui/qt_text.h"
#include "seriewin/series_list_model.h"
#include "seriewin/series_list_view.h"
#include "tests/gui/gui_test_support.h"
#include "tests/seriewin/series_window_fixture.h"

namespace zq {
namespace {

using test::Section;

// Everything a step must bring back: records bit for bit, properties and
// the selection.
::testing::AssertionResult SameSeries(const TSerie& x, const TSerie& y) {
  if (x.Secciones.Count() != y.Secciones.Count())
    return ::testing::AssertionFailure() << x.Secciones.Count() << " sections, not " << y.Secciones.Count();
  for (size_t i = 0; i < x.Secciones.Count(); ++i)
    if (!SameRecord(x.Secciones[i], y.Secciones[i]))
      return ::testing::AssertionFailure() << "section " << i << " differs: " << x.Secciones[i].NombreText()
                                           << " / " << y.Secciones[i].NombreText();
  if (x.Tipo != y.Tipo || x.CalculoAutomatico != y.CalculoAutomatico || !SameMaterial(x.Material, y.Material))
    return ::testing::AssertionFailure() << "the properties differ";
  if (x.Seleccion != y.Seleccion)
    return ::testing::AssertionFailure() << "selection " << x.Seleccion << ", not " << y.Seleccion;
  return ::testing::AssertionSuccess();
}

class SeriesUndoTest : public test::SeriesWindowTest {
 protected:
  void SetUp() override {
    SeriesWindowTest::SetUp();
    // The section sheet: an edit of the working copy, then OK.
    const auto sheet = [this](bool fromExisting, bool replace) {
      return [this, fromExisting, replace](QWidget*, TSerie& serie, const std::string& seriesName) {
        if (fromExisting && !serie.HasSelection()) return false;
        const size_t position = fromExisting ? static_cast<size_t>(serie.Seleccion) : 0;
        TSeccion s = fromExisting ? serie.Secciones.At(position) : Section("Nueva", 0.5);
        s.SetSerie(seriesName);  // as the sheet does
        if (edit) edit(s);
        if (replace)
          serie.Replace(position, s);
        else
          serie.Append(s);
        return true;
      };
    };
    services.addSection = sheet(false, false);
    services.copySection = sheet(true, false);
    services.editSection = sheet(true, true);
    // Several sections at once, each of its own type.
    services.addFromCatalogue = [](QWidget*, TSerie& serie, const std::string& seriesName) {
      for (int32_t tipo : {kSeccionU, kTubular, kCajon}) {
        TSeccion s(seriesName, "Perfil", tipo, 0.2, 0.1, 0.01, 0.01);
        serie.Append(s);
      }
      return true;
    };
    services.properties = [this](QWidget*, TSerie& serie, const std::string&) {
      serie.ApplyProperties(properties.Tipo, properties.CalculoAutomatico, properties.Material);
      return true;
    };
    properties.Tipo = kSeccionU;
    properties.CalculoAutomatico = false;
    properties.Material = TMaterial("H-25 de obra", 2, 2700000, 1125000, 0.2, 2.5);
  }

  // Undo and redo as the menu and the keys run them: only when enabled.
  static bool Run(SeriesWindow* w, CommandId id) {
    CommandState state;
    if (!w->EnableCommand(id, state) || !state.enabled) return false;
    return w->DoCommand(id);
  }
  static bool Undo(SeriesWindow* w) { return Run(w, CommandId::kUndo); }
  static bool Redo(SeriesWindow* w) { return Run(w, CommandId::kRedo); }

  // The list shows the series as it is: its rows and its selection.
  static void ExpectListFollows(SeriesWindow* w) {
    const TSerie& serie = w->Document().Serie;
    EXPECT_EQ(w->Model()->rowCount(), static_cast<int>(serie.Secciones.Count()));
    if (serie.HasSelection()) {
      EXPECT_EQ(w->List()->selectionModel()->selectedRows().value(0).row(), serie.Seleccion);
    }
  }

  std::function<void(TSeccion&)> edit;
  TSerie properties;
};

// Values that only a bitwise copy keeps: a negative zero, a NaN with a
// payload, a subnormal; names with accents and bytes after their end.
TSeccion OddRecord() {
  TSeccion s("X", "Ca\xF1o \xC1", kTubular, 0.1683, 0.005);
  s.c = -0.0;
  s.It = std::nan("77");
  s.Wt = std::numeric_limits<double>::denorm_min();
  s.yG = -1e300;
  s.Nombre[18] = '\x7F';
  return s;
}

TEST_F(SeriesUndoTest, UndoAfterRemoveRestoresTheRecordByteForByte) {
  SeriesWindow* w = Open("Quitar.zql", {Section("A", 0.1), OddRecord(), Section("C", 0.3)});
  TSerie& serie = w->Document().Serie;
  const TSeccion odd = serie.Secciones[1];
  unsigned char image[kSeccionImageSize], back[kSeccionImageSize];
  EncodeSeccion(odd, image);
  w->List()->SelectRow(1);
  EXPECT_FALSE(Undo(w));  // nothing to undo yet

  w->Remove();
  ASSERT_EQ(serie.Secciones.Count(), 2u);
  EXPECT_TRUE(serie.Modificada);
  EXPECT_EQ(w->History()->UndoCommand(), CommandId::kRemoveSection);

  ASSERT_TRUE(Undo(w));
  ASSERT_EQ(serie.Secciones.Count(), 3u);
  EncodeSeccion(serie.Secciones[1], back);
  EXPECT_EQ(std::memcmp(image, back, sizeof image), 0);
  EXPECT_EQ(std::memcmp(&serie.Secciones[1].Nombre, &odd.Nombre, sizeof odd.Nombre), 0);
  EXPECT_TRUE(SameRecord(serie.Secciones[1], odd));
  EXPECT_EQ(serie.Seleccion, 1);
  EXPECT_FALSE(serie.Modificada);  // back where the file is
  EXPECT_EQ(w->Model()->data(w->Model()->index(1, 0), Qt::DisplayRole).toString(),
            QStringLiteral("Quitar Ca\u00F1o \u00C1"));
  ExpectListFollows(w);

  EXPECT_EQ(w->History()->RedoCommand(), CommandId::kRemoveSection);
  ASSERT_TRUE(Redo(w));
  EXPECT_EQ(serie.Secciones.Count(), 2u);
  EXPECT_EQ(serie.Secciones[1].NombreText(), "C");
  EXPECT_TRUE(serie.Modificada);
  EXPECT_FALSE(Redo(w));
  ExpectListFollows(w);
}

// Each command that changes a series is taken back exactly and done again
// exactly, records, properties and selection.
struct StepCase {
  const char* name;
  CommandId command;
  void (*run)(SeriesUndoTest& test, SeriesWindow* w);
};

class UndoEveryCommand : public SeriesUndoTest, public ::testing::WithParamInterface<StepCase> {
 public:
  test::TempDir& Temp() { return temp; }
  test::MessageRecorder& Messages() { return messages; }
  std::function<void(TSeccion&)>& Edit() { return edit; }
};

TEST_P(UndoEveryCommand, UndoBringsBackTheSeriesAndRedoTheChange) {
  const StepCase c = GetParam();
  // Out of order, with stale terms and one section of another type.
  TSeccion girder("X", "Viga armada 1", kSeccionI, 1.2, 0.4, 0.02, 0.012);
  SeriesWindow* w = Open("Serie.zql", {Section("C", 0.3, 5.0), Section("A", 0.1, 7.0), girder, OddRecord()});
  TSerie& serie = w->Document().Serie;
  w->List()->SelectRow(1);
  const TSerie before = serie;

  c.run(static_cast<SeriesUndoTest&>(*this), w);
  const TSerie after = serie;
  ASSERT_FALSE(SameSeries(before, after)) << "the command changed nothing";
  EXPECT_TRUE(serie.Modificada);
  EXPECT_EQ(w->History()->UndoCommand(), c.command);

  ASSERT_TRUE(Undo(w));
  EXPECT_TRUE(SameSeries(serie, before));
  EXPECT_FALSE(serie.Modificada);
  ExpectListFollows(w);
  ASSERT_TRUE(Redo(w));
  EXPECT_TRUE(SameSeries(serie, after));
  EXPECT_TRUE(serie.Modificada);
  ExpectListFollows(w);
  ASSERT_TRUE(Undo(w));
  EXPECT_TRUE(SameSeries(serie, before));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, UndoEveryCommand,
    ::testing::Values(
        StepCase{"Add", CommandId::kAddSection, [](SeriesUndoTest&, SeriesWindow* w) { w->Add(); }},
        StepCase{"AddFromCatalogue", CommandId::kAddFromCatalogue,
                 [](SeriesUndoTest&, SeriesWindow* w) { w->AddFromCatalogue(); }},
        StepCase{"Copy", CommandId::kCopySection, [](SeriesUndoTest&, SeriesWindow* w) { w->Copy(); }},
        StepCase{"Edit", CommandId::kEditSection,
                 [](SeriesUndoTest& t, SeriesWindow* w) {
                   static_cast<UndoEveryCommand&>(t).Edit() = [](TSeccion& s) {
                     s.a = 0.77;
                     s.SetNombre("Editada");
                   };
                   w->Edit();
                 }},
        StepCase{"Remove", CommandId::kRemoveSection, [](SeriesUndoTest&, SeriesWindow* w) { w->Remove(); }},
        StepCase{"Sort", CommandId::kSortSections, [](SeriesUndoTest&, SeriesWindow* w) { w->Sort(); }},
        StepCase{"Recalculate", CommandId::kRecalculate,
                 [](SeriesUndoTest& t, SeriesWindow* w) {
                   static_cast<UndoEveryCommand&>(t).Messages().QueueAnswer(kIdYes);
                   w->Recalculate();
                 }},
        StepCase{"Properties", CommandId::kProperties,
                 [](SeriesUndoTest&, SeriesWindow* w) { w->Properties(); }},
        StepCase{"Import", CommandId::kImport,
                 [](SeriesUndoTest& t, SeriesWindow* w) {
                   // The import gives every section the series' type and
                   // appends those not there yet.
                   const std::string file = static_cast<UndoEveryCommand&>(t).Temp().File("Otra.zql");
                   SeriesDocument other;
                   other.SetFileName(file);
                   other.Serie.Secciones.Append(Section("Z", 0.9));
                   other.Serie.Secciones.Append(Section("A", 0.1, 7.0));
                   ASSERT_EQ(SaveSeriesAs(other, file), WriteOutcome::kOk);
                   test::ModalCloser closer(kIdOk, [](QWidget* dialog) {
                     test::TypeFileName(dialog, QStringLiteral("Otra.zql"));
                   });
                   w->Import();
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeriesUndoTest, CloseAfterSortAsksAndAnOrderAlreadyRightChangesNothing) {
  SeriesWindow* w = Open("Orden.zql", {Section("B", 0.2), Section("A", 0.1)});
  w->Sort();
  EXPECT_TRUE(w->Document().Serie.Modificada);
  messages.QueueAnswer(kIdCancel);
  w->close();
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].id, MessageId::kSaveChanges);

  // Sorted and saved: a second sort finds nothing to do and closing asks nothing.
  ASSERT_TRUE(Undo(w));
  ASSERT_TRUE(Redo(w));
  w->Save();
  EXPECT_FALSE(w->Document().Serie.Modificada);
  w->Sort();
  EXPECT_FALSE(w->Document().Serie.Modificada);
  EXPECT_EQ(w->History()->Count(), 1);
  messages.Clear();
  QPointer<SeriesWindow> guard(w);
  w->close();
  EXPECT_TRUE(Gone(guard));
  EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(SeriesUndoTest, OnlyTheSavedStateIsUnmodified) {
  SeriesWindow* w = Open("Guardada.zql", {Section("A", 0.1)});
  TSerie& serie = w->Document().Serie;
  w->Add();
  w->Save();
  EXPECT_FALSE(serie.Modificada);
  w->Add();
  EXPECT_TRUE(serie.Modificada);
  ASSERT_TRUE(Undo(w));  // to the saved state
  EXPECT_FALSE(serie.Modificada);
  ASSERT_TRUE(Undo(w));  // to the state of the file before the save
  EXPECT_TRUE(serie.Modificada);
  EXPECT_EQ(serie.Secciones.Count(), 1u);
  EXPECT_FALSE(Undo(w));
  ASSERT_TRUE(Redo(w));
  EXPECT_FALSE(serie.Modificada);
  // A new step from an earlier state leaves the saved state out of reach.
  ASSERT_TRUE(Undo(w));
  w->Remove();
  EXPECT_TRUE(serie.Modificada);
  EXPECT_FALSE(Redo(w));
  ASSERT_TRUE(Undo(w));
  EXPECT_TRUE(serie.Modificada);
}

TEST_F(SeriesUndoTest, ANewSeriesIsNeverUnmodifiedByUndo) {
  SeriesDocument doc;
  doc.SetFileName(temp.File("Sec1.zql"));
  ASSERT_TRUE(doc.Serie.Modificada && doc.Serie.SinTitulo);
  auto* w = new SeriesWindow(std::move(doc), &services);
  area.addSubWindow(w);
  w->Add();
  ASSERT_TRUE(Undo(w));
  EXPECT_EQ(w->Document().Serie.Secciones.Count(), 0u);
  EXPECT_TRUE(w->Document().Serie.Modificada);
}

TEST_F(SeriesUndoTest, AfterSaveAsUndoStampsTheNewName) {
  SeriesWindow* w = Open("Viejo.zql", {Section("A", 0.1), Section("B", 0.2)});
  TSerie& serie = w->Document().Serie;
  w->List()->SelectRow(1);
  w->Remove();
  {
    test::ModalCloser closer(kIdOk,
                             [](QWidget* dialog) { test::TypeFileName(dialog, QStringLiteral("Nuevo")); });
    w->SaveAs();
  }
  ASSERT_EQ(w->Document().FileName, temp.File("Nuevo.zql"));
  EXPECT_FALSE(serie.Modificada);
  ASSERT_TRUE(Undo(w));
  ASSERT_EQ(serie.Secciones.Count(), 2u);
  EXPECT_EQ(serie.Secciones[1].SerieText(), "Nuevo");
  EXPECT_EQ(serie.Secciones[1].NombreText(), "B");
  EXPECT_EQ(w->Model()->data(w->Model()->index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("Nuevo B"));
  EXPECT_TRUE(serie.Modificada);
  EXPECT_EQ(w->windowTitle().toStdString(), temp.File("Nuevo.zql"));
  ASSERT_TRUE(Redo(w));
  EXPECT_FALSE(serie.Modificada);  // as saved in Nuevo.zql
  for (const TSeccion& s : serie.Secciones) EXPECT_EQ(s.SerieText(), "Nuevo");
}

// Aceptar on a sheet without a change, a sort of a sorted list, a
// recalculation of computed terms: no step, and the flag stays.
TEST_F(SeriesUndoTest, CommandsThatChangeNothingLeaveNoStepAndNoFlag) {
  TSeccion computed("X", "A", kRectangular, 0.1, 0.2);
  CalcularCentro(computed);
  CalcularTerminos(computed, DefaultMaterial().Pe);
  SeriesWindow* w = Open("Igual.zql", {computed, Section("B", 0.2)});
  TSerie& serie = w->Document().Serie;
  properties = serie;
  const TSerie before = serie;
  w->List()->SelectRow(0);
  w->Edit();
  w->Properties();
  w->Sort();
  w->Remove();
  ASSERT_TRUE(Undo(w));
  ASSERT_TRUE(SameSeries(serie, before));
  messages.QueueAnswer(kIdYes);
  w->Recalculate();                     // the second section's terms are stale: one record changes
  EXPECT_EQ(w->History()->Count(), 1);  // the step of Remove gave way
  ASSERT_TRUE(Undo(w));
  ASSERT_TRUE(SameSeries(serie, before));
  EXPECT_FALSE(serie.Modificada);
  EXPECT_EQ(w->History()->Index(), 0);
}

TEST_F(SeriesUndoTest, TheHistoryKeepsTheLastHundredSteps) {
  SeriesWindow* w = Open("Larga.zql", {});
  for (int i = 0; i < SeriesUndo::kLimit + 5; ++i) w->Add();
  int undone = 0;
  while (Undo(w)) ++undone;
  EXPECT_EQ(undone, SeriesUndo::kLimit);
  EXPECT_EQ(w->Document().Serie.Secciones.Count(), 5u);
  EXPECT_TRUE(w->Document().Serie.Modificada);
}

// The menu names the command that undo takes back and redo runs again.
TEST_F(SeriesUndoTest, MenuTextsNameTheCommandOfEachStep) {
  SeriesWindow* w = Open("Texto.zql", {Section("A", 0.1), Section("B", 0.2)});
  QMenu menu;
  auto* undo = new QAction(QStringLiteral("&Deshacer %s\tCtrl+Z"), &menu);
  auto* redo = new QAction(QStringLiteral("Re&hacer %s\tCtrl+Y"), &menu);
  const SeriesUndo* active = nullptr;
  FollowUndoTexts(
      &menu, undo, redo, [&active] { return active; },
      [](CommandId id) {
        return id == CommandId::kRemoveSection ? QStringLiteral("Quitar")
               : id == CommandId::kRecalculate ? QStringLiteral("A & B")
                                               : QString();
      });
  EXPECT_EQ(undo->text(), QStringLiteral("&Deshacer\tCtrl+Z"));
  active = w->History();
  w->Remove();
  emit menu.aboutToShow();
  EXPECT_EQ(undo->text(), QStringLiteral("&Deshacer Quitar\tCtrl+Z"));
  EXPECT_EQ(redo->text(), QStringLiteral("Re&hacer\tCtrl+Y"));
  ASSERT_TRUE(Undo(w));
  messages.QueueAnswer(kIdYes);
  w->Recalculate();
  ASSERT_TRUE(Undo(w));
  emit menu.aboutToShow();
  EXPECT_EQ(undo->text(), QStringLiteral("&Deshacer\tCtrl+Z"));
  EXPECT_EQ(redo->text(), QStringLiteral("Re&hacer A && B\tCtrl+Y"));
}

// The byte budget, with a budget of a few steps: the series alone, no window.
class UndoBudget : public ::testing::Test {
 protected:
  // Appends count sections, as Add does, and hands the history the step.
  void Append(SeriesUndo& history, int count) {
    const SeriesMark before = history.Mark();
    for (int i = 0; i < count; ++i)
      serie.Append(Section(("S" + std::to_string(serie.Secciones.Count())).c_str(), 0.1));
    history.PushChange(CommandId::kAddSection, before);
  }
  // The bytes of the step of one appended section.
  size_t OneAppend() {
    TSerie scratch;
    SeriesUndo history(scratch);
    const SeriesMark before = history.Mark();
    scratch.Append(Section("X", 0.1));
    history.PushChange(CommandId::kAddSection, before);
    return history.Bytes();
  }
  TSerie serie;
};

TEST_F(UndoBudget, TheOldestStepsGoToMakeRoom) {
  const size_t step = OneAppend();
  ASSERT_GT(step, sizeof(TSeccion));
  serie.Modificada = false;
  SeriesUndo history(serie, nullptr, 3 * step);  // three such steps fit
  for (int i = 0; i < 5; ++i) Append(history, 1);
  EXPECT_EQ(history.Count(), 3);
  EXPECT_LE(history.Bytes(), history.ByteBudget());
  EXPECT_FALSE(history.TooLargeToUndo());
  // Two records appended at once weigh more: the two oldest steps go.
  Append(history, 2);
  EXPECT_EQ(history.Count(), 2);
  EXPECT_LE(history.Bytes(), history.ByteBudget());
  int undone = 0;
  while (history.UndoCommand()) {
    history.Undo();
    ++undone;
  }
  EXPECT_EQ(undone, 2);
  EXPECT_EQ(serie.Secciones.Count(), 4u);
  EXPECT_TRUE(serie.Modificada);  // the saved state went with the oldest steps
  while (history.RedoCommand()) history.Redo();
  EXPECT_EQ(serie.Secciones.Count(), 7u);
  EXPECT_EQ(serie.Secciones[6].NombreText(), "S6");
}

// A step larger than the whole budget is not kept: the command stands, the
// history is empty and says why, and the series stays modified.
TEST_F(UndoBudget, AStepLargerThanTheBudgetEmptiesTheHistory) {
  const size_t step = OneAppend();
  serie.Modificada = false;
  SeriesUndo history(serie, nullptr, 2 * step);
  Append(history, 1);
  serie.Modificada = false;  // saved
  history.MarkSaved();
  Append(history, 10);
  EXPECT_EQ(serie.Secciones.Count(), 11u);
  EXPECT_EQ(history.Count(), 0);
  EXPECT_EQ(history.Bytes(), 0u);
  EXPECT_TRUE(history.TooLargeToUndo());
  EXPECT_FALSE(history.UndoCommand());
  EXPECT_TRUE(serie.Modificada);

  // The hint of the greyed undo says why, until a step is kept again.
  QMenu menu;
  auto* undo = new QAction(QStringLiteral("&Deshacer %s\tCtrl+Z"), &menu);
  auto* redo = new QAction(QStringLiteral("Re&hacer %s\tCtrl+Y"), &menu);
  undo->setStatusTip(QStringLiteral("Deshace"));
  FollowUndoTexts(
      &menu, undo, redo, [&history] { return &history; }, [](CommandId) { return QString(); });
  EXPECT_EQ(undo->statusTip(), StringText(15560));
  EXPECT_FALSE(undo->statusTip().isEmpty());
  Append(history, 1);
  emit menu.aboutToShow();
  EXPECT_FALSE(history.TooLargeToUndo());
  EXPECT_EQ(history.Count(), 1);
  EXPECT_EQ(undo->statusTip(), QStringLiteral("Deshace"));
  history.Undo();
  EXPECT_EQ(serie.Secciones.Count(), 11u);
  EXPECT_TRUE(serie.Modificada);
}

TEST(UndoBudgetDefault, AQuarterOfTheMemoryAtMostOneGibibyte) {
  const size_t budget = SeriesUndo::DefaultByteBudget();
  EXPECT_GE(budget, size_t{64} << 20);
  EXPECT_LE(budget, size_t{1} << 30);
}

}  // namespace
}  // namespace zq
