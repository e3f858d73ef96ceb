// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/seccion_general_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/dialog_builder.h"
#include "gui/qt_text.h"
#include "model/filleted_sections.h"
#include "model/page_values.h"
#include "model/term_origin.h"
#include "pages/accuracy_note.h"
#include "pages/catalogue_dialog.h"
#include "pages/edit_text.h"
#include "pages/pictures.h"
#include "pages/templates.h"
#include "pages/unit_labels.h"
#include "platform/string_ids.h"
#include "platform/messages.h"
#include "resources/string_table.h"
#include "resources/control_ids.h"

namespace zq {

SectionGeneralPage::SectionGeneralPage(std::string serieName, int32_t tipo, double pe, size_t count,
                                         bool recalculationOff, TSeccion& working, UnitSystem units,
                                         QWidget* parent, CatalogueSource catalogue, DecimalMark mark)
    : PropertyPage(SeccionGeneralTemplate(), parent), serieName_(std::move(serieName)), tipo_(tipo), pe_(pe),
      count_(count), recalculationOff_(recalculationOff), working_(working), units_(units),
      table_(SectionEditsIn(units)), catalogue_(std::move(catalogue)), mark_(mark), edits_(mark) {}

void SectionGeneralPage::SetupWindow() {
  RelabelUnits(this, units_);
  for (int i = 0; i < 8; ++i) {
    auto* edit = Control<QLineEdit>(table_.dimensions[i].id);
    connect(edit, &QLineEdit::textChanged, this, [this, i] {
      if (placing_) return;
      if (recalculationOff_) dimensionTyped_ = true;
      DimensionChanged(i);
    });
  }
  for (const SectionEdit& term : table_.terms)
    connect(Control<QLineEdit>(term.id), &QLineEdit::textChanged, this, [this] { ShowTermOrigin(); });

  // From here on the section carries the series name and type.
  working_.SetSerie(serieName_);
  working_.Tipo = tipo_;
  Control<QLabel>(kControlSeriesName)->setText(FromCp1252(working_.SerieText()));

  const qreal ratio = devicePixelRatioF();
  for (int t = 0; t < kShapeTypeCount; ++t) {
    auto* picture = Control<QLabel>(kShapePictureFirstId + t);
    picture->hide();
    if (t == working_.Tipo) {
      picture->setPixmap(ShapePicture(t, ratio));
      picture->show();
    }
  }
  Control<QLabel>(kControlShapeType)->setText(FromCp1252(ShapeTypeName(working_.Tipo)));

  const std::string nombre(working_.NombreText());
  SetEditText(Control<QLineEdit>(kControlSectionName), FromCp1252(nombre.empty() ? ProposedSectionName(count_) : nombre));

  for (int i = 0; i < 8; ++i) {
    const SectionEdit& dim = table_.dimensions[i];
    const double stored = working_.*dim.field;
    PlaceDimension(i, QString::fromStdString(ShownText(stored, dim.show, mark_)), stored);
  }
  EnableDimensions();
  ShowTerms();

  // The name is stored as it is typed, so the "Propiedades" page knows
  // whether the section still stands for a catalogue profile.
  connect(Control<QLineEdit>(kControlSectionName), &QLineEdit::textChanged, this,
          [this](const QString& text) { working_.SetNombre(ToCp1252(text)); });
  auto* catalogueButton = Control<QPushButton>(kCatalogueButtonId);
  catalogueButton->setEnabled(catalogue_ && !FamiliesOfShapeType(tipo_).empty());
  connect(catalogueButton, &QPushButton::clicked, this, [this] { ChooseFromCatalogue(); });
  auto* computeButton = Control<QPushButton>(kComputeTermsButtonId);
  computeButton->setEnabled(tipo_ >= kRectangular && tipo_ <= kDobleL);  // Genérica's terms are typed
  connect(computeButton, &QPushButton::clicked, this, [this] { ComputeTerms(); });
  ShowTermOrigin();
}

TSeccion SectionGeneralPage::Shown() const {
  TSeccion s = working_;
  for (const SectionEdit& term : table_.terms) {
    s.*term.field = edits_.Read(Control<QLineEdit>(term.id), term.read);
  }
  return s;
}

void SectionGeneralPage::ComputeTerms() {
  CalcularCentro(working_);
  CalcularTerminos(working_, pe_);
  ShowTerms();
  dimensionTyped_ = false;
  ShowTermOrigin();
}

void SectionGeneralPage::ShowTermOrigin() {
  auto* line = Control<QLabel>(kStaleTermsLineId);
  if (!line) return;
  const bool marked = TermsMarked(Shown(), pe_);
  line->setVisible(marked);
  if (marked) line->setToolTip(FromCp1252(StringById(kStaleTermsToolTipId)));
  // The button is there only for terms it would change.
  if (auto* button = Control<QPushButton>(kComputeTermsButtonId)) button->setVisible(marked);
}

bool SectionGeneralPage::CanAccept() {
  if (!dimensionTyped_ || !TermsMarked(Shown(), pe_)) return true;
  const std::string name = ToCp1252(Control<QLineEdit>(kControlSectionName)->text());
  switch (MessageById(MessageId::kTermsNotRecomputed, name, kMbYesNoCancel | kMbIconQuestion)) {
    case kIdYes: ComputeTerms(); return true;
    case kIdNo: return true;
    default: return false;
  }
}

void SectionGeneralPage::ChooseFromCatalogue() {
  const std::vector<CatalogueProfile>& catalogue = catalogue_();
  if (catalogue.empty()) return;  // the reader has said why
  CatalogueDialog dialog(this, catalogue, FamiliesForType(tipo_), false, pe_, units_, mark_);
  if (!dialog.Run() || dialog.Chosen().empty()) return;
  const CatalogueProfile& chosen = *dialog.Chosen().front();
  const auto made = SeccionOfProfile(chosen);
  if (!made || made->Tipo != working_.Tipo) return;
  SetEditText(Control<QLineEdit>(kControlSectionName), FromCp1252(SectionNameInSeries(chosen, serieName_)));
  for (int i = 0; i < 8; ++i) {
    const SectionEdit& dim = table_.dimensions[i];
    const double stored = (*made).*dim.field;
    PlaceDimension(i, QString::fromStdString(ShownText(stored, dim.show, mark_)), stored);
  }
  ComputeTerms();
}

void SectionGeneralPage::PlaceDimension(int index, const QString& text, double stored) {
  placing_ = true;
  edits_.Place(Control<QLineEdit>(table_.dimensions[index].id), text, stored);
  placing_ = false;
  DimensionChanged(index);
}

void SectionGeneralPage::DimensionChanged(int index) {
  const SectionEdit& dim = table_.dimensions[index];
  // An untouched dimension keeps its exact value, also in the recalculation.
  working_.*dim.field = edits_.Read(Control<QLineEdit>(dim.id), dim.read);
  ShowAccuracyNote(Control<QLabel>(kAccuracyNoteId), working_);
  if (recalculationOff_) {
    ShowTermOrigin();
    return;
  }
  CalcularCentro(working_);  // its verdict on the shape is not shown
  CalcularTerminos(working_, pe_);
  ShowTerms();
  ShowTermOrigin();
}

void SectionGeneralPage::EnableDimensions() {
  for (int i = 0; i < 8; ++i) {
    const bool used = DimensionUsed(working_.Tipo, i);
    if (!used) PlaceDimension(i, QStringLiteral("0"), 0);
    auto* edit = Control<QLineEdit>(table_.dimensions[i].id);
    edit->setEnabled(used);
    // A radius says which one it is ("Radio de acuerdo"...).
    const int radius = RadiusNameId(working_.Tipo, i);
    edit->setToolTip(radius ? StringText(radius) : QString());
    LabelDimension(i);
  }
}

// The flange slope of an I or U is held in f as a length per metre of
// flange: its label gives it as a share (cm/m is per cent, mm/m per mille)
// instead of as a length; every other type keeps the length label.
void SectionGeneralPage::LabelDimension(int index) {
  auto* edit = Control<QLineEdit>(table_.dimensions[index].id);
  QLabel* label = nullptr;
  for (QLabel* l : findChildren<QLabel*>())
    if (l->buddy() == edit) label = l;
  if (!label) return;
  if (!label->property("lengthLabel").isValid()) label->setProperty("lengthLabel", label->text());
  const bool slope = index == 5 && (working_.Tipo == kSeccionI || working_.Tipo == kSeccionU);
  const QString text = slope ? StringText(units_ == UnitSystem::kClassic ? Number(StringId::kSlopeLabelPercent)
                                                                           : Number(StringId::kSlopeLabelPerMille))
                             : label->property("lengthLabel").toString();
  label->setText(text);
  edit->setAccessibleName(AccessibleLabelText(text));
}

void SectionGeneralPage::ShowTerms() {
  for (const SectionEdit& term : table_.terms) {
    edits_.Show(Control<QLineEdit>(term.id), working_.*term.field, term.show);
  }
}

void SectionGeneralPage::CleanupWindow() {
  working_.SetNombre(ToCp1252(Control<QLineEdit>(kControlSectionName)->text()));
  // What the user did not change stays exactly as stored, not as shown.
  for (const SectionEdit& dim : table_.dimensions) {
    working_.*dim.field = edits_.Read(Control<QLineEdit>(dim.id), dim.read);
  }
  for (const SectionEdit& term : table_.terms) {
    working_.*term.field = edits_.Read(Control<QLineEdit>(term.id), term.read);
  }
}

}  // namespace zq
