// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "gui/template_dialog.h"
#include "model/profile_catalogue.h"
#include "model/serie.h"
#include "model/unit_system.h"
#include "platform/decimal_mark.h"

class QTableWidget;

// The modal pick from the profile catalogue: a family, a search that filters
// as it is typed, the table of the matching profiles with their main
// dimensions and catalogue A, Iy and Iz, and for the current profile the
// catalogue's values beside Zenquil's. The family chosen last is kept in the
// settings (section "Catálogo", key "Familia").
namespace zq {

// Control ids of the dialog.
inline constexpr int kCatalogueFamilyId = 5330;
inline constexpr int kCatalogueSearchId = 5331;
inline constexpr int kCatalogueTableId = 5332;       // the profiles (a table inside it)
inline constexpr int kCatalogueComparisonId = 5333;  // the comparison (a table inside it)
inline constexpr int kCatalogueReasonId = 5334;

// The settings of the dialog (Windows-1252 names).
inline constexpr const char* kSectionCatalogue = "Cat\xE1logo";
inline constexpr const char* kKeyFamily = "Familia";

class CatalogueDialog : public TemplateDialog {
  Q_OBJECT
 public:
  // families: those offered, in order; empty offers every family of the
  // catalogue. Several families come after an entry ("Todas") for all of
  // them at once. multiple allows
  // choosing several profiles. pe (t/m3) computes Zenquil's values; mark is
  // the decimal separator of the numbers shown.
  CatalogueDialog(QWidget* parent, const std::vector<CatalogueProfile>& catalogue,
                  std::vector<std::string> families, bool multiple, double pe, UnitSystem units,
                  DecimalMark mark = DecimalMark::kPoint);

  // The profiles chosen, in the table's order (after Aceptar).
  const std::vector<const CatalogueProfile*>& Chosen() const { return chosen_; }
  // The table of the profiles shown.
  QTableWidget* Profiles() const { return table_; }

  // Takes the selected profiles and keeps the family; nothing without a
  // selection.
  void accept() override;

 protected:
  void SetupWindow() override;

 private:
  void Refill();
  // A search that begins with the name of another family offered ("upn 1")
  // chooses that family, unless all of them are shown.
  void FollowTypedFamily();
  void CurrentChanged();
  std::string CurrentFamily() const;
  std::vector<const CatalogueProfile*> SelectedProfiles() const;

  const std::vector<CatalogueProfile>& catalogue_;
  std::vector<std::string> families_;
  bool allFamilies_;
  bool offerAll_ = false;  // "Todas" leads the families
  bool multiple_;
  double pe_;
  UnitSystem units_;
  DecimalMark mark_;
  QTableWidget* table_ = nullptr;
  std::vector<const CatalogueProfile*> shown_;  // row -> profile
  std::vector<const CatalogueProfile*> chosen_;
};

// The families a series of the type offers (none when the type has no
// catalogue).
std::vector<std::string> FamiliesForType(int32_t tipo);

// Command 3010: the dialog over every family with multiple selection; each
// profile chosen is appended as the section page computes a new one (its
// family's shape type, the series' specific weight, the series name). True
// when sections were added (Modificada set, the last one selected).
bool AddFromCatalogue(QWidget* parent, TSerie& serie, const std::string& serieName,
                      const std::vector<CatalogueProfile>& catalogue, UnitSystem units,
                      DecimalMark mark = DecimalMark::kPoint);

}  // namespace zq
