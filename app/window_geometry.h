// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QRect>
#include <optional>

class QWidget;

// The main window's place between runs: settings section "Ventana" with the
// normal geometry (keys "Izquierda", "Arriba", "Ancho", "Alto") and whether
// it was maximised ("Maximizada", 0 or 1).
namespace zq {

inline constexpr const char* kSectionWindow = "Ventana";

struct WindowPlacement {
  QRect normal;  // the window's inside, without the frame the desktop adds
  bool maximized = false;
};

// The stored placement; nothing when a key is missing or the size is not
// positive (the first run, or a damaged section).
std::optional<WindowPlacement> LoadWindowPlacement();
// Writes the five keys.
void SaveWindowPlacement(const WindowPlacement& placement);

// The first run's window: 80 % of the available screen, centred on it.
QRect FirstRunGeometry(const QRect& available);

// A rectangle made fully visible: kept where it lies inside one of the
// screens' available areas, otherwise moved (and shrunk where it is larger)
// onto the screen it overlaps most, or onto the first screen when it
// overlaps none.
QRect FitOnScreens(const QRect& rect, const QList<QRect>& screens);

// Places a window that is not shown yet as the last run left it, else as a
// first run, on the screens of this desktop; shows it (maximised when it was).
void RestoreWindowPlacement(QWidget& window);
// The window's placement now: its normal geometry, even when maximised or
// minimised.
WindowPlacement PlacementOf(const QWidget& window);

}  // namespace zq
