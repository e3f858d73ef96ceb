// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QMdiArea>
#include <string>

#include "gui/command_router.h"

namespace zq {

struct AppData;
class SeriesServices;
class SeriesWindow;

// The client area of the main frame: it creates the series windows (New,
// Open, and the files named on the command line, dropped or chosen among
// the recent files), closes them and arranges them. Its windows get the
// services it was given.
class MdiClient : public QMdiArea, public CommandTarget {
  Q_OBJECT
 public:
  explicit MdiClient(SeriesServices* services, QWidget* parent = nullptr);

  // Gives the two shared file-dialog records their flags, filters, default
  // extensions and initial directories (the live settings).
  static void SetupRecords(AppData& data);

  SeriesWindow* ActiveSeriesWindow() const;
  QList<SeriesWindow*> SeriesWindows() const;
  int UntitledCount() const { return untitledCount_; }

  // New: an untitled series "SecN.zql", then its properties sheet.
  SeriesWindow* NewSeries();
  // Opens a series file in a new window; on failure the reader has told
  // the user and no window stays. The name goes to the recent files either
  // way. Returns the window, or null.
  SeriesWindow* OpenSeriesFile(const std::string& fileName);
  // Open: the open dialog, then OpenSeriesFile.
  void Open();
  // Close all: asks every window; closes all of them, or none when
  // one refuses. True when all closed.
  bool CloseAll();
  // Cascade: overlapping, each a title bar lower than the last.
  void Cascade();
  // The two tilings: side by side and one above another.
  void TileSideBySide();
  void TileOneAboveAnother();
  // Arrange icons: lines up the minimized windows along the bottom edge.
  void ArrangeIcons();

 signals:
  // A series window was added; the frame follows its changes.
  void SeriesWindowAdded(SeriesWindow* window);

 private:
  void AddSeriesWindow(SeriesWindow* window);
  void Tile(bool sideBySide);

  SeriesServices* services_;
  int untitledCount_ = 0;
  int placed_ = 0;  // windows placed so far, for the cascade of new ones
};

}  // namespace zq
