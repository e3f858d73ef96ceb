// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mdi_client.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <fstream>

#include "app/main_frame.h"
#include "platform/recent_files.h"
#include "seriewin/series_list_model.h"
#include "tests/app/app_fixture.h"
#include "tests/files/file_fixtures.h"
#include "tests/files/huge_file.h"

namespace zq {
namespace {

using enum CommandId;
using test::AppTest;
using test::Bytes;
using Entries = std::vector<std::string>;

TEST_F(AppTest, NewSeriesAreNumberedOnwardsAndOpenTheirPropertiesSheet) {
  int sheets = 0;
  Start();
  services->properties = [&](QWidget*, TSerie& serie, const std::string& name) {
    ++sheets;
    EXPECT_EQ(name, "Sec" + std::to_string(sheets));
    serie.ApplyProperties(kCajon, false, serie.Material);
    return true;
  };
  for (int i = 0; i < 3; ++i) app->Client()->NewSeries();
  EXPECT_EQ(Titles(), (QStringList{"Sec1.zql", "Sec2.zql", "Sec3.zql"}));
  EXPECT_EQ(sheets, 3);
  EXPECT_EQ(app->Client()->ActiveSeriesWindow()->Document().Serie.Tipo, kCajon);
  for (int i = 0; i < 3; ++i) messages.QueueAnswer(kIdNo);
  EXPECT_TRUE(app->Client()->CloseAll());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(app->Client()->SeriesWindows().isEmpty());
  // Untouched new series are offered for saving, with their provisional name.
  ASSERT_EQ(messages.Messages().size(), 3u);
  EXPECT_EQ(messages.Messages()[0].argument, "Sec1.zql");

  SeriesWindow* fourth = app->Client()->NewSeries();
  EXPECT_EQ(fourth->windowTitle(), QStringLiteral("Sec4.zql"));
  EXPECT_FALSE(fourth->isMaximized());
  fourth->showMaximized();
  EXPECT_TRUE(app->Client()->NewSeries()->isMaximized());
}

// Open, a dropped file and the recent files all come here: a file too large
// for memory is reported and the program goes on with every other window and
// its unsaved changes.
TEST_F(AppTest, AFileTooLargeForMemoryIsReportedAndTheOtherWindowsKeepTheirChanges) {
  if (test::kSanitized) GTEST_SKIP() << "the sanitizer's allocator takes a failed allocation as a fault";
  Start();
  SeriesWindow* mine = app->Client()->OpenSeriesFile(MakeSeries("Mia.zql", 3));
  ASSERT_NE(mine, nullptr);
  mine->Remove();  // an unsaved change
  const std::string huge = temp.File("Enorme.zql");
  const std::string head = Bytes()
                               .NativeHeader()
                               .I32(5)
                               .U8(1)
                               .Material("A42", 1, {})
                               .U32(static_cast<uint32_t>((test::kHugeFileSize - 124) / 206))
                               .str();
  if (!test::MakeSparseFile(huge, head)) GTEST_SKIP() << "this file system holds no 100 GB file";
  {
    const test::AddressSpaceCap cap;
    EXPECT_EQ(app->Client()->OpenSeriesFile(huge), nullptr);
  }
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].id, MessageId::kOutOfMemory);
  EXPECT_EQ(messages.Messages()[0].argument, huge);
  EXPECT_EQ(messages.Messages()[0].flags, 48u);
  ASSERT_EQ(app->Client()->SeriesWindows().size(), 1);
  EXPECT_EQ(app->Client()->SeriesWindows()[0], mine);
  EXPECT_EQ(mine->Document().Serie.Secciones.Count(), 2u);
  EXPECT_TRUE(mine->Document().Serie.Modificada);
}

