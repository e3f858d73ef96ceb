// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// The application info record and the settings kept in ".\Zenquil.ini".
namespace zq {

// Program name and version: the message-box title, the file signatures, the
// report title and the About dialog read them.
struct AppInfoRecord {
  char ProgramName[8];
  char Version[5];
  char VersionSuffix[10];
};
const AppInfoRecord& AppInfo();

// The settings file, relative to the current directory at each access.
inline constexpr const char* kSettingsFile = "Zenquil.ini";
inline constexpr const char* kSectionFiles = "Archivos";
inline constexpr const char* kKeyProgram = "Programa";
inline constexpr const char* kKeySeries = "Secciones";
inline constexpr const char* kKeyMaterials = "Materiales";
inline constexpr const char* kSectionToolbars = "Barras de herramientas";
inline constexpr const char* kKeyStandard = "Est\xE1ndar";  // Windows-1252
inline constexpr const char* kSectionWeb = "Web";
inline constexpr const char* kKeyWebProduct = "Zenquil";
inline constexpr const char* kKeyWebMaker = "Fabricante";
inline constexpr const char* kSectionUnits = "Unidades";
inline constexpr const char* kKeyUnitSystem = "Sistema";
inline constexpr const char* kKeyDecimalComma = "ComaDecimal";
inline constexpr const char* kSectionMaterial = "Material";
inline constexpr const char* kKeyDefaultMaterial = "PorDefecto";

// Directory settings are prefixes: file names are appended with no separator.
struct Settings {
  std::string ProgramDir;    // help and read-me files
  std::string SeriesDir;     // initial directory of the series file dialogs
  std::string MaterialsDir;  // initial directory of the materials dialog
  bool ToolbarVisible = true;
  std::string WebProduct;  // the product's web page (empty: opens nothing)
  std::string WebMaker;    // the maker's web site (empty: opens nothing)
  long Units = 0;          // the unit system shown: 0 classic, 1 Eurocode
  long DecimalComma = 0;   // the decimal separator shown: 0 the point, 1 the comma
  std::string DefaultMaterial;  // a new series' material, by its library name (empty: A42)
};

// The program's data directory, ending with "/": the installed
// share/zenquil/ beside the executable's prefix, else the source tree's data/.
std::string ProgramDataDir();

// The defaults of this platform: ProgramDir the data directory, MaterialsDir
// its "materiales/", SeriesDir the user's home directory.
Settings DefaultSettings();

// Reads every key, the defaults filling what is missing.
void LoadSettings(Settings& settings);
// Writes the three directories and the toolbar flag (as 0 or 1).
void SaveSettings(const Settings& settings);
// Writes the unit system (only when the user chose it, so that a settings
// file gains the key from the options sheet alone).
void SaveUnitsSetting(long units);
// Writes the decimal separator shown (likewise only when the user chose it).
void SaveDecimalCommaSetting(long comma);
// Writes the name of a new series' material (empty: the key is written empty).
void SaveDefaultMaterialSetting(const std::string& name);

}  // namespace zq
