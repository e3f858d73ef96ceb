// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/qt_text.h"

#include "platform/cp1252.h"
#include "resources/string_table.h"

namespace zq {

QString FromCp1252(std::string_view text) { return FromUtf8(Cp1252ToUtf8(text)); }

std::string ToCp1252(const QString& text) { return Utf8ToCp1252(ToUtf8(text)); }

QString StringText(int id) { return FromCp1252(StringById(id)); }

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace zq

#include <QFile>

namespace zq {

QString FileNameToQt(const std::string& fileName) {
  return QFile::decodeName(QByteArray(fileName.data(), static_cast<qsizetype>(fileName.size())));
}

std::string FileNameFromQt(const QString& fileName) {
  const QByteArray bytes = QFile::encodeName(fileName);
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace zq
