// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/catalogue_comparison_view.h"

#include <QHeaderView>
#include <QLabel>

#include "gui/qt_text.h"
#include "model/catalogue_comparison.h"
#include "report/c_printf.h"

namespace zq {
namespace {

constexpr int kRowCatalogue = 0, kRowZenquil = 1, kRowDifference = 2;

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

QString Number(const std::optional<double>& stored, double shownPerStored, DecimalMark mark) {
  if (!stored) return QString();
  return QString::fromStdString(FormatInCLocale(mark, "%lg", *stored * shownPerStored));
}

}  // namespace

CatalogueComparisonView::CatalogueComparisonView(QLabel* reason, UnitSystem units, QWidget* parent,
                                                 DecimalMark mark)
    : QTableWidget(3, 0, parent), reason_(reason), units_(units), mark_(mark) {
  setVerticalHeaderLabels({StringText(15326), StringText(15327), StringText(15328)});
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::NoFocus);
  setTabKeyNavigation(false);
  setAccessibleName(StringText(15329));  // the title of its group
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  // Every number whole: a column is as wide as its text, and the table
  // scrolls where the page is narrower than the values.
  horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  setTextElideMode(Qt::ElideNone);
}

void CatalogueComparisonView::Show(const CatalogueProfile* profile, const TSeccion& computed) {
  if (!profile) {
    setColumnCount(0);
    if (reason_) reason_->clear();
    return;
  }
  const std::vector<ComparedValue> values = CompareWithCatalogue(*profile, computed);
  setColumnCount(static_cast<int>(values.size()));
  QStringList headers;
  for (int column = 0; column < static_cast<int>(values.size()); ++column) {
    const ComparedValue& v = values[static_cast<size_t>(column)];
    const ShownUnit unit = UnitFor(v.quantity, units_);
    // The symbol over its unit keeps the columns as narrow as their numbers.
    headers << QString::fromLatin1(v.symbol.data(), static_cast<qsizetype>(v.symbol.size())) + "\n" +
                   FromCp1252(std::string(unit.label));
    setItem(kRowCatalogue, column, Cell(Number(v.catalogue, unit.shownPerStored, mark_)));
    setItem(kRowZenquil, column, Cell(Number(v.zenquil, unit.shownPerStored, mark_)));
    const auto percent = DifferencePercent(v);
    setItem(kRowDifference, column,
            Cell(percent ? QString::fromStdString(FormatInCLocale(mark_, "%+.1f", *percent)) : QString()));
  }
  setHorizontalHeaderLabels(headers);
  if (reason_) reason_->setText(StringText(ComparisonReasonId(profile->Family, computed)));
}

}  // namespace zq
