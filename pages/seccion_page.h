// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

#include "gui/property_sheet.h"

// The "Seccion" page of the series properties sheet: the series name, the
// series shape type with its picture and the automatic-calculation flag, on
// working values owned by the caller.
namespace zq {

class SeriesSectionPage : public PropertyPage {
  Q_OBJECT
 public:
  // serieName is Windows-1252.
  SeriesSectionPage(std::string serieName, int32_t& tipo, bool& calculoAutomatico, QWidget* parent = nullptr);

 protected:
  void SetupWindow() override;
  void CleanupWindow() override;

 private:
  void TypeChanged();
  void ShowPicture(bool show);

  std::string serieName_;
  int32_t& tipo_;
  bool& calculoAutomatico_;
};

}  // namespace zq
