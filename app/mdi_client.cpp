// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#include "app/mdi_client.h"

#include <QAction>
#include <QMenu>
#include <QStyle>
#include <iterator>
#include <algorithm>
#include <cstdio>

#include "app/menu_hints.h"
#include "files/materials_library.h"
#include "files/series_files.h"
#include "gui/app_state.h"
#include "gui/qt_text.h"
#include "gui/series_services.h"
#include "platform/recent_files.h"
#include "platform/settings.h"
#include "resources/string_table.h"
#include "seriewin/series_list_view.h"
#include "seriewin/series_window.h"

namespace zq {

MdiClient::MdiClient(SeriesServices* services, QWidget* parent)
    : QMdiArea(parent), services_(services) {
  setObjectName(QStringLiteral("MdiClient"));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The standard MDI keys: Ctrl+F4 closes the active window (it may ask to
  // save), Ctrl+F6 goes to the next one.
  auto* closeKey = new QAction(this);
  closeKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
  closeKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(closeKey, &QAction::triggered, this, [this] {
    if (QMdiSubWindow* w = activeSubWindow()) w->close();
  });
  addAction(closeKey);
  auto* nextKey = new QAction(this);
  nextKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6));
  nextKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(nextKey, &QAction::triggered, this, &QMdiArea::activateNextSubWindow);
  addAction(nextKey);

  OnCommand(CommandId::kNew, [this] { NewSeries(); });
  OnCommand(CommandId::kOpen, [this] { Open(); });
  OnCommand(CommandId::kClose, [this] {
    if (SeriesWindow* w = ActiveSeriesWindow()) w->close();
  }, [this](CommandState& s) { s.enabled = ActiveSeriesWindow() != nullptr; });
  const auto anyWindow = [this](CommandState& s) { s.enabled = !SeriesWindows().isEmpty(); };
  OnCommand(CommandId::kCascade, [this] { Cascade(); }, anyWindow);
  OnCommand(CommandId::kTileSideBySide, [this] { TileSideBySide(); }, anyWindow);
  OnCommand(CommandId::kTileOneAboveAnother, [this] { TileOneAboveAnother(); }, anyWindow);
  OnCommand(CommandId::kArrangeIcons, [this] { ArrangeIcons(); }, anyWindow);
  OnCommand(CommandId::kCloseAll, [this] { CloseAll(); }, anyWindow);
}

void MdiClient::SetupRecords(AppData& data) {
  const unsigned flags = kOfnOverwritePrompt | kOfnHideReadOnly | kOfnFileMustExist | kOfnLongNames;
  data.SeriesFileData.Flags |= flags;
  data.SeriesFileData.Filter = StringById(StringId::kSeriesFileFilter);
  data.SeriesFileData.DefaultExt = StringById(StringId::kSeriesFileExtension);
  data.SeriesFileData.InitialDir = &data.settings.SeriesDir;
  data.MaterialsFileData.Flags |= flags;
  data.MaterialsFileData.Filter = StringById(StringId::kMaterialsFileFilter);
  data.MaterialsFileData.DefaultExt = StringById(StringId::kMaterialsFileExtension);
  data.MaterialsFileData.InitialDir = &data.settings.MaterialsDir;
}

SeriesWindow* MdiClient::ActiveSeriesWindow() const {
  return qobject_cast<SeriesWindow*>(activeSubWindow());
}

QList<SeriesWindow*> MdiClient::SeriesWindows() const {
  QList<SeriesWindow*> windows;
  for (QMdiSubWindow* w : subWindowList())
    if (auto* s = qobject_cast<SeriesWindow*>(w)) windows.push_back(s);
  return windows;
}

namespace {

// The system-menu items of a series window in the program's language, with
// their hints. Qt builds the menu as restore, move, size, minimize, maximize,
// stay on top, a separator and close.
void DressSystemMenu(QMdiSubWindow* window) {
  QMenu* menu = window->systemMenu();
  if (!menu) return;
  struct Item {
    const char* text;
    int hint;  // 0: an item the program does not offer
  };
  static const Item kItems[] = {{"&Restaurar", 61728}, {"&Mover", 61456}, {"&Tama\xF1o", 61440},
                                {"Mi&nimizar", 61472}, {"Ma&ximizar", 61488}, {"", 0},
                                {"&Cerrar\tCtrl+F4", 61536}};
  size_t index = 0;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    if (index >= std::size(kItems)) break;
    const Item& item = kItems[index++];
    if (!item.hint) {
      action->setVisible(false);
      continue;
    }
    action->setText(FromCp1252(item.text));
    action->setStatusTip(StringText(item.hint));
  }
  // The menu pops up on its own: its hints reach the frame's status bar
  // through the window.
  ForwardMenuHints(menu, window);
}

}  // namespace

