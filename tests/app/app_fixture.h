// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "model/unit_system.h"
#include "seriewin/series_window.h"
#include "tests/gui/fake_series_services.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_dir.h"

namespace zq::test {

// A fresh program in its own current directory (its own Zenquil.ini),
// messages recorded, fake sheets and printing that do nothing unless a test
// says what they do, URLs recorded.
class AppTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAppData(); }
  void TearDown() override {
    app.reset();
    ResetAppData();
  }
  static void ResetAppData() {
    AppData& d = SharedAppData();
    d.settings = DefaultSettings();
    d.SeriesFileData = FileDialogRecord{};
    d.MaterialsFileData = FileDialogRecord{};
    d.PrintJobCount = 0;
  }

  // Builds the program on fake services, optionally with a command-line
  // file, and runs its start-up steps. services points to the fakes until
  // the program ends.
  void Start(const std::string& commandLine = {}) { Start(Build(commandLine)); }
  // Runs the start-up steps of a program built elsewhere (the real wiring).
  void Start(std::unique_ptr<ZenquilApp> program) {
    app = std::move(program);
    app->SetUrlOpener([this](const QUrl& url) {
      urls.push_back(url);
      return urlResult;
    });
    app->Start();
    QCoreApplication::processEvents();
  }
  // The program on fake services, not started.
  std::unique_ptr<ZenquilApp> Build(const std::string& commandLine) {
    auto fake = std::make_unique<FakeSeriesServices>();
    services = fake.get();
    return std::make_unique<ZenquilApp>(commandLine, std::move(fake));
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
  FakeSeriesServices* services = nullptr;
};

}  // namespace zq::test
