// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

#include "model/seccion.h"
#include "model/unit_system.h"
#include "platform/decimal_mark.h"

// A section drawn to scale, filling the widget: the drawing of the
// properties page. Shows white alone where the section cannot be drawn.
namespace zq {

// What the drawing shows, for a screen reader: "Sección I dibujada a escala".
QString DrawingDescription(int32_t tipo);

class SectionDrawingView : public QWidget {
  Q_OBJECT
 public:
  // units: those the drawing writes its total width and height in, with the
  // decimal separator mark.
  explicit SectionDrawingView(UnitSystem units, QWidget* parent = nullptr,
                              DecimalMark mark = DecimalMark::kPoint);

  // Takes a copy of the section and repaints.
  void SetSection(const TSeccion& s);
  // Whether the last paint drew the section (false before the first).
  bool Drawn() const { return drawn_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const UnitSystem units_;
  const DecimalMark mark_;
  TSeccion section_;
  bool drawn_ = false;
};

}  // namespace zq
