// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/catalogue_dialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/qt_text.h"
#include "model/shown_fields.h"
#include "pages/catalogue_comparison_view.h"
#include "pages/templates.h"
#include "platform/ini_file.h"
#include "platform/settings.h"
#include "report/c_printf.h"

namespace zq {
namespace {

// A number column of the profiles table: the catalogue field, its quantity
// and its factor to stored units (the catalogue keeps mm, cm2 and cm4).
struct TableColumn {
  const char* symbol;
  std::optional<double> CatalogueProfile::*field;
  Quantity quantity;
  double storedPerCatalogue;
};

constexpr double kMillimetre = 0.001;
constexpr TableColumn kColumns[] = {
    {"h", &CatalogueProfile::h_mm, Quantity::kLength, kMillimetre},
    {"b", &CatalogueProfile::b_mm, Quantity::kLength, kMillimetre},
    {"tw", &CatalogueProfile::tw_mm, Quantity::kLength, kMillimetre},
    {"tf", &CatalogueProfile::tf_mm, Quantity::kLength, kMillimetre},
    {"r", &CatalogueProfile::r_mm, Quantity::kLength, kMillimetre},
    {"A", &CatalogueProfile::A_cm2, Quantity::kArea, kFactorArea},
    {"Iy", &CatalogueProfile::Iy_cm4, Quantity::kInertia, kFactorInertia},
    {"Iz", &CatalogueProfile::Iz_cm4, Quantity::kInertia, kFactorInertia},
};

QTableWidgetItem* Cell(const QString& text, bool number) {
  auto* item = new QTableWidgetItem(text);
  if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

// Fills a picture control of the template with a widget.
void Fill(QWidget* frame, QWidget* content) {
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(content);
}

}  // namespace

std::vector<std::string> FamiliesForType(int32_t tipo) {
  std::vector<std::string> families;
  for (std::string_view f : FamiliesOfShapeType(tipo)) families.emplace_back(f);
  return families;
}

CatalogueDialog::CatalogueDialog(QWidget* parent, const std::vector<CatalogueProfile>& catalogue,
                                 std::vector<std::string> families, bool multiple, double pe,
                                 UnitSystem units, DecimalMark mark)
    : TemplateDialog(parent, CatalogueTemplate()), catalogue_(catalogue), families_(std::move(families)),
      allFamilies_(families_.empty()), multiple_(multiple), pe_(pe), units_(units), mark_(mark) {
  if (allFamilies_) {
    // Every family with a shape, in the catalogue's order.
    for (const CatalogueProfile& p : catalogue_)
      if (FamilyShapeType(p.Family) &&
          std::find(families_.begin(), families_.end(), p.Family) == families_.end())
        families_.push_back(p.Family);
  }
  // Several families are also offered together, so that a search finds a
  // profile in any of them ("hea 2" in an I series).
  offerAll_ = families_.size() > 1;

  table_ = new QTableWidget(0, 1 + static_cast<int>(std::size(kColumns)), this);
  table_->setObjectName(QStringLiteral("CatalogueProfiles"));
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(multiple_ ? QAbstractItemView::ExtendedSelection
                                     : QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the table instead of walking its cells (and losing a
  // multiple selection); the arrows move in it.
  table_->setTabKeyNavigation(false);
  table_->setAccessibleName(StringText(15570));
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  QStringList headers{StringText(15325)};
  for (const TableColumn& c : kColumns)
    headers << QString::fromLatin1(c.symbol) + " (" + FromCp1252(UnitLabel(c.quantity, units_)) + ")";
  table_->setHorizontalHeaderLabels(headers);
  Fill(Control(kCatalogueTableId), table_);

  auto* comparison = new CatalogueComparisonView(Control<QLabel>(kCatalogueReasonId), units_, this, mark_);
  comparison->setObjectName(QStringLiteral("CatalogueComparison"));
  Fill(Control(kCatalogueComparisonId), comparison);

  QWidget::setTabOrder(Control(kCatalogueSearchId), table_);
  QWidget::setTabOrder(table_, Control(1));

  connect(table_, &QTableWidget::itemSelectionChanged, this,
          [this] { Control(1)->setEnabled(!SelectedProfiles().empty()); });
  connect(table_, &QTableWidget::currentCellChanged, this, [this] { CurrentChanged(); });
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this] {
    if (!SelectedProfiles().empty()) accept();
  });
}

void CatalogueDialog::SetupWindow() {
  auto* family = Control<QComboBox>(kCatalogueFamilyId);
  if (offerAll_) family->addItem(StringText(15324));
  for (const std::string& f : families_) family->addItem(FromCp1252(f), FromCp1252(f));
  // The family chosen last, when this dialog offers it.
  const std::string last = ReadProfileString(kSettingsFile, kSectionCatalogue, kKeyFamily, "");
  const int at = last.empty() ? -1 : family->findData(FromCp1252(last));
  family->setCurrentIndex(at >= 0 ? at : 0);
  connect(family, &QComboBox::currentIndexChanged, this, [this] { Refill(); });
  connect(Control<QLineEdit>(kCatalogueSearchId), &QLineEdit::textChanged, this, [this] {
    FollowTypedFamily();
    Refill();
  });
  Refill();
}

void CatalogueDialog::FollowTypedFamily() {
  auto* combo = Control<QComboBox>(kCatalogueFamilyId);
  const QString first =
      Control<QLineEdit>(kCatalogueSearchId)->text().section(' ', 0, 0, QString::SectionSkipEmpty);
  if (first.isEmpty() || combo->currentData().toString().isEmpty()) return;  // "Todas" finds every family
  for (int i = 0; i < combo->count(); ++i) {
    const QString family = combo->itemData(i).toString();
    if (!family.isEmpty() && family.compare(first, Qt::CaseInsensitive) == 0 && i != combo->currentIndex()) {
      const QSignalBlocker block(combo);
      combo->setCurrentIndex(i);
      return;
    }
  }
}

std::string CatalogueDialog::CurrentFamily() const {
  return ToCp1252(Control<QComboBox>(kCatalogueFamilyId)->currentData().toString());
}

void CatalogueDialog::Refill() {
  // What stays visible stays selected, so a multiple choice survives a search.
  const std::vector<const CatalogueProfile*> selected = SelectedProfiles();
  const std::string family = CurrentFamily();
  const std::string search = ToCp1252(Control<QLineEdit>(kCatalogueSearchId)->text());
  shown_.clear();
  for (const CatalogueProfile* p : FilterProfiles(catalogue_, family, search))
    if (std::find(families_.begin(), families_.end(), p->Family) != families_.end()) shown_.push_back(p);

  const QSignalBlocker block(table_);
  table_->clearSelection();
  table_->setRowCount(static_cast<int>(shown_.size()));
  for (int row = 0; row < static_cast<int>(shown_.size()); ++row) {
    const CatalogueProfile& p = *shown_[static_cast<size_t>(row)];
    table_->setItem(row, 0, Cell(FromCp1252(p.Name), false));
    for (int column = 0; column < static_cast<int>(std::size(kColumns)); ++column) {
      const TableColumn& c = kColumns[column];
      const auto value = p.*c.field;
      const double shown =
          value ? *value * c.storedPerCatalogue * UnitFor(c.quantity, units_).shownPerStored : 0;
      table_->setItem(row, column + 1,
                      Cell(value ? QString::fromStdString(FormatInCLocale(mark_, "%lg", shown)) : QString(), true));
    }
  }
  int current = -1;
  for (int row = 0; row < static_cast<int>(shown_.size()); ++row) {
    if (std::find(selected.begin(), selected.end(), shown_[static_cast<size_t>(row)]) == selected.end())
      continue;
    if (current < 0) current = row;
    table_->selectionModel()->select(table_->model()->index(row, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  // Without a kept choice the first profile is the current one.
  if (current < 0 && !shown_.empty()) {
    current = 0;
    table_->selectRow(0);
  }
  if (current >= 0)
    table_->selectionModel()->setCurrentIndex(table_->model()->index(current, 0),
                                              QItemSelectionModel::NoUpdate);
  Control(1)->setEnabled(!SelectedProfiles().empty());
  CurrentChanged();
}

void CatalogueDialog::CurrentChanged() {
  auto* comparison = findChild<CatalogueComparisonView*>(QStringLiteral("CatalogueComparison"));
  const int row = table_->currentRow();
  const CatalogueProfile* p =
      row >= 0 && row < static_cast<int>(shown_.size()) ? shown_[static_cast<size_t>(row)] : nullptr;
  const auto computed = p ? ComputedSeccionOfProfile(*p, pe_) : std::nullopt;
  comparison->Show(computed ? p : nullptr, computed ? *computed : TSeccion());
}

std::vector<const CatalogueProfile*> CatalogueDialog::SelectedProfiles() const {
  std::vector<const CatalogueProfile*> selected;
  if (!table_->selectionModel()) return selected;
  for (int row = 0; row < static_cast<int>(shown_.size()); ++row)
    if (table_->selectionModel()->isRowSelected(row, {}))
      selected.push_back(shown_[static_cast<size_t>(row)]);
  return selected;
}

void CatalogueDialog::accept() {
  chosen_ = SelectedProfiles();
  if (chosen_.empty()) return;
  // "Todas" is kept as an empty family.
  WriteProfileString(kSettingsFile, kSectionCatalogue, kKeyFamily, CurrentFamily());
  TemplateDialog::accept();
}

bool AddFromCatalogue(QWidget* parent, TSerie& serie, const std::string& serieName,
                      const std::vector<CatalogueProfile>& catalogue, UnitSystem units, DecimalMark mark) {
  if (catalogue.empty()) return false;
  CatalogueDialog dialog(parent, catalogue, {}, true, serie.Material.Pe, units, mark);
  if (!dialog.Run()) return false;
  bool added = false;
  for (const CatalogueProfile* p : dialog.Chosen()) {
    auto s = ComputedSeccionOfProfile(*p, serie.Material.Pe);
    if (!s) continue;
    s->SetSerie(serieName);
    s->SetNombre(SectionNameInSeries(*p, serieName));
    serie.Append(*s);
    added = true;
  }
  if (added) serie.Seleccion = static_cast<int32_t>(serie.Secciones.Count()) - 1;
  return added;
}

}  // namespace zq
