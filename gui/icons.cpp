// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/icons.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace zq {
namespace {

using Drawing = std::function<void(QPainter&)>;

// The greyed form of a picture. Qt's own greying keeps black black, so a
// black button (Remove) would look enabled; here every ink becomes a light
// grey, half transparent.
QPixmap Faded(const QPixmap& pixmap) {
  QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      const int light = 150 + qGray(c) * 90 / 255;
      image.setPixel(x, y, qRgba(light, light, light, qAlpha(c) * 3 / 5));
    }
  }
  return QPixmap::fromImage(image);
}

// Draws on a 20 x 20 grid, at one and two pixels per unit.
QIcon Draw(const Drawing& draw) {
  QIcon icon;
  for (int scale : {1, 2}) {
    QPixmap pixmap(20 * scale, 20 * scale);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    draw(p);
    p.end();
    icon.addPixmap(pixmap);
    icon.addPixmap(Faded(pixmap), QIcon::Disabled);
  }
  return icon;
}

const QColor kInk(40, 40, 40);
const QColor kSteel(70, 110, 170);

QPen Pen(const QColor& c, double w = 1.0) {
  QPen pen(c, w);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

void Page(QPainter& p, double x, double y, double w, double h) {
  QPainterPath path;
  path.moveTo(x, y);
  path.lineTo(x + w - 4, y);
  path.lineTo(x + w, y + 4);
  path.lineTo(x + w, y + h);
  path.lineTo(x, y + h);
  path.closeSubpath();
  p.setPen(Pen(kInk));
  p.setBrush(Qt::white);
  p.drawPath(path);
  p.drawLine(QPointF(x + w - 4, y), QPointF(x + w - 4, y + 4));
  p.drawLine(QPointF(x + w - 4, y + 4), QPointF(x + w, y + 4));
}

// An I section (two flanges and a web) in the box.
void ISection(QPainter& p, const QRectF& r, const QColor& fill = kSteel) {
  const double t = r.height() * 0.2, w = r.width() * 0.24;
  QPainterPath path;
  path.addRect(r.left(), r.top(), r.width(), t);
  path.addRect(r.left(), r.bottom() - t, r.width(), t);
  path.addRect(r.center().x() - w / 2, r.top() + t, w, r.height() - 2 * t);
  path.setFillRule(Qt::WindingFill);
  p.setPen(Pen(fill.darker(150), 0.8));
  p.setBrush(fill);
  p.drawPath(path.simplified());
}

void NewIcon(QPainter& p) { Page(p, 4.5, 1.5, 11, 17); }

void OpenIcon(QPainter& p) {
  p.setPen(Pen(QColor(120, 90, 20)));
  p.setBrush(QColor(230, 190, 80));
  p.drawRect(QRectF(1.5, 5.5, 14, 11));
  p.drawRect(QRectF(1.5, 3.5, 6, 2));
  QPolygonF flap;
  flap << QPointF(4.5, 8.5) << QPointF(18.5, 8.5) << QPointF(15.5, 16.5) << QPointF(1.5, 16.5);
  p.setBrush(QColor(250, 215, 110));
  p.drawPolygon(flap);
  p.setPen(Pen(kInk, 1.2));
  p.drawLine(QPointF(13, 1.5), QPointF(17, 4.5));
  p.drawLine(QPointF(17, 4.5), QPointF(17, 1.5));
}

void SaveIcon(QPainter& p) {
  p.setPen(Pen(QColor(20, 30, 80)));
  p.setBrush(QColor(50, 70, 150));
  p.drawRect(QRectF(2.5, 2.5, 15, 15));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(5.5, 2.5, 9, 6));
  p.setBrush(QColor(190, 190, 200));
  p.drawRect(QRectF(5.5, 11.5, 9, 6));
  p.setBrush(QColor(50, 70, 150));
  p.drawRect(QRectF(11, 12.5, 2, 4));
}

void PrintIcon(QPainter& p) {
  Page(p, 5.5, 1.5, 9, 8);
  p.setPen(Pen(kInk));
  p.setBrush(QColor(170, 170, 175));
  p.drawRect(QRectF(1.5, 8.5, 17, 7));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4.5, 13.5, 11, 5));
  p.setBrush(QColor(60, 180, 60));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(15, 10, 2, 1.5));
}

void PropertiesIcon(QPainter& p) {
  p.setPen(Pen(kInk));
  p.setBrush(QColor(235, 235, 225));
  p.drawRect(QRectF(2.5, 2.5, 15, 15));
  p.setBrush(QColor(20, 40, 140));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(3, 3, 14, 3));
  p.setPen(Pen(QColor(110, 110, 110)));
  for (double y : {9.5, 12.5, 15.5}) p.drawLine(QPointF(8, y), QPointF(15.5, y));
  p.setPen(Pen(QColor(200, 30, 30), 1.6));
  p.drawLine(QPointF(3.8, 12.2), QPointF(5.2, 14));
  p.drawLine(QPointF(5.2, 14), QPointF(7.5, 9));
}

