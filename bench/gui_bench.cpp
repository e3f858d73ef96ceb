// SPDX-License-Identifier: GPL-3.0-or-later
// zenquil-gui-bench: the desktop program's speed goals. A series of a million
// sections opens in its window, from OpenSeriesFile to the end of the list's
// first paint, in at most twice the time of reading the file alone; one
// screenful of cells (40 rows of 19 columns) formats in under a millisecond;
// one keystroke in the section sheet updates the terms, the properties and
// the drawing in at most 5 ms (median).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QTabWidget>
#include <QLineEdit>
#include <QMainWindow>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/mdi_client.h"
#include "pages/seccion_general_page.h"
#include "pages/seccion_propiedades_page.h"
#include "pages/section_drawing_view.h"
#include "files/series_files.h"
#include "gui/app_state.h"
#include "seriewin/series_list_model.h"
#include "seriewin/series_list_view.h"
#include "seriewin/series_window.h"

namespace zq {
namespace {

constexpr int kSections = 1000000;

// The big series file, written once per run in a temporary directory.
const std::string& BigSeriesFile() {
  static const std::string name = [] {
    const auto dir = std::filesystem::temp_directory_path() / "zenquil-gui-bench";
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);  // the settings file of the run lives here
    const std::string file = (dir / "Grande.zql").string();
    SeriesDocument doc;
    doc.SetFileName(file);
    doc.Serie.Secciones.Reserve(kSections);
    for (int i = 0; i < kSections; ++i) {
      TSeccion s("Grande", "S" + std::to_string(i), kSeccionI, 0.1 + i * 1e-7, 0.2, 0.01, 0.006);
      s.A = 0.0068;
      s.Iy = 1.2345e-07;
      s.p = 0.05338;
      doc.Serie.Secciones.Append(s);
    }
    if (SaveSeries(doc) != WriteOutcome::kOk) std::fprintf(stderr, "cannot write %s\n", file.c_str());
    return file;
  }();
  return name;
}

void BM_ReadSeriesFileAlone(benchmark::State& state) {
  const std::string& file = BigSeriesFile();
  for (auto _ : state) {
    SeriesDocument doc;
    benchmark::DoNotOptimize(OpenSeries(doc, file));
  }
}
BENCHMARK(BM_ReadSeriesFileAlone)->Unit(benchmark::kMillisecond);

// Records the end of the first paint of a widget.
class PaintWatcher : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      // Let the paint run, then note that it ended.
      static_cast<QWidget*>(watched)->removeEventFilter(this);
      QApplication::sendEvent(watched, event);
      painted = true;
      return true;
    }
    return false;
  }
};

void BM_OpenSeriesFileToFirstPaint(benchmark::State& state) {
  const std::string& file = BigSeriesFile();
  QMainWindow frame;
  auto* client = new MdiClient(nullptr);  // opening needs no sheets or printing
  frame.setCentralWidget(client);
  MdiClient::SetupRecords(SharedAppData());
  frame.resize(1200, 800);
  frame.show();
  QApplication::processEvents();
  for (auto _ : state) {
    SeriesWindow* window = client->OpenSeriesFile(file);
    if (!window) {
      state.SkipWithError("the file did not open");
      break;
    }
    PaintWatcher watcher;
    window->List()->viewport()->installEventFilter(&watcher);
    while (!watcher.painted) QApplication::processEvents();
    state.PauseTiming();
    window->CloseAnswered();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenSeriesFileToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_FormatScreenfulOfCells(benchmark::State& state) {
  TSerie serie;
  for (int i = 0; i < 1000; ++i) {
    TSeccion s("HEB", "S" + std::to_string(i), kSeccionI, 0.2 + i * 1e-4, 0.2, 0.015, 0.009);
    s.A = 0.0078 + i * 1e-7;
    s.Iy = 5.696e-05;
    s.Wy = 0.000569;
    s.p = 0.0613;
    serie.Secciones.Append(s);
  }
  SeriesListModel model(serie);
  int first = 0;
  for (auto _ : state) {
    for (int row = first; row < first + 40; ++row)
      for (int column = 0; column < 19; ++column)
        benchmark::DoNotOptimize(model.data(model.index(row, column), Qt::DisplayRole));
    first = (first + 40) % 960;
  }
}
BENCHMARK(BM_FormatScreenfulOfCells)->Unit(benchmark::kMicrosecond);

// One keystroke in dimension a of an I section with live recalculation: the
// General page stores it and recalculates the terms, then the Propiedades
// page computes its values and paints the drawing, as it does when shown.
void BM_SectionKeystroke(benchmark::State& state) {
  TSeccion working("HEB", "200", kSeccionI, 0.2, 0.2, 0.015, 0.009);
  PropertySheet sheet(nullptr, QStringLiteral("HEB 200"));
  auto* general = new TSeccionGeneralPage("HEB", kSeccionI, 7.85, 1, false, working);
  auto* properties = new TSeccionPropiedadesPage(working);
  sheet.AddPage(general);
  sheet.AddPage(properties);
  sheet.show();
  sheet.Tabs()->setCurrentIndex(1);
  sheet.Tabs()->setCurrentIndex(0);
  auto* edit = general->Control<QLineEdit>(5005);
  auto* view = properties->findChild<SectionDrawingView*>();
  QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
  int i = 0;
  for (auto _ : state) {
    edit->setText(QString::number(20 + (i++ % 50) * 0.1));
    properties->Refresh();
    view->render(&image);
  }
  benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(BM_SectionKeystroke)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zq

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
