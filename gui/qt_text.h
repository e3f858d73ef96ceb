// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <string>
#include <string_view>

// Conversions between the system's texts (Windows-1252 records and string
// table, UTF-8 file names) and what Qt shows.
namespace zq {

// Windows-1252 bytes as a QString.
QString FromCp1252(std::string_view text);
// A QString as Windows-1252 bytes ("?" for what the code page lacks).
std::string ToCp1252(const QString& text);
// The string table's text for an id, as a QString (empty when missing).
QString StringText(int id);
// UTF-8 (file names, message arguments) to and from QString.
QString FromUtf8(std::string_view text);
std::string ToUtf8(const QString& text);

}  // namespace zq

namespace zq {

// File names travel as the bytes the file system uses; these convert them
// for Qt without altering a name that is not valid UTF-8.
QString FileNameToQt(const std::string& fileName);
std::string FileNameFromQt(const QString& fileName);

}  // namespace zq
