// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#include "pages/pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "model/seccion.h"

namespace zq {

namespace {

// The shape pictures keep to a few colours of the 16-colour palette.
const QColor kCyan(0, 255, 255);
const QColor kAxisGrey(128, 128, 128);

// The axes cross in the middle of the square; every shape is laid out around
// that point in whole logical pixels.
constexpr double kMid = 62;

QFont LetterFont(bool italic) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  font.setItalic(italic);
  return font;
}

// A filled arrowhead whose tip is at tip, pointing along (dx, dy).
void ArrowHead(QPainter& p, QPointF tip, double dx, double dy) {
  const double len = std::hypot(dx, dy);
  if (len == 0) return;
  dx /= len;
  dy /= len;
  const double l = 5, w = 2;
  const QPointF back(tip.x() - dx * l, tip.y() - dy * l);
  const QPointF side(-dy * w, dx * w);
  p.setBrush(Qt::black);
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF{tip, back + side, back - side});
}

// A letter centred at c on a white patch, so lines under it do not cross it.
void Letter(QPainter& p, QPointF c, const QString& text, bool italic = true) {
  p.setFont(LetterFont(italic));
  const QFontMetricsF fm(p.font());
  const double w = fm.horizontalAdvance(text) + 2;
  const double h = fm.ascent() + 1;
  const QRectF box(c.x() - w / 2, c.y() - h / 2, w, h);
  p.fillRect(box, Qt::white);
  p.setPen(Qt::black);
  p.drawText(box, Qt::AlignCenter, text);
}

void Line(QPainter& p, double x1, double y1, double x2, double y2) {
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// A dimension from (x1, y1) to (x2, y2) with its letter at label. A long one
// has its arrows inside pointing at the ends; a short one (a thickness) has
// them outside pointing in.
void Dimension(QPainter& p, double x1, double y1, double x2, double y2, const QString& letter,
               QPointF label) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double len = std::hypot(dx, dy);
  if (len >= 14) {
    Line(p, x1, y1, x2, y2);
    ArrowHead(p, QPointF(x1, y1), -dx, -dy);
    ArrowHead(p, QPointF(x2, y2), dx, dy);
  } else {
    const double ux = dx / len, uy = dy / len, out = 7;
    Line(p, x1 - ux * out, y1 - uy * out, x2 + ux * out, y2 + uy * out);
    ArrowHead(p, QPointF(x1, y1), dx, dy);
    ArrowHead(p, QPointF(x2, y2), -dx, -dy);
  }
  Letter(p, label, letter);
}

// The overall width a above the shape, from x1 to x2, with extension lines
// down to the shape's top at yTop1 / yTop2.
void WidthOnTop(QPainter& p, double x1, double x2, double yTop1, double yTop2,
                const QString& letter = QStringLiteral("a"), double y = 20) {
  Line(p, x1, yTop1 - 2, x1, y - 3);
  Line(p, x2, yTop2 - 2, x2, y - 3);
  // A letter on the Z axis would hide its arrow: move it to the left.
  double lx = (x1 + x2) / 2;
  if (std::abs(lx - kMid) < 8 && x2 - x1 > 30) lx = kMid - 10;
  Dimension(p, x1, y, x2, y, letter, QPointF(lx, y - 7));
}

// The overall depth b left of the shape, with extension lines from xLeft1
// (top) and xLeft2 (bottom).
void DepthOnLeft(QPainter& p, double y1, double y2, double xLeft1, double xLeft2,
                 const QString& letter = QStringLiteral("b"), double x = 20) {
  Line(p, xLeft1 - 2, y1, x - 3, y1);
  Line(p, xLeft2 - 2, y2, x - 3, y2);
  Dimension(p, x, y1, x, y2, letter, QPointF(x - 7, (y1 + y2) / 2 - 10));
}

// A vertical thickness (a flange or wall) at the right of the shape.
void ThicknessOnRight(QPainter& p, double y1, double y2, double xEdge, const QString& letter,
                      double x = 100) {
  Line(p, xEdge + 2, y1, x + 3, y1);
  Line(p, xEdge + 2, y2, x + 3, y2);
  Dimension(p, x, y1, x, y2, letter, QPointF(x + 8, (y1 + y2) / 2));
}

