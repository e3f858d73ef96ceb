// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "gui/app_state.h"
#include "gui/series_services.h"

namespace zq::test {

// Services for a series window under test: each call goes to its function
// when one is set; otherwise a sheet changes nothing (false), printing does
// nothing and no printer is available.
class FakeSeriesServices : public SeriesServices {
 public:
  using Sheet = std::function<bool(QWidget*, TSerie&, const std::string&)>;
  Sheet addSection, copySection, editSection, addFromCatalogue, properties;
  std::function<bool()> pageSetupEnabled;
  std::function<bool(const SeriesDocument&)> printEnabled;
  std::function<void(QWidget*)> pageSetup;
  std::function<void(QWidget*, const SeriesDocument&)> print, printPreview, printSheets;
  // The units the sheets and printouts are given; without a choice here,
  // those the program's settings name, as the program's own services do.
  std::optional<UnitSystem> units;

  UnitSystem Units() override {
    return units ? *units : UnitSystemFromSetting(SharedAppData().settings.Units);
  }
  // Likewise the decimal separator.
  std::optional<DecimalMark> mark;
  DecimalMark Mark() override {
    return mark ? *mark : DecimalMarkFromSetting(SharedAppData().settings.DecimalComma);
  }

  bool AddSection(QWidget* p, TSerie& s, const std::string& n) override { return Run(addSection, p, s, n); }
  bool CopySection(QWidget* p, TSerie& s, const std::string& n) override { return Run(copySection, p, s, n); }
  bool EditSection(QWidget* p, TSerie& s, const std::string& n) override { return Run(editSection, p, s, n); }
  bool AddFromCatalogue(QWidget* p, TSerie& s, const std::string& n) override {
    return Run(addFromCatalogue, p, s, n);
  }
  bool Properties(QWidget* p, TSerie& s, const std::string& n) override { return Run(properties, p, s, n); }
  bool PageSetupEnabled() override { return pageSetupEnabled && pageSetupEnabled(); }
  bool PrintEnabled(const SeriesDocument& doc) override { return printEnabled && printEnabled(doc); }
  void PageSetup(QWidget* parent) override {
    if (pageSetup) pageSetup(parent);
  }
  void Print(QWidget* parent, const SeriesDocument& doc) override {
    if (print) print(parent, doc);
  }
  void PrintPreview(QWidget* parent, const SeriesDocument& doc) override {
    if (printPreview) printPreview(parent, doc);
  }
  void PrintSheets(QWidget* parent, const SeriesDocument& doc) override {
    if (printSheets) printSheets(parent, doc);
  }

 private:
  static bool Run(const Sheet& sheet, QWidget* parent, TSerie& serie, const std::string& name) {
    return sheet && sheet(parent, serie, name);
  }
};

}  // namespace zq::test
