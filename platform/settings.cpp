// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/ini_file.h"

namespace zq {

const AppInfoRecord& AppInfo() {
  static const AppInfoRecord info = {"Zenquil", "3.01", ""};
  return info;
}

namespace {

std::string WithSlash(std::string dir) {
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

std::filesystem::path ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

std::string ProgramDataDir() {
  std::error_code ec;
  const auto exeDir = ExecutableDir();
  if (!exeDir.empty()) {
    const auto installed = exeDir.parent_path() / "share" / "zenquil";
    if (std::filesystem::is_directory(installed, ec)) return WithSlash(installed.string());
  }
  if (std::filesystem::is_directory(ZENQUIL_SOURCE_DATA_DIR, ec)) return ZENQUIL_SOURCE_DATA_DIR;
  return ZENQUIL_INSTALL_DATA_DIR;
}

Settings DefaultSettings() {
  Settings s;
  s.ProgramDir = ProgramDataDir();
  s.MaterialsDir = s.ProgramDir + "materiales/";
  const char* home = std::getenv("HOME");
  s.SeriesDir = WithSlash(home && *home ? home : "/");
  s.ToolbarVisible = true;
  return s;
}

void LoadSettings(Settings& s) {
  const Settings d = DefaultSettings();
  const std::string f = kSettingsFile;
  s.ProgramDir = ReadProfileString(f, kSectionFiles, kKeyProgram, d.ProgramDir);
  s.SeriesDir = ReadProfileString(f, kSectionFiles, kKeySeries, d.SeriesDir);
  s.MaterialsDir = ReadProfileString(f, kSectionFiles, kKeyMaterials, d.MaterialsDir);
  s.ToolbarVisible = ReadProfileInt(f, kSectionToolbars, kKeyStandard, 1) != 0;
  s.WebProduct = ReadProfileString(f, kSectionWeb, kKeyWebProduct, "");
  s.WebMaker = ReadProfileString(f, kSectionWeb, kKeyWebMaker, "");
  s.Units = ReadProfileInt(f, kSectionUnits, kKeyUnitSystem, 0);
  s.DecimalComma = ReadProfileInt(f, kSectionUnits, kKeyDecimalComma, 0);
  s.DefaultMaterial = ReadProfileString(f, kSectionMaterial, kKeyDefaultMaterial, "");
}

void SaveSettings(const Settings& s) {
  const std::string f = kSettingsFile;
  WriteProfileString(f, kSectionFiles, kKeyProgram, s.ProgramDir);
  WriteProfileString(f, kSectionFiles, kKeySeries, s.SeriesDir);
  WriteProfileString(f, kSectionFiles, kKeyMaterials, s.MaterialsDir);
  WriteProfileString(f, kSectionToolbars, kKeyStandard, s.ToolbarVisible ? "1" : "0");
}

void SaveUnitsSetting(long units) {
  WriteProfileString(kSettingsFile, kSectionUnits, kKeyUnitSystem, std::to_string(units));
}

void SaveDecimalCommaSetting(long comma) {
  WriteProfileString(kSettingsFile, kSectionUnits, kKeyDecimalComma, std::to_string(comma));
}

void SaveDefaultMaterialSetting(const std::string& name) {
  WriteProfileString(kSettingsFile, kSectionMaterial, kKeyDefaultMaterial, name);
}

}  // namespace zq