// A horizontal thickness (a web or leg) at height y, letter beside it.
void ThicknessAcross(QPainter& p, double x1, double x2, double y, const QString& letter,
                     double labelX) {
  Dimension(p, x1, y, x2, y, letter, QPointF(labelX, y));
}

void Axes(QPainter& p) {
  QPen pen(kAxisGrey, 1, Qt::DashDotLine);
  p.setPen(pen);
  p.drawLine(QPointF(4, kMid), QPointF(110, kMid));
  p.drawLine(QPointF(kMid, 120), QPointF(kMid, 12));
  ArrowHead(p, QPointF(112, kMid), 1, 0);
  ArrowHead(p, QPointF(kMid, 10), 0, -1);
  Letter(p, QPointF(118.5, kMid), QStringLiteral("Y"), false);
  Letter(p, QPointF(kMid + 8, 7), QStringLiteral("Z"), false);
}

void Fill(QPainter& p, const QPainterPath& path) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(kCyan);
  p.drawPath(path);
}

// A corner of an outline and the radius that rounds it (0: sharp).
struct Corner {
  double x, y, r;
};

// The closed outline through the corners, each rounded one cut r short on
// both sides and joined by a curve through the corner's pull.
QPainterPath Rounded(std::initializer_list<Corner> list) {
  const std::vector<Corner> c(list);
  const size_t n = c.size();
  auto toward = [](const Corner& from, const Corner& to, double r) {
    const double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
    return QPointF(from.x + dx * r / len, from.y + dy * r / len);
  };
  QPainterPath path;
  for (size_t i = 0; i < n; ++i) {
    const Corner& k = c[i];
    const QPointF in = k.r > 0 ? toward(k, c[(i + n - 1) % n], k.r) : QPointF(k.x, k.y);
    if (i == 0) {
      path.moveTo(in);
    } else {
      path.lineTo(in);
    }
    if (k.r > 0) path.quadTo(QPointF(k.x, k.y), toward(k, c[(i + 1) % n], k.r));
  }
  path.closeSubpath();
  return path;
}

// A radius or slope named by its letter at label, with a leader to at.
void Leader(QPainter& p, QPointF at, QPointF label, const QString& letter) {
  Line(p, label.x(), label.y(), at.x(), at.y());
  ArrowHead(p, at, at.x() - label.x(), at.y() - label.y());
  Letter(p, label, letter);
}

QPainterPath Rect(double x1, double y1, double x2, double y2) {
  QPainterPath path;
  path.addRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)));
  return path;
}

QPainterPath Ellipse(double x1, double y1, double x2, double y2) {
  QPainterPath path;
  path.addEllipse(QRectF(QPointF(x1, y1), QPointF(x2, y2)));
  return path;
}

// A channel whose web is at the left (open to the right) or mirrored, with
// root radius r; taper thickens the flanges by that much at the web and
// thins them at the tips, which then get a toe radius.
QPainterPath Channel(double x1, double x2, double y1, double y2, double c, double d,
                     bool webLeft, double r = 0, double taper = 0) {
  const double toe = taper > 0 ? 2 : 0, k = taper;
  if (webLeft)
    return Rounded({{x1, y1, 0}, {x2, y1, 0}, {x2, y1 + c - k, toe}, {x1 + d, y1 + c + k, r},
                    {x1 + d, y2 - c - k, r}, {x2, y2 - c + k, toe}, {x2, y2, 0}, {x1, y2, 0}});
  return Rounded({{x1, y1, 0}, {x2, y1, 0}, {x2, y2, 0}, {x1, y2, 0}, {x1, y2 - c + k, toe},
                  {x2 - d, y2 - c - k, r}, {x2 - d, y1 + c + k, r}, {x1, y1 + c - k, toe}});
}

// An angle with its horizontal leg along the top; the vertical leg at the
// left (pointing right) or mirrored; root radius r1, toe radius r2.
QPainterPath Angle(double x1, double x2, double y1, double y2, double c, double d,
                   bool legLeft, double r1 = 0, double r2 = 0) {
  if (legLeft)
    return Rounded({{x1, y1, 0}, {x2, y1, 0}, {x2, y1 + c, r2}, {x1 + d, y1 + c, r1}, {x1 + d, y2, r2},
                    {x1, y2, 0}});
  return Rounded({{x1, y1, 0}, {x2, y1, 0}, {x2, y2, 0}, {x2 - d, y2, r2}, {x2 - d, y1 + c, r1},
                  {x1, y1 + c, r2}});
}

