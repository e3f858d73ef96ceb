// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>
#include <cstdio>

#include "app/application.h"
#include "app/command_line.h"
#include "app/program_services.h"
#include "gui/message_box_presenter.h"
#include "gui/wait_cursor_hooks.h"

int main(int argc, char** argv) {
  // Answered before Qt starts, so they need no display and open no window.
  if (const auto text = zq::InformationRequest(argc, argv)) {
    std::fputs(text->c_str(), stdout);
    return 0;
  }
  const std::string commandLineFile = zq::JoinCommandLine(argc, argv);
  QApplication app(argc, argv);
  // Numbers are written and read in the C locale whatever the user's is.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName(QStringLiteral("Zenquil"));
  // Qt's own dialogs (files, printing) speak the program's language.
  QTranslator qtTexts;
  if (qtTexts.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);

  // The core reports and waits through these, in the program as in the
  // command-line tool, each with its own.
  zq::InstallMessageBoxPresenter();
  zq::InstallWaitCursorHooks();

  int result = 0;
  {
    const std::unique_ptr<zq::ZenquilApp> zenquil = zq::BuildZenquilApp(commandLineFile);
    zenquil->Start();
    result = QApplication::exec();
  }
  return result;
}
