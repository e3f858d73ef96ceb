// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_dialog.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include "gui/qt_text.h"

namespace zq {

const DialogTemplate kAcercaDe = {"ACERCADE",
                                  "Acerca de Zenquil",
                                  172,
                                  125,
                                  {
                                      {24, ControlKind::kPicture, "", 5, 5, 161, 42},
                                      {-1, ControlKind::kStatic, "Versi\xF3n", 57, 43, 24, 9},
                                      {9100, ControlKind::kStatic, "0.00", 83, 43, 62, 9},
                                      {-1, ControlKind::kStatic, "\xA9 1999 Dalvin && Orrest", 57, 53, 88, 9},
                                      {-1, ControlKind::kStatic, "Adri\xE1n Dalvin", 57, 63, 88, 9},
                                      {-1, ControlKind::kStatic, "Julia Orrest", 57, 73, 88, 9},
                                      {-1, ControlKind::kFrame, "", -2, 86, 176, 1},
                                      {1, ControlKind::kDefButton, "Aceptar", 117, 106, 50, 14},
                                  }};

namespace {

// The logo, 242 by 68 pixels: the program's name and its platform, its top
// part drawn so the lines of the dialog below can overlap its foot.
QPixmap Logo() {
  QPixmap pixmap(242, 68);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient band(0, 0, 242, 0);
  band.setColorAt(0, QColor(20, 50, 120));
  band.setColorAt(1, QColor(90, 140, 210));
  p.fillRect(QRect(0, 0, 242, 44), band);
  // An I section beside the name.
  p.setBrush(QColor(240, 240, 240));
  p.setPen(Qt::NoPen);
  p.drawRect(10, 8, 26, 6);
  p.drawRect(10, 30, 26, 6);
  p.drawRect(20, 14, 6, 16);
  QFont name(QStringLiteral("Liberation Serif"));
  name.setPixelSize(30);
  name.setBold(true);
  name.setItalic(true);
  p.setFont(name);
  p.setPen(Qt::white);
  p.drawText(QRect(46, 2, 190, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zenquil"));
  QFont platform(QStringLiteral("Liberation Sans"));
  platform.setPixelSize(11);
  p.setFont(platform);
  p.setPen(QColor(220, 230, 255));
  p.drawText(QRect(150, 26, 86, 16), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("para Linux"));
  return pixmap;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* owner, std::string version, std::string suffix)
    : TemplateDialog(owner, kAcercaDe), version_(std::move(version)), suffix_(std::move(suffix)) {}

void AboutDialog::SetupWindow() {
  if (auto* logo = Control<QLabel>(24)) {
    logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    logo->setPixmap(Logo());
    logo->resize(242, 68);
    logo->lower();
  }
  Control<QLabel>(9100)->setText(FromCp1252(version_ + " " + suffix_));
}

}  // namespace zq
