// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "gui/property_sheet.h"
#include "model/page_values.h"
#include "model/seccion.h"
#include "model/unit_system.h"
#include "pages/exact_edits.h"
#include "pages/program_catalogue.h"

// The "General" page of the section sheet: the series, its shape type and
// picture, the section's name, its eight dimensions and its ten terms, on a
// working section owned by the caller. Every dimension change is stored at
// once and, with live recalculation on, recomputes and shows the terms. An
// edit the user did not change gives back its value exactly.
namespace zq {

// The "Catálogo..." button beside the name.
inline constexpr int kCatalogueButtonId = 5023;
// The accuracy notes under the terms.
inline constexpr int kAccuracyNoteId = 5026;
// The line saying the terms do not follow the dimensions, and the
// "Calcular términos" button that computes them.
inline constexpr int kComputeTermsButtonId = 5024;
inline constexpr int kStaleTermsLineId = 5025;
inline constexpr int kStaleTermsTextId = 15590;
inline constexpr int kComputeTermsTextId = 15591;

class SectionGeneralPage : public PropertyPage {
  Q_OBJECT
 public:
  // serieName is Windows-1252; pe in t/m3; count is the number of sections
  // the series holds now; recalculationOff turns live recalculation off.
  // units: those its edits, labels and the catalogue show; mark: the
  // decimal separator of its edits. catalogue gives
  // the profile catalogue to the "Catálogo..." button, which is greyed
  // without one or for a type the catalogue has no profiles of.
  SectionGeneralPage(std::string serieName, int32_t tipo, double pe, size_t count, bool recalculationOff,
                      TSeccion& working, UnitSystem units, QWidget* parent = nullptr,
                      CatalogueSource catalogue = {}, DecimalMark mark = DecimalMark::kPoint);

 protected:
  void SetupWindow() override;
  void CleanupWindow() override;
  // After a dimension was changed with terms left as they were, asks whether
  // to compute them: Yes computes, No keeps them, Cancel stays.
  bool CanAccept() override;

 private:
  // Stores the text of dimension edit index (0 = a) and recalculates.
  void DimensionChanged(int index);
  // Sets the dimensions the type does not use to "0" and disables them.
  void EnableDimensions();
  void LabelDimension(int index);
  void ShowTerms();
  // Picks a profile of the series' type and takes its name and dimensions;
  // the centroid and terms are computed once, even without live
  // recalculation.
  void ChooseFromCatalogue();
  // Places a dimension's text, standing for a stored value, and handles it
  // as a change, once.
  void PlaceDimension(int index, const QString& text, double stored);
  // The working section with the terms as the edits show them.
  TSeccion Shown() const;
  // Computes the centroid and terms of the working section and shows them.
  void ComputeTerms();
  // Shows the stale-terms line when the terms shown do not follow the
  // dimensions.
  void ShowTermOrigin();

  std::string serieName_;
  int32_t tipo_;
  double pe_;
  size_t count_;
  bool recalculationOff_;
  TSeccion& working_;
  const UnitSystem units_;  // the units of its edits and labels
  // Its number edits with the factors of units_, the only ones it uses.
  const SectionEdits table_;
  CatalogueSource catalogue_;
  bool placing_ = false;  // a text placed by the page, handled explicitly
  bool dimensionTyped_ = false;  // a dimension changed while terms stayed
  const DecimalMark mark_;  // the decimal separator of its edits
  ExactEdits edits_;      // the dimension and term edits
};

}  // namespace zq
