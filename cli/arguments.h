// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/csv_dialect.h"
#include "model/unit_system.h"

// Command-line helpers: options in any order, strict numbers, and the one
// way wrong usage is reported.
namespace zq::cli {

// Writes "zenquil-cli: <why>" and "usage: <usage>" on standard error and
// returns kExitUsage.
int UsageError(std::string_view usage, std::string_view why);

// Whether out names the input file in (any spelling, a link too): then a
// command that writes a drawing or a report refuses, with 11031 and why on
// standard error, since the file written would replace the series read.
bool WritesOverInput(const std::string& in, const std::string& out);

// The options and positional arguments of one command. Options are "--name"
// flags or "--name VALUE"; "-o" style short names work the same way. "--"
// ends the options: every later argument is positional.
class Arguments {
 public:
  // Splits args by the options the command knows; nothing on an unknown
  // option, a missing value or an option given twice (error says which).
  static std::optional<Arguments> Parse(std::span<const std::string> args,
                                        std::initializer_list<std::string_view> valueOptions,
                                        std::initializer_list<std::string_view> flags, std::string* error);

  bool Has(std::string_view option) const;
  // The value of an option given with one; nothing when it was not given.
  std::optional<std::string> Value(std::string_view option) const;
  const std::vector<std::string>& Positional() const { return positional_; }

 private:
  std::vector<std::pair<std::string, std::string>> options_;
  std::vector<std::string> positional_;
};

// The whole text must be one decimal number, read in the C locale (sign,
// digits, ".", exponent; no hexadecimal, "nan" or "inf").
std::optional<double> NumberArgument(std::string_view text);
// The whole text must be a decimal integer that fits in 32 bits.
std::optional<int32_t> IntegerArgument(std::string_view text);
// Comma-separated numbers, at least one and at most maxCount, each strict.
std::optional<std::vector<double>> NumberListArgument(std::string_view text, size_t maxCount);
// The unit system of "--units clasicas|eurocodigo" (the accented spellings
// too), the classic units when the option is absent whatever the settings
// say; nothing for another value (error says why).
std::optional<UnitSystem> UnitsArgument(const Arguments& parsed, std::string* error);

// --csv-dialect: "coma" ("," and ".", the default) or "punto-y-coma" (";", a
// decimal comma and a byte-order mark, as spreadsheets in Spain read them).
std::optional<CsvDialect> CsvDialectArgument(const Arguments& parsed, std::string* error);

}  // namespace zq::cli
