// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QPointer>
#include <string>
#include <vector>

#include "gui/app_state.h"
#include "resources/string_table.h"
#include "seriewin/series_window.h"
#include "tests/gui/fake_series_services.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_dir.h"

// Series windows in an MDI area, on series read from files in a temporary
// directory, messages recorded, served by fake services.
namespace zq::test {

inline TSeccion Section(const char* nombre, double a, double A = 0) {
  TSeccion s("X", nombre, kRectangular, a, a);
  s.A = A;
  return s;
}

class SeriesWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppData& data = SharedAppData();
    data.settings.SeriesDir = temp.Path() + "/";
    data.SeriesFileData.Flags = kOfnOverwritePrompt | kOfnFileMustExist;
    data.SeriesFileData.Filter = StringById(11007);
    data.SeriesFileData.DefaultExt = StringById(11008);
    data.SeriesFileData.InitialDir = &data.settings.SeriesDir;
  }

  // A window on a series read from its file (flags clear) with sections.
  SeriesWindow* Open(const std::string& name, std::vector<TSeccion> sections, bool untitled = false) {
    SeriesDocument doc;
    doc.SetFileName(temp.File(name));
    for (const TSeccion& s : sections) doc.Serie.Secciones.Append(s);
    doc.Serie.SinTitulo = untitled;
    doc.Serie.Modificada = false;
    auto* w = new SeriesWindow(std::move(doc), &services);
    area.addSubWindow(w);
    w->show();
    return w;
  }

  static bool Gone(const QPointer<SeriesWindow>& w) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return w.isNull();
  }

  test::TempDir temp;
  test::MessageRecorder messages;
  test::FakeSeriesServices services;
  QMdiArea area;
};

}  // namespace zq::test
