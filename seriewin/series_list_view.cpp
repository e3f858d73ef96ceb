// SPDX-License-Identifier: GPL-3.0-or-later
#include "seriewin/series_list_view.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "gui/qt_text.h"
#include "model/cell_format.h"
#include "seriewin/series_list_model.h"

namespace zq {
namespace {

// What the list and the name column over it share.
void SetUpTable(QTableView* view) {
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setShowGrid(false);
  view->setWordWrap(false);
  view->setTabKeyNavigation(false);
  view->setCornerButtonEnabled(false);
  QHeaderView* header = view->horizontalHeader();
  header->setSectionsClickable(false);
  header->setHighlightSections(false);
  header->setSectionsMovable(false);
  header->setStretchLastSection(false);
  header->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  view->verticalHeader()->hide();
  // One fixed row height: the view need not measure a million rows.
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
}

}  // namespace

SeriesListView::SeriesListView(QWidget* parent) : QTableView(parent), frozen_(new QTableView(this)) {
  setObjectName(QStringLiteral("100"));
  setAccessibleName(StringText(15571));
  SetUpTable(this);
  // Sideways by pixels, so every column passes the part the names leave free.
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

  SetUpTable(frozen_);
  frozen_->setObjectName(QStringLiteral("FrozenColumn"));
  frozen_->setAccessibleName(StringText(15325));  // "Nombre"
  // A click on a name gives the focus to the list, for the keys.
  frozen_->setFocusPolicy(Qt::ClickFocus);
  frozen_->setFocusProxy(this);
  frozen_->setFrameShape(QFrame::NoFrame);
  frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->viewport()->installEventFilter(this);
  viewport()->stackUnder(frozen_);
  frozen_->raise();
  // Both scroll together, whichever the wheel or the keys move.
  connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
          &QAbstractSlider::setValue);
  connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(),
          &QAbstractSlider::setValue);
  // The name column keeps one width, dragged on either header.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
    if (column != 0) return;
    frozen_->setColumnWidth(0, size);
    PlaceFrozenColumn();
  });
  connect(frozen_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
    if (column == 0) setColumnWidth(0, size);
  });
}

void SeriesListView::setModel(QAbstractItemModel* model) {
  disconnect(reset_);
  disconnect(inserted_);
  disconnect(columnsInserted_);
  QTableView::setModel(model);
  frozen_->setModel(model);
  frozen_->setSelectionModel(selectionModel());
  if (!model) return;
  for (int c = 1; c < model->columnCount(); ++c) frozen_->setColumnHidden(c, true);
  reset_ = connect(model, &QAbstractItemModel::modelReset, this,
                   [this] { FitColumns(0, this->model()->rowCount(), false); });
  inserted_ =
      connect(model, &QAbstractItemModel::rowsInserted, this,
              [this](const QModelIndex&, int first, int last) { FitColumns(first, last + 1, false); });
  // Chosen columns come after the name: the name column shows none of them.
  columnsInserted_ = connect(model, &QAbstractItemModel::columnsInserted, this,
                             [this](const QModelIndex&, int first, int last) {
                               for (int c = first; c <= last; ++c) {
                                 frozen_->setColumnHidden(c, true);
                                 FitExtraColumn(c, 0, this->model()->rowCount(), true);
                               }
                             });
  FitColumns(0, model->rowCount(), true);
}

void SeriesListView::FitColumns(int first, int last, bool starting) {
  const auto* list = qobject_cast<const SeriesListModel*>(model());
  // Only the few longest cells of each column are measured, as the
  // delegate lays them out in the current font.
  const ColumnCandidates rows = list ? list->WidestCells(first, last) : ColumnCandidates{};
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  QHeaderView* header = horizontalHeader();
  for (int c = 0; c < model()->columnCount(); ++c) {
    int width = starting ? std::max(ColumnWidth(c), header->sectionSizeHint(c)) : columnWidth(c);
    if (c >= kListColumns) {
      FitExtraColumn(c, first, last, starting);
      continue;
    }
    for (const size_t row : rows[static_cast<size_t>(c)])
      width = std::max(width, itemDelegate()->sizeHint(option, model()->index(static_cast<int>(row), c)).width());
    if (width != columnWidth(c)) header->resizeSection(c, width);
  }
}

void SeriesListView::FitExtraColumn(int column, int first, int last, bool starting) {
  // A chosen column's cells are worked out section by section: only the
  // first rows of the range are measured, never a whole long series.
  constexpr int kMeasuredRows = 64;
  constexpr int kDefaultWidth = 75;  // as the terms' columns
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  QHeaderView* header = horizontalHeader();
  int width = starting ? std::max(kDefaultWidth, header->sectionSizeHint(column))
                       : columnWidth(column);
  const int end = std::min(last, first + kMeasuredRows);
  for (int row = std::max(first, 0); row < end; ++row)
    width = std::max(width, itemDelegate()->sizeHint(option, model()->index(row, column)).width());
  if (width != columnWidth(column)) header->resizeSection(column, width);
}

void SeriesListView::PlaceFrozenColumn() {
  const QRect inner = viewport()->geometry();
  const int top = horizontalHeader()->isHidden() ? inner.top() : horizontalHeader()->y();
  frozen_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
  frozen_->setGeometry(inner.left(), top, std::min(columnWidth(0), inner.width()), inner.bottom() + 1 - top);
}

void SeriesListView::updateGeometries() {
  QTableView::updateGeometries();
  PlaceFrozenColumn();
}

void SeriesListView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  PlaceFrozenColumn();
}

void SeriesListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid()) return;
  QScrollBar* sideways = horizontalScrollBar();
  const int kept = sideways->value();
  QTableView::scrollTo(index, hint);
  if (index.column() == 0) {
    sideways->setValue(kept);
    return;
  }
  const int covered = columnWidth(0) - visualRect(index).left();
  if (covered > 0) sideways->setValue(sideways->value() - covered);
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

bool SeriesListView::eventFilter(QObject* watched, QEvent* event) {
  // A double click on the name column is one on the list.
  if (watched == frozen_->viewport() && event->type() == QEvent::MouseButtonDblClick &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    emit DoubleClicked();
  return QTableView::eventFilter(watched, event);
}

}  // namespace zq
