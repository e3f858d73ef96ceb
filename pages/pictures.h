// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPixmap>

class QPainter;

// The pictures of the pages, drawn in code: the fourteen shape pictures
// (ids 30 to 43, one per shape type) and the nine material spheres (ids 50 to
// 58, one per material type). They are painted at the device pixel ratio of
// the screen they go to, so they stay crisp on high-DPI displays.
namespace zq {

inline constexpr int kShapePictureFirstId = 30;     // + shape type 0..13
inline constexpr int kMaterialPictureFirstId = 50;  // + material type 0..8
inline constexpr int kShapePictureSize = 125;       // logical pixels, square
inline constexpr int kMaterialPictureSize = 40;     // logical pixels, square

// Paints shape type tipo into the square 0,0 .. 125,125 of the painter: the Y
// and Z axes, the shape in cyan with a black outline and its dimensions.
// A code outside 0..13 paints the axes only.
void PaintShapePicture(QPainter& painter, int tipo);

// Paints the shaded sphere of material type tipo into 0,0 .. 40,40; a code
// outside 0..8 gives a plain grey sphere.
void PaintMaterialPicture(QPainter& painter, int tipo);

// The pictures as pixmaps of their logical size at the given device pixel ratio.
QPixmap ShapePicture(int tipo, qreal devicePixelRatio = 1.0);
QPixmap MaterialPicture(int tipo, qreal devicePixelRatio = 1.0);

// The picture of a resource id (30..43 or 50..58); a null pixmap otherwise.
QPixmap PictureById(int id, qreal devicePixelRatio = 1.0);

}  // namespace zq
