// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The private-profile settings file: "[Section]" and "Key=Value" lines with
// CR LF. Section and key names are Windows-1252 and matched without regard to
// case; values are raw bytes. Every call reads (and a write rewrites) the file
// named at that moment, so a relative name follows the current directory.
// Only a regular file of at most kMaxSettingsBytes is read; any other (a pipe,
// a device, a huge file) reads as missing and is never written.
namespace zq {

inline constexpr size_t kMaxSettingsBytes = size_t{1} << 20;

// The value of section/key, cut to maxChars characters; fallback when the
// file, the section or the key is missing.
std::string ReadProfileString(const std::string& file, std::string_view section, std::string_view key,
                              std::string_view fallback, size_t maxChars = 511);

// The leading decimal integer of the value (0 when it has none); fallback
// when the key is missing.
int ReadProfileInt(const std::string& file, std::string_view section, std::string_view key, int fallback);

// Sets section/key to value, creating the file, the section or the key as
// needed and keeping every other line. Returns false when the file could not
// be read or written, or is not one that is read; the old file then stays as
// it was.
bool WriteProfileString(const std::string& file, std::string_view section, std::string_view key,
                        std::string_view value);

// The same over the text of a settings file in memory: the raw value of
// section/key (quotes around it dropped), nothing when it is missing.
std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key);
// The text with section/key set to value, every other line kept, each line
// ending with CR LF.
std::string SetProfileValue(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value);

}  // namespace zq
