#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>
#include <memory>
#include <string>

#include "app/application.h"
#include "app/mdi_client.h"
#include "files/series_files.h"
#include "gui/app_state.h"
#include "gui/series_hooks.h"
#include "seriewin/series_window.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_dir.h"

namespace zq::test {

// A fresh program in its own current directory (its own Zenquil.ini),
// messages recorded, no sheets or printing installed, URLs recorded.
class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_ = SeriesWindowHooks();
    SeriesWindowHooks() = SeriesHooks{};
    ResetAppData();
  }
  void TearDown() override {
    app.reset();
    SeriesWindowHooks() = hooks_;
    ResetAppData();
  }
  static void ResetAppData() {
    AppData& d = SharedAppData();
    d.settings = DefaultSettings();
    d.SeriesFileData = FileDialogRecord{};
    d.MaterialsFileData = FileDialogRecord{};
    d.PrintJobCount = 0;
  }

  // Builds the program, optionally with a command-line file, and runs its
  // start-up steps.
  void Start(const std::string& commandLine = {}) {
    app = std::make_unique<ZenquilApp>(commandLine);
    app->SetUrlOpener([this](const QUrl& url) {
      urls.push_back(url);
      return urlResult;
    });
    app->Start();
    QCoreApplication::processEvents();
  }

  // A native series file with n sections, written in the test directory.
  std::string MakeSeries(const std::string& name, int sections = 2) {
    SeriesDocument doc;
    doc.SetFileName(temp.File(name));
    for (int i = 0; i < sections; ++i) {
      TSeccion s("", std::to_string(100 + i), kRectangular, 0.1 + i * 0.01, 0.2);
      doc.Serie.Secciones.Append(s);
    }
    EXPECT_EQ(SaveSeries(doc), WriteOutcome::kOk);
    return temp.File(name);
  }

  QStringList Titles() const {
    QStringList titles;
    for (SeriesWindow* w : app->Client()->SeriesWindows()) titles << w->windowTitle();
    return titles;
  }

  TempDir temp;
  MessageRecorder messages;
  std::unique_ptr<ZenquilApp> app;
  std::vector<QUrl> urls;
  bool urlResult = true;

 private:
  SeriesHooks hooks_;
};

}  // namespace zq::test