const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c"),
              d = QStringLiteral("d"), e = QStringLiteral("e"), f = QStringLiteral("f");

// Two profiles with their webs or legs back to back and the gap e between
// them, dimensioned alike; the depth's lower extension line starts from the
// left profile's bottom edge at bottomX.
void BackToBack(QPainter& p, const QPainterPath& left, const QPainterPath& right, double bottomX) {
  Fill(p, left);
  Fill(p, right);
  Axes(p);
  WidthOnTop(p, 33, 57, 29, 29);
  DepthOnLeft(p, 29, 95, 33, bottomX, b, 22);
  ThicknessOnRight(p, 29, 38, 91, c, 99);
  ThicknessAcross(p, 67, 74, 74, d, 87);
  Line(p, 57, 97, 57, 107);
  Line(p, 67, 97, 67, 107);
  ThicknessAcross(p, 57, 67, 104, e, 80);
}

// A profile of plates between x1 and x2, from 29 down to 95, filled, with
// its axes and dimensions: a on top; b at the left, its dimension line at
// depthX and its lower extension line from bottomX; the flange c at the
// right, its dimension line at cX; the web or wall d across from dX1 to dX2
// at height dY, its letter at dLabelX.
void PlateProfile(QPainter& p, const QPainterPath& shape, double x1, double x2, double bottomX, double depthX,
                  double cX, double dX1, double dX2, double dY, double dLabelX) {
  Fill(p, shape);
  Axes(p);
  WidthOnTop(p, x1, x2, 29, 29);
  DepthOnLeft(p, 29, 95, x1, bottomX, b, depthX);
  ThicknessOnRight(p, 29, 39, x2, c, cX);
  ThicknessAcross(p, dX1, dX2, dY, d, dLabelX);
}

// A shape with a hole.
QPainterPath Holed(QPainterPath outer, const QPainterPath& hole) {
  outer.addPath(hole);
  outer.setFillRule(Qt::OddEvenFill);
  return outer;
}

// A ring's wall thickness below it, from the inner edge at x1 (its extension
// line down from y1) to the outer edge at x2.
void WallBelow(QPainter& p, double x1, double y1, double x2, const QString& letter) {
  Dimension(p, x1, 100, x2, 100, letter, QPointF((x1 + x2) / 2, 108));
  Line(p, x1, y1, x1, 103);
  Line(p, x2, 64, x2, 103);
}

// The axes alone: Genérica and unknown codes.
void AxesOnly(QPainter& p) { Axes(p); }

// Rectangular.
void PaintRectangular(QPainter& p) {
  Fill(p, Rect(40, 29, 84, 95));
  Axes(p);
  WidthOnTop(p, 40, 84, 29, 29);
  DepthOnLeft(p, 29, 95, 40, 40, b, 28);
}

// T, flange on top; e the root radius.
void PaintSeccionT(QPainter& p) {
  PlateProfile(p, Rounded({{32, 29, 0}, {92, 29, 0}, {92, 39, 0}, {67, 39, 5}, {67, 95, 0}, {57, 95, 0},
                           {57, 39, 5}, {32, 39, 0}}),
               32, 92, 57, 20, 100, 57, 67, 84, 82);
  Leader(p, QPointF(68.5, 40.5), QPointF(80, 52), e);
}

// L, vertical leg at the left, horizontal leg along the top; e the root
// radius, f the toes'.
void PaintSeccionL(QPainter& p) {
  PlateProfile(p, Angle(36, 90, 29, 95, 10, 10, true, 6, 3), 36, 90, 36, 24, 100, 36, 46, 84, 61);
  Leader(p, QPointF(47.8, 40.8), QPointF(58, 52), e);
  Leader(p, QPointF(89.1, 38.1), QPointF(84, 50), f);
}

