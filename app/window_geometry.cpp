// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <string>

#include "platform/ini_file.h"
#include "platform/settings.h"

namespace zq {

namespace {

constexpr const char* kKeyLeft = "Izquierda";
constexpr const char* kKeyTop = "Arriba";
constexpr const char* kKeyWidth = "Ancho";
constexpr const char* kKeyHeight = "Alto";
constexpr const char* kKeyMaximized = "Maximizada";

std::optional<int> ReadKey(const char* key) {
  // Two fallbacks tell a missing key from a stored value.
  const int a = ReadProfileInt(kSettingsFile, kSectionWindow, key, 0);
  const int b = ReadProfileInt(kSettingsFile, kSectionWindow, key, 1);
  if (a != b) return std::nullopt;
  return a;
}

int64_t Overlap(const QRect& a, const QRect& b) {
  const QRect both = a.intersected(b);
  return both.isEmpty() ? 0 : int64_t{both.width()} * both.height();
}

}  // namespace

std::optional<WindowPlacement> LoadWindowPlacement() {
  const auto left = ReadKey(kKeyLeft), top = ReadKey(kKeyTop);
  const auto width = ReadKey(kKeyWidth), height = ReadKey(kKeyHeight);
  if (!left || !top || !width || !height || *width <= 0 || *height <= 0) return std::nullopt;
  // No desktop is this large; the bounds keep the rectangle's arithmetic
  // inside int whatever the file says.
  constexpr int kFar = 1000000;
  WindowPlacement placement;
  placement.normal = QRect(std::clamp(*left, -kFar, kFar), std::clamp(*top, -kFar, kFar),
                           std::min(*width, kFar), std::min(*height, kFar));
  placement.maximized = ReadProfileInt(kSettingsFile, kSectionWindow, kKeyMaximized, 0) != 0;
  return placement;
}

void SaveWindowPlacement(const WindowPlacement& placement) {
  const QRect& r = placement.normal;
  WriteProfileString(kSettingsFile, kSectionWindow, kKeyLeft, std::to_string(r.x()));
  WriteProfileString(kSettingsFile, kSectionWindow, kKeyTop, std::to_string(r.y()));
  WriteProfileString(kSettingsFile, kSectionWindow, kKeyWidth, std::to_string(r.width()));
  WriteProfileString(kSettingsFile, kSectionWindow, kKeyHeight, std::to_string(r.height()));
  WriteProfileString(kSettingsFile, kSectionWindow, kKeyMaximized, placement.maximized ? "1" : "0");
}

QRect FirstRunGeometry(const QRect& available) {
  QRect r(0, 0, available.width() * 4 / 5, available.height() * 4 / 5);
  r.moveCenter(available.center());
  return r;
}

QRect FitOnScreens(const QRect& rect, const QList<QRect>& screens) {
  if (screens.isEmpty()) return rect;
  for (const QRect& s : screens)
    if (s.contains(rect)) return rect;
  const QRect* best = &screens.front();
  int64_t bestOverlap = 0;
  for (const QRect& s : screens) {
    const int64_t overlap = Overlap(rect, s);
    if (overlap > bestOverlap) {
      bestOverlap = overlap;
      best = &s;
    }
  }
  const QRect& screen = *best;
  QRect r(rect.topLeft(),
          QSize(std::min(rect.width(), screen.width()), std::min(rect.height(), screen.height())));
  r.moveLeft(std::clamp(r.left(), screen.left(), screen.right() - r.width() + 1));
  r.moveTop(std::clamp(r.top(), screen.top(), screen.bottom() - r.height() + 1));
  return r;
}

void RestoreWindowPlacement(QWidget& window) {
  QList<QRect> screens;
  for (const QScreen* s : QGuiApplication::screens()) screens.push_back(s->availableGeometry());
  const QScreen* primary = QGuiApplication::primaryScreen();
  const std::optional<WindowPlacement> stored = LoadWindowPlacement();
  QRect normal;
  if (stored)
    normal = stored->normal;
  else if (primary)
    normal = FirstRunGeometry(primary->availableGeometry());
  else
    normal = window.geometry();
  window.setGeometry(FitOnScreens(normal, screens));
  if (stored && stored->maximized) {
    window.showMaximized();
    return;
  }
  window.showNormal();
  // The desktop's frame around the window is known once it shows: the whole
  // frame is brought on screen too.
  const QRect frame = window.frameGeometry();
  const QRect fitted = FitOnScreens(frame, screens);
  if (fitted != frame) {
    window.resize(window.size() - (frame.size() - fitted.size()));
    window.move(fitted.topLeft());
  }
}

WindowPlacement PlacementOf(const QWidget& window) {
  WindowPlacement placement;
  const bool normalNow =
      !(window.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
  placement.normal = normalNow ? window.geometry() : window.normalGeometry();
  if (!placement.normal.isValid()) placement.normal = window.geometry();
  placement.maximized = (window.windowState() & Qt::WindowMaximized) != 0;
  return placement;
}

}  // namespace zq