void Plus(QPainter& p, const QPointF& c) {
  p.setPen(Pen(QColor(0, 100, 0), 0.8));
  p.setBrush(QColor(40, 170, 40));
  QPainterPath path;
  path.addRect(c.x() - 4, c.y() - 1.3, 8, 2.6);
  path.addRect(c.x() - 1.3, c.y() - 4, 2.6, 8);
  path.setFillRule(Qt::WindingFill);
  p.drawPath(path.simplified());
}

void AddIcon(QPainter& p) {
  ISection(p, QRectF(1.5, 2.5, 11, 13));
  Plus(p, QPointF(14.5, 14.5));
}

void RemoveIcon(QPainter& p) {
  p.setPen(QPen(Qt::black, 3.2, Qt::SolidLine, Qt::SquareCap));
  p.drawLine(QPointF(5, 5), QPointF(15, 15));
  p.drawLine(QPointF(15, 5), QPointF(5, 15));
}

void EditIcon(QPainter& p) {
  ISection(p, QRectF(1.5, 2.5, 11, 13));
  p.save();
  p.translate(14, 12);
  p.rotate(45);
  p.setPen(Pen(kInk, 0.8));
  p.setBrush(QColor(240, 200, 40));
  p.drawRect(QRectF(-1.8, -8, 3.6, 11));
  p.setBrush(QColor(240, 170, 150));
  p.drawRect(QRectF(-1.8, -9.5, 3.6, 1.5));
  QPolygonF tip;
  tip << QPointF(-1.8, 3) << QPointF(1.8, 3) << QPointF(0, 6.5);
  p.setBrush(QColor(230, 210, 170));
  p.drawPolygon(tip);
  p.restore();
}

void CopyIcon(QPainter& p) {
  ISection(p, QRectF(1.5, 1.5, 8, 8));
  ISection(p, QRectF(10.5, 10.5, 8, 8));
  p.setPen(Pen(QColor(0, 110, 0), 1.4));
  p.drawLine(QPointF(6, 12), QPointF(6, 16.5));
  p.drawLine(QPointF(6, 16.5), QPointF(8.5, 16.5));
  p.setBrush(QColor(0, 110, 0));
  QPolygonF head;
  head << QPointF(8, 14.5) << QPointF(10.5, 16.5) << QPointF(8, 18.5);
  p.drawPolygon(head);
}

void SortIcon(QPainter& p) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(9);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(20, 40, 140));
  p.drawText(QRectF(1, 0, 9, 10), Qt::AlignCenter, QStringLiteral("a"));
  p.drawText(QRectF(1, 9, 9, 10), Qt::AlignCenter, QStringLiteral("e"));
  p.setPen(Pen(kInk, 1.4));
  p.drawLine(QPointF(14.5, 2), QPointF(14.5, 14));
  p.setBrush(kInk);
  p.setPen(Qt::NoPen);
  QPolygonF head;
  head << QPointF(11, 13) << QPointF(18, 13) << QPointF(14.5, 18.5);
  p.drawPolygon(head);
}

}  // namespace

QIcon CommandIcon(CommandId id) {
  switch (id) {
    case CommandId::kNew: return Draw(NewIcon);
    case CommandId::kOpen: return Draw(OpenIcon);
    case CommandId::kSave: return Draw(SaveIcon);
    case CommandId::kPrint: return Draw(PrintIcon);
    case CommandId::kProperties: return Draw(PropertiesIcon);
    case CommandId::kAddSection: return Draw(AddIcon);
    case CommandId::kRemoveSection: return Draw(RemoveIcon);
    case CommandId::kEditSection: return Draw(EditIcon);
    case CommandId::kCopySection: return Draw(CopyIcon);
    case CommandId::kSortSections: return Draw(SortIcon);
    default: return {};
  }
}

QIcon ProgramIcon() {
  return Draw([](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 245, 225));
    p.drawRoundedRect(QRectF(0.5, 0.5, 19, 19), 3, 3);
    ISection(p, QRectF(3, 3, 14, 14), QColor(40, 80, 160));
  });
}

QIcon SeriesWindowIcon() {
  return Draw([](QPainter& p) {
    p.setPen(Pen(kInk));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 2.5, 17, 15));
    p.setPen(Pen(QColor(140, 140, 140)));
    for (double y : {6.5, 9.5, 12.5, 15.5}) p.drawLine(QPointF(2, y), QPointF(18, y));
    p.drawLine(QPointF(8.5, 3), QPointF(8.5, 17));
    ISection(p, QRectF(2.5, 3.5, 5, 3), QColor(40, 80, 160));
  });
}

}  // namespace zq