// Box; e the outer corner radius, f the inner.
void PaintCajon(QPainter& p) {
  PlateProfile(p, Holed(Rounded({{36, 29, 6}, {88, 29, 6}, {88, 95, 6}, {36, 95, 6}}),
                        Rounded({{44, 39, 3}, {80, 39, 3}, {80, 85, 3}, {44, 85, 3}})),
               36, 88, 36, 24, 98, 80, 88, 76, 68);
  Leader(p, QPointF(86.2, 93.2), QPointF(96, 104), e);
  Leader(p, QPointF(44.9, 84.1), QPointF(52, 76), f);
}

// I; e the root radius, f the slope of the flanges (drawn tapered).
void PaintSeccionI(QPainter& p) {
  PlateProfile(p, Rounded({{32, 29, 0}, {92, 29, 0}, {92, 37, 2}, {67, 41, 5}, {67, 83, 5}, {92, 87, 2},
                           {92, 95, 0}, {32, 95, 0}, {32, 87, 2}, {57, 83, 5}, {57, 41, 5}, {32, 37, 2}}),
               32, 92, 32, 20, 100, 57, 67, 74, 82);
  Leader(p, QPointF(68.5, 42.5), QPointF(80, 53), e);
  Leader(p, QPointF(86, 86), QPointF(102, 80), f);
}

// Circle.
void PaintCircular(QPainter& p) {
  Fill(p, Ellipse(32, 32, 92, 92));
  Axes(p);
  WidthOnTop(p, 32, 92, kMid, kMid);
}

// Tube.
void PaintTubular(QPainter& p) {
  Fill(p, Holed(Ellipse(32, 32, 92, 92), Ellipse(42, 42, 82, 82)));
  Axes(p);
  WidthOnTop(p, 32, 92, kMid, kMid);
  WallBelow(p, 82, 84, 92, b);
}

// U, web at the left, open to the right; e the root radius, f the slope of
// the flanges (drawn tapered).
void PaintSeccionU(QPainter& p) {
  PlateProfile(p, Channel(36, 90, 29, 95, 10, 10, true, 5, 2), 36, 90, 36, 24, 100, 36, 46, 74, 61);
  Leader(p, QPointF(47.5, 42.5), QPointF(58, 53), e);
  Leader(p, QPointF(70, 84), QPointF(78, 76), f);
}

// Ellipse.
void PaintEliptica(QPainter& p) {
  Fill(p, Ellipse(30, 40, 94, 84));
  Axes(p);
  WidthOnTop(p, 30, 94, kMid, kMid, a, 28);
  DepthOnLeft(p, 40, 84, kMid, kMid);
}

// Hollow ellipse.
void PaintElipticaHueca(QPainter& p) {
  Fill(p, Holed(Ellipse(30, 38, 94, 86), Ellipse(39, 47, 85, 77)));
  Axes(p);
  WidthOnTop(p, 30, 94, kMid, kMid, a, 28);
  DepthOnLeft(p, 38, 86, kMid, kMid);
  WallBelow(p, 85, 66, 94, c);
}

// Two channels, webs back to back, gap e between the webs.
// f the root radius of each.
void PaintDobleUTipoI(QPainter& p) {
  BackToBack(p, Channel(33, 57, 29, 95, 9, 7, false, 4), Channel(67, 91, 29, 95, 9, 7, true, 4), 33);
  Leader(p, QPointF(75.2, 39.2), QPointF(84, 50), f);
}

// Two channels, open sides facing, gap e between the flange tips.
// f the root radius of each.
void PaintDobleUTipoII(QPainter& p) {
  Fill(p, Channel(32, 54, 29, 95, 9, 7, true, 4));
  Fill(p, Channel(70, 92, 29, 95, 9, 7, false, 4));
  Leader(p, QPointF(40.2, 39.2), QPointF(48, 50), f);
  Axes(p);
  WidthOnTop(p, 32, 54, 29, 29);
  WidthOnTop(p, 54, 70, 29, 29, e);
  DepthOnLeft(p, 29, 95, 32, 32, b, 22);
  ThicknessOnRight(p, 29, 38, 92, c);
  Line(p, 85, 97, 85, 107);
  Line(p, 92, 97, 92, 107);
  ThicknessAcross(p, 85, 92, 104, d, 76);
}

// Two angles, vertical legs back to back, gap e between them.
// f the root radius of each.
void PaintDobleL(QPainter& p) {
  BackToBack(p, Angle(33, 57, 29, 95, 9, 7, false, 4), Angle(67, 91, 29, 95, 9, 7, true, 4), 50);
  Leader(p, QPointF(75.2, 39.2), QPointF(84, 50), f);
}