void MdiClient::AddSeriesWindow(SeriesWindow* window) {
  const QMdiSubWindow* active = activeSubWindow();
  const bool maximized = active && active->isMaximized();
  bool alone = true;
  for (const QMdiSubWindow* w : subWindowList())
    if (w->isVisible() && !w->isMinimized()) alone = false;
  addSubWindow(window);
  DressSystemMenu(window);
  emit SeriesWindowAdded(window);
  if (maximized) {
    window->showMaximized();
  } else {
    const QRect area = viewport()->rect();
    if (alone) {
      // The first window fills the empty area, so the whole table shows; it
      // is not maximised, so the next ones still open beside it.
      placed_ = 1;
      window->setGeometry(area);
    } else {
      // Three quarters of the area, each a title bar lower and to the right
      // of the one before, never past the area's edges.
      const int step = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) + 4;
      const int slot = placed_++ % 8;
      const int width = std::min(std::max(area.width() * 3 / 4, 320), area.width());
      const int height = std::min(std::max(area.height() * 3 / 4, 200), area.height());
      const int x = std::max(0, std::min(slot * step, area.width() - width));
      const int y = std::max(0, std::min(slot * step, area.height() - height));
      window->setGeometry(x, y, width, height);
    }
    window->show();
  }
  setActiveSubWindow(window);
  window->List()->setFocus();
}

SeriesWindow* MdiClient::NewSeries() {
  char name[64];
  std::snprintf(name, sizeof name, StringById(StringId::kUntitledSeriesName).c_str(), ++untitledCount_);
  SeriesDocument doc;
  doc.SetFileName(name);
  // The material chosen on the options sheet, A42 when none is.
  const Settings& settings = SharedAppData().settings;
  if (!settings.DefaultMaterial.empty())
    doc.Serie.Material = NewSeriesMaterial(
        ReadMaterialsLibraryQuietly(DefaultMaterialsLibraryFile(settings.MaterialsDir)), settings.DefaultMaterial);
  auto* window = new SeriesWindow(std::move(doc), services_);
  AddSeriesWindow(window);
  window->Properties();
  return window;
}

SeriesWindow* MdiClient::OpenSeriesFile(const std::string& fileName) {
  SharedAppData().SeriesFileData.FileName = fileName;
  SeriesDocument doc;
  SeriesWindow* window = nullptr;
  // A reader that wants the properties reviewed (a legacy file) gets the
  // properties sheet before the window exists.
  // A damaged file opens with what could be read; one that cannot be read,
  // or held in memory, has said so and leaves every other window as it was.
  if (OpenSeries(doc, fileName, DesktopFileQuestions(services_, this->window(), doc)) != ReadOutcome::kFailed) {
    window = new SeriesWindow(std::move(doc), services_);
    AddSeriesWindow(window);
  }
  RecentFiles(kSettingsFile).Add(fileName);
  return window;
}

void MdiClient::Open() {
  FileDialogRecord& record = SharedAppData().SeriesFileData;
  record.FileName.clear();
  if (RunOpenFileDialog(this, record)) OpenSeriesFile(record.FileName);
}

bool MdiClient::CloseAll() {
  const QList<SeriesWindow*> windows = SeriesWindows();
  for (SeriesWindow* w : windows)
    if (!w->CanClose()) return false;
  for (SeriesWindow* w : windows) w->CloseAnswered();
  return true;
}

void MdiClient::Tile(bool sideBySide) {
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* w : subWindowList())
    if (!w->isMinimized() && w->isVisible()) windows.push_back(w);
  if (windows.isEmpty()) return;
  const QRect area = viewport()->rect();
  const int n = static_cast<int>(windows.size());
  for (int i = 0; i < n; ++i) {
    QMdiSubWindow* w = windows[i];
    if (w->isMaximized()) w->showNormal();
    if (sideBySide) {
      const int x0 = area.width() * i / n, x1 = area.width() * (i + 1) / n;
      w->setGeometry(x0, 0, x1 - x0, area.height());
    } else {
      const int y0 = area.height() * i / n, y1 = area.height() * (i + 1) / n;
      w->setGeometry(0, y0, area.width(), y1 - y0);
    }
  }
}

void MdiClient::Cascade() {
  // Each window a title bar lower and to the right of the one before, all
  // as large as the client area leaves them.
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* w : subWindowList())
    if (!w->isMinimized() && w->isVisible()) windows.push_back(w);
  if (windows.isEmpty()) return;
  const QRect area = viewport()->rect();
  const int step = windows.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front()) + 4;
  const int n = static_cast<int>(windows.size());
  const int width = std::max(area.width() - (n - 1) * step, area.width() / 2);
  const int height = std::max(area.height() - (n - 1) * step, area.height() / 2);
  for (int i = 0; i < n; ++i) {
    QMdiSubWindow* w = windows[i];
    if (w->isMaximized()) w->showNormal();
    const int offset = (i * step) % std::max(1, area.height() / 2);
    w->setGeometry(offset, offset, width, height);
    w->raise();
  }
  if (QMdiSubWindow* active = activeSubWindow()) active->raise();
}

void MdiClient::TileSideBySide() { Tile(true); }
void MdiClient::TileOneAboveAnother() { Tile(false); }

void MdiClient::ArrangeIcons() {
  int x = 0;
  const int bottom = viewport()->height();
  for (QMdiSubWindow* w : subWindowList()) {
    if (!w->isMinimized()) continue;
    w->move(x, bottom - w->height());
    x += w->width();
  }
}

}  // namespace zq
// clang-format on
