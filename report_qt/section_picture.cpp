// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_qt/section_picture.h"

#include <QBuffer>
#include <QImage>
#include <QSvgGenerator>
#include <QXmlStreamReader>
#include <algorithm>
#include <cctype>

#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/safe_write.h"
#include "report/section_drawing.h"
#include "report_qt/painter_surface.h"

namespace zq {

bool PaintSectionPicture(QPainter& painter, const TSeccion& s, const QRectF& rect, UnitSystem units,
                         DecimalMark mark) {
  painter.fillRect(rect, Qt::white);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  PainterSurface surface(painter);
  const bool drawn =
      DrawSectionToScale(surface, s, {rect.left(), rect.top(), rect.width(), rect.height()}, units, DrawingFont(),
                         true, mark);
  painter.restore();
  return drawn;
}

namespace {

// A name as XML character data: control characters masked as in every
// other output (most are not even allowed in XML), markup characters as
// entities. The SVG generator writes its title as given.
QString XmlText(std::string_view cp1252) {
  return QString::fromStdString(Cp1252ToUtf8(MaskControls(cp1252))).toHtmlEscaped();
}

// Whether bytes are a well-formed XML document with an <svg> root; the
// reason when not.
bool WellFormedSvg(const QByteArray& bytes, QString* why) {
  QXmlStreamReader reader(bytes);
  bool root = false;
  while (!reader.atEnd()) {
    if (reader.readNext() == QXmlStreamReader::StartElement && !root) {
      root = true;
      if (reader.name() != QLatin1String("svg")) {
        *why = QStringLiteral("the root element is not svg");
        return false;
      }
    }
  }
  if (reader.hasError()) {
    *why = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
    return false;
  }
  if (!root) *why = QStringLiteral("no svg element");
  return root;
}

}  // namespace

DrawingFileFormat DrawingFormatOf(const std::string& path) {
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
    return DrawingFileFormat::kUnknown;
  std::string ext = path.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == "svg") return DrawingFileFormat::kSvg;
  if (ext == "png") return DrawingFileFormat::kPng;
  return DrawingFileFormat::kUnknown;
}

bool WriteSectionDrawing(const TSeccion& s, const std::string& path, UnitSystem units) {
  const QRectF rect(0, 0, kDrawingFileWidth, kDrawingFileHeight);
  QByteArray bytes;
  bool drawn = false;
  if (DrawingFormatOf(path) == DrawingFileFormat::kSvg) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(rect.size().toSize());
    svg.setViewBox(rect);
    svg.setResolution(96);
    svg.setTitle(XmlText(s.NombreText()));
    QPainter painter;
    if (painter.begin(&svg)) {
      drawn = PaintSectionPicture(painter, s, rect, units);
      painter.end();
    }
  } else if (DrawingFormatOf(path) == DrawingFileFormat::kPng) {
    QImage image(rect.size().toSize(), QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);  // 96 per inch
    image.setDotsPerMeterY(3780);
    QPainter painter;
    if (painter.begin(&image)) {
      drawn = PaintSectionPicture(painter, s, rect, units);
      painter.end();
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) bytes.clear();
  }
  if (!drawn) {
    MessageById(MessageId::kCannotDraw, std::string(s.SerieText()) + " " + std::string(s.NombreText()),
                kFlagsStop);
    return false;
  }
  // What goes out must parse: a name, or a text drawn, must never break
  // the file or become markup in it.
  QString why;
  if (DrawingFormatOf(path) == DrawingFileFormat::kSvg && !WellFormedSvg(bytes, &why)) {
    qCritical("%s: the drawing made is not well-formed SVG (%s); nothing written", path.c_str(),
              qUtf8Printable(why));
    MessageById(MessageId::kCannotWrite, path, kFlagsFileError);
    return false;
  }
  if (bytes.isEmpty() ||
      !WriteFileSafely(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))) {
    MessageById(MessageId::kCannotWrite, path, kFlagsFileError);
    return false;
  }
  return true;
}

}  // namespace zq
