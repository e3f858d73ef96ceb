#pragma once
#include <QTableView>

// The series list control (id 100): a report-style table, one row per
// section, single selection always shown, fixed column headers.
namespace zq {

class SeriesListView : public QTableView {
  Q_OBJECT
 public:
  explicit SeriesListView(QWidget* parent = nullptr);

  // Sets the model and the column widths.
  void setModel(QAbstractItemModel* model) override;
  // Selects and focuses the row (none when out of range) and scrolls to it.
  void SelectRow(int row);

 signals:
  // A double click anywhere in the list, on a row or below the rows.
  void DoubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace zq
