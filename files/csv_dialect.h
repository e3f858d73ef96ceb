// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

namespace zq {

// The two ways of writing a table. Spreadsheets read a file the way their
// locale writes numbers: with "," between the cells and "." as the decimal
// point in English, with ";" and a decimal comma in Spanish. The second also
// starts with a UTF-8 byte-order mark, by which spreadsheets know the
// encoding instead of guessing a code page.
enum class CsvDialect {
  kComma,      // "," and "."; no byte-order mark (zenquil-cli's default)
  kSemicolon,  // ";" and ","; with the byte-order mark ("punto-y-coma")
};

// The dialect of a locale name ("es_ES.UTF-8", "C", "en_GB"): the
// semicolon for the locales that write a decimal comma, the comma otherwise.
CsvDialect CsvDialectOfLocale(std::string_view localeName);

}  // namespace zq