// The pictures' column of the table of shape types (model/shape_types.h),
// by type code; each paints the fill first, then the axes over it, then the
// dimensions.
constexpr auto kShapePainters = std::to_array<void (*)(QPainter&)>({
    AxesOnly, PaintRectangular, PaintSeccionT, PaintSeccionL, PaintCajon,
    PaintSeccionI, PaintCircular, PaintTubular, PaintSeccionU, PaintEliptica,
    PaintElipticaHueca, PaintDobleUTipoI, PaintDobleUTipoII, PaintDobleL});
static_assert(kShapePainters.size() == kShapeTypeCount, "a picture for every shape type");

void PaintShape(QPainter& p, int tipo) {
  if (tipo >= 0 && tipo < kShapeTypeCount)
    kShapePainters[tipo](p);
  else
    AxesOnly(p);
}

// The sphere colours, one per material type.
QColor SphereColour(int tipo) {
  switch (tipo) {
    case 0: return QColor(200, 180, 230);  // pale lilac
    case 1: return QColor(140, 20, 25);    // dark red
    case 2: return QColor(200, 200, 200);  // light grey
    case 3: return QColor(130, 130, 130);  // mid grey
    case 4: return QColor(240, 225, 180);  // cream
    case 5: return QColor(245, 140, 115);  // salmon
    case 6: return QColor(180, 100, 35);   // orange brown
    case 7: return QColor(20, 95, 100);    // dark teal
    case 8: return QColor(245, 160, 200);  // pink
    default: return QColor(160, 160, 160);
  }
}

QPixmap Render(int size, qreal dpr, void (*paint)(QPainter&, int), int tipo, bool opaque) {
  if (dpr <= 0) dpr = 1;
  const int device = static_cast<int>(std::ceil(size * dpr));
  QPixmap pixmap(device, device);
  pixmap.setDevicePixelRatio(dpr);
  pixmap.fill(opaque ? Qt::white : Qt::transparent);
  QPainter painter(&pixmap);
  paint(painter, tipo);
  return pixmap;
}

}  // namespace

void PaintShapePicture(QPainter& painter, int tipo) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.fillRect(QRectF(0, 0, kShapePictureSize, kShapePictureSize), Qt::white);
  // Whole-pixel coordinates plus half a pixel keep one-pixel lines sharp.
  painter.translate(0.5, 0.5);
  PaintShape(painter, tipo);
  painter.restore();
}

void PaintMaterialPicture(QPainter& painter, int tipo) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QColor base = SphereColour(tipo);
  const QRectF ball(2, 2, kMaterialPictureSize - 4, kMaterialPictureSize - 4);
  // Lit from the upper left: a highlight, the colour, a darker rim.
  QRadialGradient shade(ball.center(), ball.width() / 2, QPointF(ball.left() + ball.width() * 0.35,
                                                                  ball.top() + ball.height() * 0.3));
  shade.setColorAt(0.0, base.lighter(175));
  shade.setColorAt(0.45, base);
  shade.setColorAt(1.0, base.darker(230));
  // A soft shadow under the ball.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 40));
  painter.drawEllipse(ball.translated(1.5, 1.5));
  painter.setBrush(shade);
  painter.drawEllipse(ball);
  painter.restore();
}

QPixmap ShapePicture(int tipo, qreal devicePixelRatio) {
  return Render(kShapePictureSize, devicePixelRatio, PaintShapePicture, tipo, true);
}

QPixmap MaterialPicture(int tipo, qreal devicePixelRatio) {
  return Render(kMaterialPictureSize, devicePixelRatio, PaintMaterialPicture, tipo, false);
}

QPixmap PictureById(int id, qreal devicePixelRatio) {
  if (id >= kShapePictureFirstId && id < kShapePictureFirstId + kShapeTypeCount)
    return ShapePicture(id - kShapePictureFirstId, devicePixelRatio);
  if (id >= kMaterialPictureFirstId && id < kMaterialPictureFirstId + 9)
    return MaterialPicture(id - kMaterialPictureFirstId, devicePixelRatio);
  return {};
}

}  // namespace zq
// clang-format on