TEST_F(AppTest, AFileThatDoesNotOpenLeavesNoWindowOnlyTheReadersMessageAndTopsTheRecentFiles) {
  Start();
  const std::string good = MakeSeries("Bueno.zql");
  app->Client()->OpenSeriesFile(good);
  app->Client()->OpenSeriesFile(good);
  EXPECT_EQ(Titles(), (QStringList{QString::fromStdString(good), QString::fromStdString(good)}));
  const std::string missing = temp.File("No existe.zql");
  EXPECT_EQ(app->Client()->OpenSeriesFile(missing), nullptr);
  EXPECT_EQ(app->Client()->SeriesWindows().size(), 2);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].id, MessageId::kCannotOpen);
  EXPECT_EQ(messages.Messages()[0].flags, 48u);
  EXPECT_EQ(RecentFiles("Zenquil.ini").Entries(), (Entries{missing, good, "", ""}));
}

TEST_F(AppTest, ALegacyFileIsReviewedWithTheWindowsPropertiesSheetAndKeepsTheChoice) {
  Start();
  int reviews = 0;
  services->properties = [&](QWidget* parent, TSerie& serie, const std::string& name) {
    ++reviews;
    EXPECT_EQ(parent, app->Frame());
    EXPECT_EQ(name, "Viejo");
    EXPECT_EQ(serie.Tipo, kSeccionU);  // as read, before the sections
    serie.ApplyProperties(kCajon, false, serie.Material);
    return true;
  };
  // Material index, type code (type + 1), no sections.
  test::Bytes legacy;
  legacy.NativeHeader("2.40").I32(0).I32(kSeccionU + 1).U32(0);
  const std::string file = temp.File("Viejo.zql");
  std::ofstream(file, std::ios::binary) << std::string(legacy);
  SeriesWindow* w = app->Client()->OpenSeriesFile(file);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(reviews, 1);
  EXPECT_EQ(w->Document().Serie.Tipo, kCajon);
}

TEST_F(AppTest, ANameOfAnyLengthIsOpenedWholeOrRefusedWhole) {
  Start();
  // A name is never cut to a fixed length: past 259 characters it still opens whole.
  std::string dir = temp.Path();
  while (dir.size() < 300) {
    dir += "/directorio con nombre largo";
    std::filesystem::create_directory(dir);
  }
  const std::string relative = dir.substr(temp.Path().size() + 1) + "/a.zql";
  const std::string longName = MakeSeries(relative);
  ASSERT_GT(longName.size(), 259u);
  ASSERT_NE(app->Client()->OpenSeriesFile(longName), nullptr);
  EXPECT_EQ(Titles().back().toStdString(), longName);
  // Too long for the system: refused with the open message, name whole.
  const std::string tooLong = temp.File(std::string(5000, 'x') + ".zql");
  EXPECT_EQ(app->Client()->OpenSeriesFile(tooLong), nullptr);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].id, MessageId::kCannotOpen);
  EXPECT_EQ(messages.Messages()[0].argument, tooLong);
  // The recent files keep what they can hold whole.
  EXPECT_EQ(RecentFiles("Zenquil.ini").Entries()[0], longName.size() <= 254 ? longName : "");
}

TEST_F(AppTest, ADropOfThreeFilesOpensTheGoodOnesInOrderOnFrameOrClientArea) {
  Start();
  const std::string a = MakeSeries("a.zql", 1), c = MakeSeries("c.zql", 3);
  const std::string b = temp.File("b.zql");
  test::WriteAll(b, "no es una serie");
  for (QWidget* target : {static_cast<QWidget*>(app->Frame()), app->Client()->viewport()}) {
    messages.Clear();
    for (SeriesWindow* w : app->Client()->SeriesWindows()) w->CloseAnswered();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(a)),
                  QUrl::fromLocalFile(QString::fromStdString(b)),
                  QUrl::fromLocalFile(QString::fromStdString(c))});
    // As the platform delivers a drop: the enter, then the drop itself.
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    EXPECT_EQ(Titles(), (QStringList{QString::fromStdString(a), QString::fromStdString(c)}));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].id, MessageId::kUnknownFormat);  // the reader tells of b alone
    EXPECT_EQ(app->Client()->ActiveSeriesWindow()->Model()->rowCount(), 3);
  }
}

