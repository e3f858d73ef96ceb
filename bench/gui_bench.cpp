// SPDX-License-Identifier: GPL-3.0-or-later
// zenquil-gui-bench: the desktop program's speed goals. A series of a million
// sections opens in its window, from OpenSeriesFile to the end of the list's
// first paint, in at most twice the time of reading the file alone; one
// screenful of cells (40 rows of 19 columns) formats in under a millisecond;
// one keystroke in the section sheet updates the terms, the properties and
// the drawing in at most 5 ms (median). Opening that series holds its records
// and a bounded piece of the file: the program's peak resident memory stays
// under the file's size plus the records' (measured on a child process).
// The undo history of that series, under whole-series recalculations, holds
// at most its byte budget: the peak stays under the series' own plus the
// budget plus two steps, however many recalculations run.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QTabWidget>
#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/mdi_client.h"
#include "files/series_files.h"
#include "gui/app_state.h"
#include "pages/seccion_general_page.h"
#include "pages/seccion_propiedades_page.h"
#include "pages/section_drawing_view.h"
#include "seriewin/series_list_model.h"
#include "seriewin/series_list_view.h"
#include "seriewin/series_undo.h"
#include "seriewin/series_window.h"

extern char** environ;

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

// The peak resident memory of this process (since its program started: the
// high-water mark is of its own address space), in bytes; -1 when unknown.
long long OwnPeak() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return -1;
  char line[256];
  long long kb = -1;
  while (std::fgets(line, sizeof line, f))
    if (std::sscanf(line, "VmHWM: %lld kB", &kb) == 1) break;
  std::fclose(f);
  return kb < 0 ? -1 : kb * 1024;
}

// The child's part of the peak memory benchmark: a fresh program opens the
// file into its window as the Open command does, and after the first paint
// writes its peak on standard output.
int OpenOnceAndQuit(const std::string& file) {
  QMainWindow frame;
  auto* client = new MdiClient(nullptr);
  frame.setCentralWidget(client);
  MdiClient::SetupRecords(SharedAppData());
  frame.resize(1200, 800);
  frame.show();
  QApplication::processEvents();
  SeriesWindow* window = client->OpenSeriesFile(file);
  if (!window) return 1;
  PaintWatcher watcher;
  window->List()->viewport()->installEventFilter(&watcher);
  while (!watcher.painted) QApplication::processEvents();
  std::printf("%lld\n", OwnPeak());
  return 0;
}

// The child's part of the undo memory benchmark: a million sections in a
// series with its history, then steps whole-series recalculations, each
// after a change of the material's weight (as Properties then Recalcular
// do), each pushing the step of a million replaced records. Writes its peak,
// the bytes the history holds and its steps on standard output.
int RecalculateUnderUndo(int steps, size_t budget) {
  TSerie serie;
  serie.Secciones.Reserve(kSections);
  for (int i = 0; i < kSections; ++i)
    serie.Secciones.Append(
        TSeccion("Grande", "S" + std::to_string(i), kSeccionI, 0.1 + i * 1e-7, 0.2, 0.01, 0.006));
  serie.Material.Pe = 7.85;
  SeriesUndo history(serie, nullptr, budget);
  for (int i = 0; i < steps; ++i) {
    const SeriesMark before = history.Mark();
    serie.Material.Pe += 0.01;
    std::vector<ReplacedSection> replaced;
    serie.Recalculate(&replaced);
    history.PushReplaced(CommandId::kRecalculate, before, std::move(replaced));
  }
  std::printf("%lld %zu %d\n", OwnPeak(), history.Bytes(), history.Count());
  return 0;
}

