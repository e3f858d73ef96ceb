// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/check_settings.h"

#include <charconv>
#include <string>

#include "platform/c_numbers.h"
#include "platform/ini_file.h"
#include "platform/settings.h"

namespace zq::design {
namespace {

double ReadNumber(const char* key, double fallback) {
  const std::string text = ReadProfileString(kSettingsFile, kSectionCheck, key, "");
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return fallback;
  return value;
}

}  // namespace

bool ValidCheckOptions(const CheckOptions& o) {
  return o.gammaM0 > 0 && o.gammaM0 <= 10 && o.eta > 0 && o.eta <= 10;
}

CheckOptions LoadCheckOptions() {
  CheckOptions o;
  const CheckOptions defaults;
  o.gammaM0 = ReadNumber(kKeyGammaM0, defaults.gammaM0);
  o.eta = ReadNumber(kKeyEta, defaults.eta);
  o.norma = ReadProfileInt(kSettingsFile, kSectionCheck, kKeyNorma, 0) == 1 ? DesignCode::kCteDbSeA : DesignCode::kEurocode;
  if (!(o.gammaM0 > 0 && o.gammaM0 <= 10)) o.gammaM0 = defaults.gammaM0;
  if (!(o.eta > 0 && o.eta <= 10)) o.eta = defaults.eta;
  return o;
}

void SaveCheckOptions(const CheckOptions& o) {
  WriteProfileString(kSettingsFile, kSectionCheck, kKeyGammaM0, FormatG(o.gammaM0));
  WriteProfileString(kSettingsFile, kSectionCheck, kKeyEta, FormatG(o.eta));
  WriteProfileString(kSettingsFile, kSectionCheck, kKeyNorma, o.norma == DesignCode::kCteDbSeA ? "1" : "0");
}

}  // namespace zq::design
