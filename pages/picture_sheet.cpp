// SPDX-License-Identifier: GPL-3.0-or-later
// Writes every shape picture and material sphere into one PNG, at the device
// pixel ratio given (default 1): picture_sheet OUT.png [RATIO]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

#include "pages/pictures.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT.png [RATIO]\n", argv[0]);
    return 2;
  }
  const double ratio = argc > 2 ? std::atof(argv[2]) : 1.0;
  const int cell = zq::kShapePictureSize + 10;
  QImage sheet(static_cast<int>(cell * 7 * ratio), static_cast<int>((cell * 2 + 60) * ratio),
               QImage::Format_ARGB32);
  sheet.setDevicePixelRatio(ratio);
  sheet.fill(QColor(212, 208, 200));
  QPainter p(&sheet);
  for (int t = 0; t < 14; ++t)
    p.drawPixmap(5 + (t % 7) * cell, 5 + (t / 7) * cell, zq::ShapePicture(t, ratio));
  for (int t = 0; t < 9; ++t) p.drawPixmap(5 + t * 50, 10 + cell * 2, zq::MaterialPicture(t, ratio));
  p.end();
  return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
