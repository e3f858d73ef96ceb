// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/command_router.h"

namespace zq {

struct AppData;
class MainFrame;
class MdiClient;
class SeriesServices;

// The root of the running program: it holds the settings and the recent
// files, builds the main window, answers the application's commands (the
// toolbar toggle, options, help, read-me, web pages, About), opens dropped
// files and recent files, and saves the settings when it ends. It owns the
// services its series windows are given.
class ZenquilApp : public QObject, public CommandTarget {
  Q_OBJECT
 public:
  // Loads the settings and builds the main window (not shown yet); every
  // series window gets the services (none: its sheets and printing grey).
  ZenquilApp(std::string commandLineFile, std::unique_ptr<SeriesServices> services);
  // Saves the settings.
  ~ZenquilApp() override;

  // Shows the main window where the last run left it (the first run: 80 %
  // of the screen, centred) and queues the two start-up
  // steps: apply the toolbar setting, then open the command-line file.
  void Start();

  MainFrame* Frame() const { return frame_; }
  MdiClient* Client() const { return client_; }
  CommandRouter& Router() { return router_; }
  AppData& Data() const;
  bool HelpEngineUsed() const { return helpEngineUsed_; }

  // The start-up steps, also run by tests.
  void ApplyToolbarSetting();
  void OpenCommandLineFile();
  // Opens files in order; a failed one does not stop the others.
  void OpenFiles(const std::vector<std::string>& names);
  // A recent-files item (31990 + index) was chosen.
  void OpenRecentFile(int id);
  // Whether the program may end: every series window is asked.
  bool CanClose();

  void ToggleToolbar();
  void Options();
  // Ver > Columnas...: the chosen columns to the setting and every open list.
  void ListColumns();
  // Takes a unit system chosen on the options sheet: setting, program, open lists.
  void ApplyUnits(long units);
  // Keeps the decimal separator chosen (0 the point, 1 the comma) and shows
  // it in the open windows' lists.
  void ApplyDecimalComma(long comma);
  void HelpContents();
  void ReadMe();
  void WebPage(bool product);
  void About();

  // Opens a URL (help, read-me, web pages); replaced in tests.
  void SetUrlOpener(std::function<bool(const QUrl&)> opener) { openUrl_ = std::move(opener); }

 signals:
  void Started();

 private:
  std::vector<CommandTarget*> Chain() const;
  void FollowActiveWindow();

  std::string commandLineFile_;
  std::unique_ptr<SeriesServices> services_;  // outlives the windows it serves
  bool helpEngineUsed_ = false;
  CommandRouter router_;
  MdiClient* client_;
  MainFrame* frame_;
  std::function<bool(const QUrl&)> openUrl_;
};

}  // namespace zq
