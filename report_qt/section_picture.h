// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPainter>
#include <QRectF>
#include <string>

#include "model/seccion.h"
#include "model/unit_system.h"
#include "platform/decimal_mark.h"

// The section drawn to scale with QPainter, and as an SVG or PNG file.
namespace zq {

// Paints the section in rect (white behind it) as large as the rectangle
// allows, keeping its proportions. False, with only the white, when the
// section has no drawing. The lengths are written with the decimal mark.
bool PaintSectionPicture(QPainter& painter, const TSeccion& s, const QRectF& rect, UnitSystem units,
                         DecimalMark mark = DecimalMark::kPoint);

// The size of a drawing file, in pixels (SVG: its view box).
inline constexpr int kDrawingFileWidth = 640;
inline constexpr int kDrawingFileHeight = 480;

enum class DrawingFileFormat { kUnknown, kSvg, kPng };
// The format a file name asks for by its extension, in any letter case.
DrawingFileFormat DrawingFormatOf(const std::string& path);

// Writes the drawing of s to path as SVG or PNG (by the extension); the file
// is replaced only once complete. A section without a drawing (15336) and a
// file that cannot be written (11031) are reported and give false, leaving
// any file at path as it was; so is an SVG that would not parse back (a
// name is written masked and escaped, so none should). Needs a running
// QGuiApplication (the fonts).
bool WriteSectionDrawing(const TSeccion& s, const std::string& path, UnitSystem units);

}  // namespace zq
