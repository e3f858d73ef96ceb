// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>
#include <string>
#include <vector>

#include "design/cross_section_check.h"
#include "gui/property_sheet.h"

// The options sheet's pages: the directories, the toolbar and the units.
namespace zq {

extern const DialogTemplate kOpciArchivos;
extern const DialogTemplate kOpciBarrasHerramientas;
extern const DialogTemplate kOpciUnidades;
const DialogTemplate& OpciComprobacionTemplate();

// "Archivos": the program, series and materials directories (edits 2500,
// 2504, 2505). Reads back at most 511 bytes each.
class FilesOptionsPage : public PropertyPage {
  Q_OBJECT
 public:
  FilesOptionsPage(std::string* program, std::string* series, std::string* materials);

 protected:
  void SetupWindow() override;
  void CleanupWindow() override;

 private:
  std::string* dirs_[3];
};

// "Barras de herramientas": the standard toolbar's check box 2520.
class ToolbarsOptionsPage : public PropertyPage {
  Q_OBJECT
 public:
  explicit ToolbarsOptionsPage(bool* standard);

 protected:
  void SetupWindow() override;
  void CleanupWindow() override;

 private:
  bool* standard_;
};

// "Unidades": the unit system the program shows, radio buttons 2530
// (classic units, value 0) and 2531 (Eurocode units, value 1).
class UnitsOptionsPage : public PropertyPage {
  Q_OBJECT
 public:
  explicit UnitsOptionsPage(long* units);

 protected:
  void SetupWindow() override;
  void CleanupWindow() override;

 private:
  long* units_;
};

extern const DialogTemplate& OpciMaterialTemplate();

// "Material": the material of a new series, combo box 2540: first the
// unset choice (A42), then the names of the materials library. A name set
// before but missing from the library is kept as a choice of its own.
class MaterialOptionsPage : public PropertyPage {
  Q_OBJECT
 public:
  MaterialOptionsPage(std::string* name, std::vector<std::string> libraryNames);

 protected:
  void SetupWindow() override;
  void CleanupWindow() override;

 private:
  std::string* name_;
  std::vector<std::string> names_;  // the combo's entries after the unset one
};

// "Comprobación": gammaM0 and eta (edits 2550, 2551) and the standard,
// radio buttons 2552 (Eurocódigo) and 2553 (CTE DB SE-A). A value that is
// not a number above 0 and up to 10 keeps the one before.
class CheckOptionsPage : public PropertyPage {
  Q_OBJECT
 public:
  explicit CheckOptionsPage(design::CheckOptions* options);

 protected:
  void SetupWindow() override;
  void CleanupWindow() override;

 private:
  design::CheckOptions* options_;
};

// A text cut to at most max bytes without splitting a UTF-8 character.
std::string CutToBytes(std::string text, size_t max);

}  // namespace zq
