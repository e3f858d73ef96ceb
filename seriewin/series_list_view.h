// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMetaObject>
#include <QTableView>

// The series list control (id 100): a report-style table, one row per
// section, single selection always shown, fixed column headers. Each column
// starts wide enough for its header and its longest cell, and grows when
// rows come that need more; the name column stays in view when the others
// scroll (a second view over the same model and selection lies on top of
// it).
namespace zq {

class SeriesListView : public QTableView {
  Q_OBJECT
 public:
  explicit SeriesListView(QWidget* parent = nullptr);

  // Sets the model and the column widths.
  void setModel(QAbstractItemModel* model) override;
  // Selects and focuses the row (none when out of range) and scrolls to it.
  void SelectRow(int row);
  // The view that shows the name column over the scrolling ones.
  QTableView* FrozenColumn() const { return frozen_; }

  // The name column is always in view: only the others scroll sideways,
  // and a cell is brought out from under the name column.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 signals:
  // A double click anywhere in the list, on a row or below the rows.
  void DoubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void updateGeometries() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Widens the columns to the longest cells of rows [first, last); from
  // the defaults and the headers when starting, else only growing.
  void FitColumns(int first, int last, bool starting);
  // The same for a chosen column, measuring a few rows of the range.
  void FitExtraColumn(int column, int first, int last, bool starting);
  void PlaceFrozenColumn();

  QTableView* frozen_;
  QMetaObject::Connection reset_, inserted_, columnsInserted_;
};

}  // namespace zq
