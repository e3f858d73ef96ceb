// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

// Records, the string table and files hold Windows-1252 text; the screen and
// the command line show Unicode (UTF-8).
namespace zq {

// Windows-1252 bytes to UTF-8. The five bytes the code page leaves undefined
// map to the C1 control of the same value, so nothing is lost.
std::string Cp1252ToUtf8(std::string_view text);

// UTF-8 to Windows-1252; a character the code page lacks, or a malformed
// sequence, becomes "?".
std::string Utf8ToCp1252(std::string_view text);

// Whether the bytes are UTF-8 (each lead byte followed by its continuation
// bytes; ASCII alone is UTF-8 too). Text saved as Windows-1252 with accents
// practically never is.
bool IsUtf8(std::string_view text);

// UTF-8 text cut to at most max bytes, never inside a character.
std::string CutUtf8(std::string text, size_t max);

// Windows-1252 text with every control character (also the C1 controls the
// code page's undefined bytes become) shown as "?": a name can then neither
// split a table nor drive a terminal.
std::string MaskControls(std::string_view cp1252);

}  // namespace zq
