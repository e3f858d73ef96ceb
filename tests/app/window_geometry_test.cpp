// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_geometry.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "app/main_frame.h"
#include "platform/ini_file.h"
#include "tests/app/app_fixture.h"

inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << "(" << r.x() << ", " << r.y() << ") " << r.width() << "x" << r.height();
}

namespace zq {

namespace {

using test::AppTest;

struct FitCase {
  const char* name;
  QRect rect;
  QList<QRect> screens;
  QRect fitted;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class FitOnScreensTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitOnScreensTest, TheWindowEndsFullyOnOneScreen) {
  const FitCase& c = GetParam();
  EXPECT_EQ(FitOnScreens(c.rect, c.screens), c.fitted);
}

const QRect kLeft(0, 0, 1920, 1050);  // a task bar takes 30 at the bottom
const QRect kRight(1920, 0, 1280, 1024);

INSTANTIATE_TEST_SUITE_P(
    Screens, FitOnScreensTest,
    ::testing::Values(
        FitCase{"InsideStays", {100, 100, 800, 600}, {kLeft}, {100, 100, 800, 600}},
        FitCase{"PartlyRightMovesBack", {1500, 100, 800, 600}, {kLeft}, {1120, 100, 800, 600}},
        FitCase{"AboveAndLeftMovesDown", {-300, -50, 800, 600}, {kLeft}, {0, 0, 800, 600}},
        FitCase{"UnderTheTaskBar", {100, 800, 800, 600}, {kLeft}, {100, 450, 800, 600}},
        FitCase{
            "OffEveryScreenGoesToTheFirst", {5000, 3000, 800, 600}, {kLeft, kRight}, {1120, 450, 800, 600}},
        FitCase{"LargerThanTheScreenShrinks", {-10, -10, 4000, 3000}, {kLeft}, kLeft},
        FitCase{"OnTheSecondScreenStays", {2000, 100, 800, 600}, {kLeft, kRight}, {2000, 100, 800, 600}},
        FitCase{"MostlyOnTheSecondGoesThere", {1800, 100, 800, 600}, {kLeft, kRight}, {1920, 100, 800, 600}},
        FitCase{"ALostSecondScreen", {2000, 100, 800, 600}, {kLeft}, {1120, 100, 800, 600}}),
    [](const auto& info) { return std::string(info.param.name); });

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

int Stored(const char* key) { return ReadProfileInt("Zenquil.ini", kSectionWindow, key, -99999); }

TEST_F(AppTest, TheFirstRunTakesFourFifthsOfTheScreenCentredAndCloseStoresThePlace) {
  Start();
  const QRect available = Available();
  const QRect g = app->Frame()->geometry();
  EXPECT_FALSE(app->Frame()->isMaximized());
  EXPECT_EQ(g.size(), QSize(available.width() * 4 / 5, available.height() * 4 / 5));
  EXPECT_LE(std::abs(g.center().x() - available.center().x()), 1);
  EXPECT_LE(std::abs(g.center().y() - available.center().y()), 1);
  EXPECT_EQ(Stored("Ancho"), -99999);  // nothing written before the close

  app->Frame()->setGeometry(30, 40, 500, 400);
  EXPECT_TRUE(app->Frame()->close());
  EXPECT_EQ(Stored("Izquierda"), 30);
  EXPECT_EQ(Stored("Arriba"), 40);
  EXPECT_EQ(Stored("Ancho"), 500);
  EXPECT_EQ(Stored("Alto"), 400);
  EXPECT_EQ(Stored("Maximizada"), 0);
}

TEST_F(AppTest, TheNextRunComesBackWhereTheLastOneEnded) {
  const QRect available = Available();
  WriteProfileString("Zenquil.ini", kSectionWindow, "Izquierda", std::to_string(available.x() + 20));
  WriteProfileString("Zenquil.ini", kSectionWindow, "Arriba", std::to_string(available.y() + 10));
  WriteProfileString("Zenquil.ini", kSectionWindow, "Ancho", "400");
  WriteProfileString("Zenquil.ini", kSectionWindow, "Alto", "300");
  WriteProfileString("Zenquil.ini", kSectionWindow, "Maximizada", "1");
  Start();
  EXPECT_TRUE(app->Frame()->isMaximized());
  // Closed maximised: the normal place is kept for the next run.
  EXPECT_TRUE(app->Frame()->close());
  EXPECT_EQ(Stored("Maximizada"), 1);
  EXPECT_EQ(Stored("Ancho"), 400);
  EXPECT_EQ(Stored("Izquierda"), available.x() + 20);

  WriteProfileString("Zenquil.ini", kSectionWindow, "Maximizada", "0");
  app.reset();
  Start();
  EXPECT_FALSE(app->Frame()->isMaximized());
  EXPECT_EQ(app->Frame()->geometry(), QRect(available.x() + 20, available.y() + 10, 400, 300));
}

// A place stored on a screen that is gone, or junk in the section, never
// leaves the window out of sight.
TEST_F(AppTest, AStoredPlaceOffEveryScreenIsBroughtBack) {
  for (const char* left : {"-30000", "99999999999", "basura"}) {
    WriteProfileString("Zenquil.ini", kSectionWindow, "Izquierda", left);
    WriteProfileString("Zenquil.ini", kSectionWindow, "Arriba", "5000");
    WriteProfileString("Zenquil.ini", kSectionWindow, "Ancho", "99999999999");
    WriteProfileString("Zenquil.ini", kSectionWindow, "Alto", "200");
    Start();
    EXPECT_TRUE(Available().contains(app->Frame()->frameGeometry()))
        << left << " " << ::testing::PrintToString(app->Frame()->frameGeometry()) << " in "
        << ::testing::PrintToString(Available());
    EXPECT_LE(std::abs(app->Frame()->height() - 200), 4) << left;
    app.reset();
  }
  WriteProfileString("Zenquil.ini", kSectionWindow, "Ancho", "0");
  Start();
  EXPECT_EQ(app->Frame()->width(), Available().width() * 4 / 5);
}

// The first series window fills the empty client area without being
// maximised; the ones after it stay inside the area however small it is.
TEST_F(AppTest, SeriesWindowsFillAnEmptyAreaAndOpenFullyVisible) {
  Start();
  MdiClient* client = app->Client();
  const std::string file = MakeSeries("a.zql");
  SeriesWindow* first = client->OpenSeriesFile(file);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->isMaximized());
  EXPECT_EQ(first->geometry(), client->viewport()->rect());

  for (int i = 0; i < 10; ++i) {
    SeriesWindow* w = client->OpenSeriesFile(file);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(client->viewport()->rect().contains(w->geometry())) << i;
    EXPECT_LT(w->width(), client->viewport()->width()) << i;
  }
  app->Frame()->resize(300, 260);
  QCoreApplication::processEvents();
  SeriesWindow* cramped = client->OpenSeriesFile(file);
  EXPECT_TRUE(client->viewport()->rect().contains(cramped->geometry()));

  // Once every window is closed, the next fills the area again.
  app->Frame()->resize(700, 500);
  for (SeriesWindow* w : client->SeriesWindows()) w->CloseAnswered();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(client->SeriesWindows().isEmpty());
  EXPECT_EQ(client->OpenSeriesFile(file)->geometry(), client->viewport()->rect());
}

}  // namespace
}  // namespace zq
