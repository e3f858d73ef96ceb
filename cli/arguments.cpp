// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arguments.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "cli/command.h"
#include "platform/c_numbers.h"
#include "platform/messages.h"
#include "platform/regular_file.h"

namespace zq::cli {

int UsageError(std::string_view usage, std::string_view why) {
  std::fprintf(stderr, "zenquil-cli: %.*s\nusage: %.*s\n", static_cast<int>(why.size()), why.data(),
               static_cast<int>(usage.size()), usage.data());
  return kExitUsage;
}

bool WritesOverInput(const std::string& in, const std::string& out) {
  if (!SameFile(in, out)) return false;
  MessageById(MessageId::kCannotWrite, out, kFlagsFileError);
  std::fprintf(stderr, "zenquil-cli: %s is the file read; it is never written over\n", out.c_str());
  return true;
}

std::optional<Arguments> Arguments::Parse(std::span<const std::string> args,
                                          std::initializer_list<std::string_view> valueOptions,
                                          std::initializer_list<std::string_view> flags, std::string* error) {
  auto among = [](std::initializer_list<std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  Arguments result;
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // After "--" every argument is a name, even one that starts with "-".
    if (optionsEnded) {
      result.positional_.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // "-" alone and negative numbers are values, not options.
    const bool option = arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9') && arg[1] != '.';
    if (!option) {
      result.positional_.push_back(arg);
      continue;
    }
    if (result.Has(arg)) {
      *error = "option " + arg + " given twice";
      return std::nullopt;
    }
    if (among(flags, arg)) {
      result.options_.emplace_back(arg, std::string());
    } else if (among(valueOptions, arg)) {
      if (i + 1 >= args.size()) {
        *error = "option " + arg + " needs a value";
        return std::nullopt;
      }
      result.options_.emplace_back(arg, args[++i]);
    } else {
      *error = "unknown option " + arg;
      return std::nullopt;
    }
  }
  return result;
}

bool Arguments::Has(std::string_view option) const {
  return std::any_of(options_.begin(), options_.end(), [&](const auto& o) { return o.first == option; });
}

std::optional<std::string> Arguments::Value(std::string_view option) const {
  for (const auto& o : options_)
    if (o.first == option) return o.second;
  return std::nullopt;
}

std::optional<double> NumberArgument(std::string_view text) { return ParseNumber(text); }

std::optional<int32_t> IntegerArgument(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int32_t value = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::vector<double>> NumberListArgument(std::string_view text, size_t maxCount) {
  std::vector<double> values;
  while (true) {
    const size_t comma = text.find(',');
    const auto number = NumberArgument(text.substr(0, comma));
    if (!number || values.size() == maxCount) return std::nullopt;
    values.push_back(*number);
    if (comma == std::string_view::npos) return values;
    text.remove_prefix(comma + 1);
  }
}

std::optional<UnitSystem> UnitsArgument(const Arguments& parsed, std::string* error) {
  const auto text = parsed.Value("--units");
  if (!text || *text == "clasicas" || *text == "cl\u00E1sicas") return UnitSystem::kClassic;
  if (*text == "eurocodigo" || *text == "euroc\u00F3digo") return UnitSystem::kEurocode;
  *error = "--units must be clasicas or eurocodigo, not \"" + *text + "\"";
  return std::nullopt;
}

std::optional<CsvDialect> CsvDialectArgument(const Arguments& parsed, std::string* error) {
  const auto text = parsed.Value("--csv-dialect");
  if (!text || *text == "coma") return CsvDialect::kComma;
  if (*text == "punto-y-coma") return CsvDialect::kSemicolon;
  *error = "--csv-dialect must be coma or punto-y-coma, not \"" + *text + "\"";
  return std::nullopt;
}

}  // namespace zq::cli