// Runs this program as a child with args and returns the first number it
// wrote (its peak), or -1; the rest of its line in rest. The child's own
// figure, not its rusage: a spawned child's maximum resident set also
// counts the memory of this process that spawned it.
long long PeakOfChild(std::vector<std::string> args, std::string* rest = nullptr) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  args.insert(args.begin(), "/proc/self/exe");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[64];
  ssize_t n;
  while (spawned == 0 && ((n = read(out[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)))
    if (n > 0) text.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  if (spawned != 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  if (rest) *rest = text.substr(std::min(text.find(' '), text.size()));
  return text.empty() ? -1 : std::atoll(text.c_str());
}

// The peak resident memory of a program that opens the big series, against the
// file's size, and above that of one opening a single section (what Qt and
// the window take) against the records' size.
void BM_OpenPeakMemory(benchmark::State& state) {
  const std::string& file = BigSeriesFile();
  const std::string small = std::filesystem::path(file).replace_filename("Pequena.zql").string();
  SeriesDocument one;
  one.Serie.Secciones.Append(TSeccion("Grande", "S0", kSeccionI, 0.1, 0.2, 0.01, 0.006));
  if (SaveSeriesAs(one, small) != WriteOutcome::kOk) state.SkipWithError("cannot write the small file");
  long long peak = 0, empty = 0;
  for (auto _ : state) {
    peak = PeakOfChild({"--open-once", file});
    empty = PeakOfChild({"--open-once", small});
    if (peak < 0 || empty < 0) state.SkipWithError("the child did not open the file");
  }
  const auto fileSize = static_cast<double>(std::filesystem::file_size(file));
  const double records = static_cast<double>(sizeof(TSeccion)) * kSections;
  state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
  state.counters["peak_per_file"] = static_cast<double>(peak) / fileSize;
  state.counters["above_empty_MB"] = static_cast<double>(peak - empty) / 1e6;
  state.counters["above_empty_per_records"] = static_cast<double>(peak - empty) / records;
}
BENCHMARK(BM_OpenPeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Peak memory under whole-series recalculations of a million sections with
// undo: no steps (the series alone), then 12 steps with no byte bound (as
// before the budget) and with the default budget. Goal: with the budget,
// the peak above the series alone stays under the budget plus two steps
// (the one pushed and the records it was built from).
void BM_UndoPeakMemory(benchmark::State& state) {
  const int steps = static_cast<int>(state.range(0));
  const bool bounded = state.range(1) != 0;
  const size_t budget = bounded ? SeriesUndo::DefaultByteBudget() : SIZE_MAX;
  long long peak = 0, alone = 0;
  std::string held;
  for (auto _ : state) {
    peak = PeakOfChild({"--undo-steps", std::to_string(steps), std::to_string(budget)}, &held);
    alone = PeakOfChild({"--undo-steps", "0", std::to_string(budget)});
    if (peak < 0 || alone < 0) state.SkipWithError("the child failed");
  }
  unsigned long long bytes = 0;
  int kept = 0;
  std::sscanf(held.c_str(), "%llu %d", &bytes, &kept);
  state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
  state.counters["above_series_MB"] = static_cast<double>(peak - alone) / 1e6;
  state.counters["history_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["steps_kept"] = kept;
  state.counters["budget_MB"] = bounded ? static_cast<double>(budget) / 1e6 : 0;
}
BENCHMARK(BM_UndoPeakMemory)
    ->Args({12, 0})
    ->Args({12, 1})
    ->ArgNames({"steps", "bounded"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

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
  SeriesListModel model(serie, UnitSystem::kClassic);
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
  auto* general = new SectionGeneralPage("HEB", kSeccionI, 7.85, 1, false, working, UnitSystem::kClassic);
  auto* properties = new SectionPropertiesPage(working, UnitSystem::kClassic);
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
  if (argc == 3 && std::strcmp(argv[1], "--open-once") == 0) return zq::OpenOnceAndQuit(argv[2]);
  if (argc == 4 && std::strcmp(argv[1], "--undo-steps") == 0)
    return zq::RecalculateUnderUndo(std::atoi(argv[2]), std::strtoull(argv[3], nullptr, 10));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
