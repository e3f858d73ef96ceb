// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMainWindow>
#include <functional>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "gui/command_router.h"

class QToolBar;

namespace zq {

class LockIndicators;
class MdiClient;

// The main window: menu 100, the dockable standard toolbar, the MDI client
// and the status bar with hints and lock indicators. Files dropped on it or
// on its client area go to the drop handler.
class MainFrame : public QMainWindow, public CommandTarget {
  Q_OBJECT
 public:
  MainFrame(MdiClient* client, CommandRouter& router);

  MdiClient* Client() const { return client_; }
  QToolBar* StandardToolbar() const { return toolbar_; }
  LockIndicators* Locks() const { return locks_; }
  const MainMenus& Menus() const { return menus_; }

  // Docks the toolbar at the top edge, or takes it out of the frame (hidden,
  // docked or floating).
  void ShowToolbar(bool visible);
  // Whether the toolbar is shown now (hidden by the user counts as not).
  bool ToolbarShown() const;

  // Who decides whether the frame may close (the application) and who
  // opens dropped files.
  void SetCloseQuery(std::function<bool()> query) { closeQuery_ = std::move(query); }
  void SetDropHandler(std::function<void(const std::vector<std::string>&)> handler) {
    dropHandler_ = std::move(handler);
  }
  // The recent-files items of the File menu come from this source.
  void SetRecentFilesSource(std::function<std::vector<std::string>()> source,
                            std::function<void(int id)> choose);

  // Opens the names of a drop (local files; anything else is refused with
  // the open message).
  void DropUrls(const QList<QUrl>& urls);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildToolbar(CommandRouter& router);
  void RebuildRecentFiles();
  void RebuildWindowList();

  MdiClient* client_;
  QToolBar* toolbar_ = nullptr;
  LockIndicators* locks_ = nullptr;
  MainMenus menus_;
  QAction* recentAnchor_ = nullptr;  // the separator before "Salir"
  QList<QAction*> recentActions_;
  QList<QAction*> windowActions_;
  std::function<bool()> closeQuery_;
  std::function<void(const std::vector<std::string>&)> dropHandler_;
  std::function<std::vector<std::string>()> recentSource_;
  std::function<void(int)> recentChoose_;
};

}  // namespace zq
