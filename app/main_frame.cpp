// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include "app/lock_indicators.h"
#include "app/main_menu.h"
#include "app/mdi_client.h"
#include "gui/icons.h"
#include "gui/qt_text.h"
#include "platform/messages.h"
#include "platform/recent_files.h"
#include "platform/settings.h"
#include "seriewin/series_window.h"

namespace zq {
namespace {

// A file name or title as a menu item shows it: "&" doubled so it is no
// mnemonic, a tab as a space so it does not start the shortcut column.
QString MenuText(QString text) {
  text.replace('&', QStringLiteral("&&"));
  text.replace('\t', ' ');
  return text;
}

}  // namespace

MainFrame::MainFrame(MdiClient* client, CommandRouter& router) : client_(client) {
  setObjectName(QStringLiteral("MainFrame"));
  setWindowTitle(FromCp1252(AppInfo().ProgramName));
  setWindowIcon(ProgramIcon());
  setCentralWidget(client_);
  menus_ = BuildMainMenu(this, router);
  setAcceptDrops(true);
  // The frame answers the exit command; the window commands are the client's.
  OnCommand(CommandId::kExit, [this] { close(); });

  // The recent-files items go between the separator before "Salir" and it.
  const QList<QAction*> fileActions = menus_.file->actions();
  recentAnchor_ = fileActions.size() >= 2 ? fileActions[fileActions.size() - 2] : nullptr;
  connect(menus_.file, &QMenu::aboutToShow, this, [this] { RebuildRecentFiles(); });
  connect(menus_.window, &QMenu::aboutToShow, this, [this] { RebuildWindowList(); });

  auto* status = statusBar();
  status->setObjectName(QStringLiteral("StatusBar"));
  locks_ = new LockIndicators(status);
  status->addPermanentWidget(locks_);
  BuildToolbar(router);
  // The toolbar exists but is docked by the start-up's toolbar step.
  ShowToolbar(false);
}

void MainFrame::BuildToolbar(CommandRouter& router) {
  toolbar_ = new QToolBar(StringText(12000), this);
  toolbar_->setObjectName(QStringLiteral("Standard"));
  toolbar_->setMovable(true);
  toolbar_->setFloatable(true);
  toolbar_->setIconSize(QSize(20, 20));
  QFont font = toolbar_->font();
  font.setPointSize(10);
  toolbar_->setFont(font);
  using enum CommandId;
  const std::vector<std::vector<CommandId>> groups = {
      {kNew, kOpen, kSave},
      {kPrint},
      {kProperties},
      {kAddSection, kRemoveSection, kEditSection, kCopySection, kSortSections}};
  for (size_t g = 0; g < groups.size(); ++g) {
    if (g > 0) toolbar_->addSeparator();
    for (CommandId id : groups[g]) {
      QAction* action = router.Action(id);
      toolbar_->addAction(action);
      // The button's text would carry the shortcut after a tab ("Nuevo\tCtrl+U").
      if (QWidget* button = toolbar_->widgetForAction(action))
        button->setAccessibleName(PlainMenuText(action->text()));
    }
  }
}

void MainFrame::ShowToolbar(bool visible) {
  if (visible) {
    // Back at the top edge, wherever it was.
    addToolBar(Qt::TopToolBarArea, toolbar_);
    toolbar_->show();
  } else {
    removeToolBar(toolbar_);
    toolbar_->hide();
  }
}

bool MainFrame::ToolbarShown() const { return !toolbar_->isHidden(); }

void MainFrame::SetRecentFilesSource(std::function<std::vector<std::string>()> source,
                                     std::function<void(int)> choose) {
  recentSource_ = std::move(source);
  recentChoose_ = std::move(choose);
}

void MainFrame::RebuildRecentFiles() {
  for (QAction* a : recentActions_) {
    menus_.file->removeAction(a);
    a->deleteLater();
  }
  recentActions_.clear();
  if (!recentSource_ || !recentAnchor_) return;
  const std::vector<std::string> entries = recentSource_();
  const QList<QAction*> actions = menus_.file->actions();
  const qsizetype anchor = actions.indexOf(recentAnchor_);
  QAction* before = anchor >= 0 && anchor + 1 < actions.size() ? actions[anchor + 1] : nullptr;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].empty()) continue;
    const QString name = MenuText(FileNameToQt(entries[i]));
    auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name), menus_.file);
    const int id = RecentFiles::kFirstCommand + static_cast<int>(i);
    action->setObjectName(QString::number(id));
    connect(action, &QAction::triggered, this, [this, id] {
      if (recentChoose_) recentChoose_(id);
    });
    menus_.file->insertAction(before, action);
    recentActions_.push_back(action);
  }
  if (!recentActions_.isEmpty()) {
    auto* separator = new QAction(menus_.file);
    separator->setSeparator(true);
    menus_.file->insertAction(before, separator);
    recentActions_.push_back(separator);
  }
}

void MainFrame::RebuildWindowList() {
  for (QAction* a : windowActions_) {
    menus_.window->removeAction(a);
    a->deleteLater();
  }
  windowActions_.clear();
  const QList<SeriesWindow*> windows = client_->SeriesWindows();
  if (windows.isEmpty()) return;
  windowActions_.push_back(menus_.window->addSeparator());
  int n = 0;
  for (SeriesWindow* w : windows) {
    QString title = w->windowTitle();
    title.replace(QStringLiteral("[*][*]"), QStringLiteral("[*]"));
    QAction* action = menus_.window->addAction(QStringLiteral("&%1 %2").arg(++n).arg(MenuText(title)));
    action->setCheckable(true);
    action->setChecked(w == client_->ActiveSeriesWindow());
    connect(action, &QAction::triggered, client_, [this, w] {
      if (client_->SeriesWindows().contains(w)) client_->setActiveSubWindow(w);
    });
    windowActions_.push_back(action);
  }
}

void MainFrame::closeEvent(QCloseEvent* event) {
  if (closeQuery_ && !closeQuery_()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

void MainFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainFrame::dropEvent(QDropEvent* event) {
  if (!event->mimeData()->hasUrls()) return;
  event->acceptProposedAction();
  DropUrls(event->mimeData()->urls());
}

void MainFrame::DropUrls(const QList<QUrl>& urls) {
  // In the order dropped; a name that fails does not stop the others.
  for (const QUrl& url : urls) {
    if (url.isLocalFile()) {
      if (dropHandler_) dropHandler_({FileNameFromQt(url.toLocalFile())});
    } else {
      // Only files can be opened; anything else is refused the way a file
      // that does not open is.
      MessageById(MessageId::kCannotOpen, ToUtf8(url.toDisplayString()), kFlagsFileError);
    }
  }
}

}  // namespace zq
