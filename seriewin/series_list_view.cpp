#include "seriewin/series_list_view.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "model/cell_format.h"

namespace zq {

SeriesListView::SeriesListView(QWidget* parent) : QTableView(parent) {
  setObjectName(QStringLiteral("100"));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setShowGrid(false);
  setWordWrap(false);
  setTabKeyNavigation(false);
  setCornerButtonEnabled(false);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsMovable(false);
  horizontalHeader()->setStretchLastSection(false);
  verticalHeader()->hide();
  // One fixed row height: the view need not measure a million rows.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void SeriesListView::setModel(QAbstractItemModel* model) {
  QTableView::setModel(model);
  for (int c = 0; c < kListColumns; ++c) horizontalHeader()->resizeSection(c, ColumnWidth(c));
}

void SeriesListView::SelectRow(int row) {
  if (!model()) return;
  if (row < 0 || row >= model()->rowCount()) {
    selectionModel()->clearSelection();
    return;
  }
  const QModelIndex index = model()->index(row, 0);
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollTo(index);
}

void SeriesListView::mouseDoubleClickEvent(QMouseEvent* event) {
  QTableView::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) emit DoubleClicked();
}

}  // namespace zq