TEST_F(AppTest, RecentFilesAppearInTheFileMenuBeforeExitAndOpenWhenChosen) {
  Start();
  QMenu* file = app->Frame()->Menus().file;
  const auto recentTexts = [&] {
    QMetaObject::invokeMethod(file, "aboutToShow");
    QStringList texts;
    for (QAction* a : file->actions())
      if (a->objectName().startsWith(QStringLiteral("3199"))) texts << a->text();
    return texts;
  };
  EXPECT_TRUE(recentTexts().isEmpty());
  const std::string one = MakeSeries("Uno & dos.zql"), two = MakeSeries("Tres.zql");
  app->Client()->OpenSeriesFile(one);
  app->Client()->OpenSeriesFile(two);
  const QStringList texts = recentTexts();
  EXPECT_EQ(texts, (QStringList{"&1 " + QString::fromStdString(two),
                                "&2 " + QString::fromStdString(temp.File("Uno && dos.zql"))}));
  // The items and their separator stand just before "Salir".
  const QList<QAction*> actions = file->actions();
  ASSERT_GE(actions.size(), 4);
  EXPECT_EQ(actions.back()->objectName(), QStringLiteral("24310"));
  EXPECT_TRUE(actions[actions.size() - 2]->isSeparator());
  EXPECT_EQ(actions[actions.size() - 3]->objectName(), QStringLiteral("31991"));
  EXPECT_TRUE(actions[actions.size() - 5]->isSeparator());

  file->findChild<QAction*>(QStringLiteral("31991"))->trigger();
  EXPECT_EQ(Titles().back().toStdString(), one);
  EXPECT_EQ(RecentFiles("Zenquil.ini").Entries()[0], one);
}

// A tab in a file name would put the rest of the name in the menu's
// shortcut column; the item shows it as a space and still opens the file.
TEST_F(AppTest, TabsInFileNamesStayInTheMenuText) {
  Start();
  const std::string name = MakeSeries("Vigas\tpilares.zql");
  app->Client()->OpenSeriesFile(name);
  QMenu* file = app->Frame()->Menus().file;
  QMetaObject::invokeMethod(file, "aboutToShow");
  QAction* recent = file->findChild<QAction*>(QStringLiteral("31990"));
  ASSERT_NE(recent, nullptr);
  EXPECT_EQ(recent->text(), "&1 " + QString::fromStdString(temp.File("Vigas pilares.zql")));
  QMenu* window = app->Frame()->Menus().window;
  QMetaObject::invokeMethod(window, "aboutToShow");
  QStringList items;
  for (QAction* a : window->actions())
    if (a->text().startsWith(QStringLiteral("&1 "))) items << a->text();
  EXPECT_EQ(items, QStringList{recent->text()});
  recent->trigger();
  EXPECT_EQ(Titles().back().toStdString(), name);
}

TEST_F(AppTest, WindowCommandsArrangeAndCloseAllClosesNoneWhenOneRefuses) {
  Start();
  app->Frame()->resize(900, 700);
  for (const char* name : {"a.zql", "b.zql", "c.zql"}) app->Client()->OpenSeriesFile(MakeSeries(name));
  app->Client()->ActiveSeriesWindow()->Document().Serie.Modificada = true;
  app->Router().Execute(kTileSideBySide);
  QList<SeriesWindow*> ws = app->Client()->SeriesWindows();
  ASSERT_EQ(ws.size(), 3);
  EXPECT_EQ(ws[0]->x(), 0);
  EXPECT_GT(ws[1]->x(), ws[0]->x());
  EXPECT_EQ(ws[1]->y(), 0);
  EXPECT_EQ(ws[0]->height(), app->Client()->viewport()->height());
  app->Router().Execute(kTileOneAboveAnother);
  EXPECT_GT(ws[2]->y(), ws[1]->y());
  EXPECT_EQ(ws[2]->width(), app->Client()->viewport()->width());
  app->Router().Execute(kCascade);

  messages.QueueAnswer(kIdCancel);
  app->Router().Execute(kCloseAll);
  EXPECT_EQ(app->Client()->SeriesWindows().size(), 3);
  messages.QueueAnswer(kIdNo);
  app->Router().Execute(kCloseAll);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(app->Client()->SeriesWindows().isEmpty());
}

}  // namespace
}  // namespace zq
