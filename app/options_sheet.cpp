// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#include "app/options_sheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

#include <QLocale>
#include <optional>

#include "gui/qt_text.h"
#include "platform/c_numbers.h"
#include "resources/string_table.h"
#include "model/unit_system.h"
#include "platform/cp1252.h"
#include "resources/string_table.h"

namespace zq {

const DialogTemplate kOpciArchivos = {
    "OPCIARCHIVOS",
    "Archivos",
    215,
    115,
    {
        {-1, ControlKind::kGroupBox, "&Tipos de archivo y posici\xF3n", 7, 7, 201, 56},
        {-1, ControlKind::kStatic, "Programa:", 13, 20, 37, 8},
        {2500, ControlKind::kEdit, "", 54, 18, 149, 12},
        {-1, ControlKind::kStatic, "Secciones:", 13, 34, 37, 8},
        {2504, ControlKind::kEdit, "", 54, 32, 149, 12},
        {-1, ControlKind::kStatic, "Materiales:", 13, 48, 37, 8},
        {2505, ControlKind::kEdit, "", 54, 46, 149, 12},
    }};

const DialogTemplate kOpciBarrasHerramientas = {
    "OPCIBARRASHERRAMIENTAS",
    "Barras de herramientas",
    215,
    115,
    {
        {-1, ControlKind::kGroupBox, "&Barras de herramientas", 7, 7, 128, 26},
        {2520, ControlKind::kCheckBox, "Est\xE1ndar", 13, 18, 117, 10},
    }};

// Wider than the other pages: the Eurocode button names all its units.
const DialogTemplate kOpciUnidades = {
    "OPCIUNIDADES",
    "Unidades",
    260,
    115,
    {
        {-1, ControlKind::kGroupBox, "&Sistema de unidades", 7, 7, 246, 40},
        {2530, ControlKind::kRadioButton, "Cl\xE1sicas (cm, kp)", 13, 18, 234, 10},
        {2531, ControlKind::kRadioButton,
         "Euroc\xF3" "digo (mm, cm\xB2, cm\xB3, cm4, cm6, kg/m, N/mm\xB2, kN/m\xB3)", 13, 31, 234, 10},
    }};

const DialogTemplate& OpciMaterialTemplate() {
  static const std::string caption = StringById(15577), group = StringById(15578), note = StringById(15579);
  static const DialogTemplate t = {
      "OPCIMATERIAL",
      caption.c_str(),
      215,
      115,
      {
          {-1, ControlKind::kGroupBox, group.c_str(), 7, 7, 201, 44},
          {-1, ControlKind::kStatic, note.c_str(), 13, 18, 189, 8},
          {2540, ControlKind::kComboBox, "", 13, 30, 120, 80},
      }};
  return t;
}

const DialogTemplate& OpciComprobacionTemplate() {
  static const DialogTemplate t = [] {
    DialogTemplate d{"OPCICOMPROBACION", StringById(15450).c_str(), 260, 115, {}};
    d.controls.push_back({-1, ControlKind::kGroupBox, StringById(15490).c_str(), 7, 7, 246, 40});
    d.controls.push_back({-1, ControlKind::kStatic, StringById(15491).c_str(), 13, 20, 80, 8});
    d.controls.push_back({2550, ControlKind::kEdit, "", 100, 18, 50, 12});
    d.controls.push_back({-1, ControlKind::kStatic, StringById(15492).c_str(), 13, 32, 80, 8});
    d.controls.push_back({2551, ControlKind::kEdit, "", 100, 30, 50, 12});
    d.controls.push_back({-1, ControlKind::kGroupBox, StringById(15493).c_str(), 7, 51, 246, 40});
    d.controls.push_back({2552, ControlKind::kRadioButton, StringById(15494).c_str(), 13, 62, 234, 10});
    d.controls.push_back({2553, ControlKind::kRadioButton, StringById(15495).c_str(), 13, 75, 234, 10});
    return d;
  }();
  return t;
}

namespace {
constexpr int kDirEdits[3] = {2500, 2504, 2505};
constexpr int kMaterialCombo = 2540;

// A number typed with a point or a comma; nothing for anything else.
std::optional<double> TypedNumber(const QString& text) {
  QString t = text.trimmed();
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double v = QLocale::c().toDouble(t, &ok);
  if (!ok) return std::nullopt;
  return v;
}
}  // namespace

CheckOptionsPage::CheckOptionsPage(design::CheckOptions* options)
    : PropertyPage(OpciComprobacionTemplate()), options_(options) {}

void CheckOptionsPage::SetupWindow() {
  Control<QLineEdit>(2550)->setText(QString::fromStdString(FormatG(options_->gammaM0)));
  Control<QLineEdit>(2551)->setText(QString::fromStdString(FormatG(options_->eta)));
  Control<QRadioButton>(options_->norma == design::DesignCode::kCteDbSeA ? 2553 : 2552)->setChecked(true);
}

void CheckOptionsPage::CleanupWindow() {
  const std::pair<int, double*> edits[] = {{2550, &options_->gammaM0}, {2551, &options_->eta}};
  for (const auto& [id, field] : edits) {
    const auto v = TypedNumber(Control<QLineEdit>(id)->text());
    if (v && *v > 0 && *v <= 10) *field = *v;
  }
  options_->norma = Control<QRadioButton>(2553)->isChecked() ? design::DesignCode::kCteDbSeA : design::DesignCode::kEurocode;
}

FilesOptionsPage::FilesOptionsPage(std::string* program, std::string* series, std::string* materials)
    : PropertyPage(kOpciArchivos), dirs_{program, series, materials} {}

void FilesOptionsPage::SetupWindow() {
  for (int i = 0; i < 3; ++i) Control<QLineEdit>(kDirEdits[i])->setText(FileNameToQt(*dirs_[i]));
}

void FilesOptionsPage::CleanupWindow() {
  for (int i = 0; i < 3; ++i)
    *dirs_[i] = CutUtf8(FileNameFromQt(Control<QLineEdit>(kDirEdits[i])->text()), 511);
}

ToolbarsOptionsPage::ToolbarsOptionsPage(bool* standard)
    : PropertyPage(kOpciBarrasHerramientas), standard_(standard) {}

void ToolbarsOptionsPage::SetupWindow() { Control<QCheckBox>(2520)->setChecked(*standard_); }

void ToolbarsOptionsPage::CleanupWindow() { *standard_ = Control<QCheckBox>(2520)->isChecked(); }

UnitsOptionsPage::UnitsOptionsPage(long* units) : PropertyPage(kOpciUnidades), units_(units) {}

void UnitsOptionsPage::SetupWindow() {
  const bool eurocode = UnitSystemFromSetting(*units_) == UnitSystem::kEurocode;
  Control<QRadioButton>(eurocode ? 2531 : 2530)->setChecked(true);
}

void UnitsOptionsPage::CleanupWindow() {
  *units_ = Control<QRadioButton>(2531)->isChecked() ? 1 : 0;
}

MaterialOptionsPage::MaterialOptionsPage(std::string* name, std::vector<std::string> libraryNames)
    : PropertyPage(OpciMaterialTemplate()), name_(name), names_(std::move(libraryNames)) {
  if (!name_->empty() && std::find(names_.begin(), names_.end(), *name_) == names_.end())
    names_.push_back(*name_);
}

void MaterialOptionsPage::SetupWindow() {
  auto* combo = Control<QComboBox>(kMaterialCombo);
  combo->addItem(StringText(15580));
  for (const std::string& n : names_) combo->addItem(FromCp1252(n));
  const auto at = std::find(names_.begin(), names_.end(), *name_);
  combo->setCurrentIndex(name_->empty() || at == names_.end() ? 0 : 1 + static_cast<int>(at - names_.begin()));
}

void MaterialOptionsPage::CleanupWindow() {
  const int i = Control<QComboBox>(kMaterialCombo)->currentIndex();
  *name_ = i >= 1 && i <= static_cast<int>(names_.size()) ? names_[static_cast<size_t>(i - 1)] : std::string();
}

}  // namespace zq
// clang-format on
