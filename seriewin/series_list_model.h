// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractTableModel>

#include "model/cell_format.h"
#include "model/serie.h"
#include "model/unit_system.h"

// The series as a 20-column table: nothing is stored, every cell is
// formatted from its section when the view asks for it, in the units the
// program shows now.
namespace zq {

class SeriesListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // units: those its headers and cells show; mark: the cells' decimal
  // separator.
  SeriesListModel(const TSerie& serie, UnitSystem units, QObject* parent = nullptr,
                  DecimalMark mark = DecimalMark::kPoint);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Full refill: every row again (after changes to the whole list).
  void Refill();
  // Append refill: one row for the last section.
  void AppendLast();
  // Headers and cells again, in the units now chosen (rows and selection stay).
  void UnitsChanged(UnitSystem units);
  // Cells again with another decimal separator.
  void MarkChanged(DecimalMark mark);

  // The rows among [first, last) whose cells are the longest of each column.
  ColumnCandidates WidestCells(int first, int last) const;

 private:
  const TSerie& serie_;
  UnitSystem units_;
  DecimalMark mark_;
  int rows_ = 0;  // the rows the view knows of
};

}  // namespace zq
