// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractTableModel>
#include <unordered_map>
#include <vector>

#include "design/extra_columns.h"
#include "model/cell_format.h"
#include "model/serie.h"
#include "model/unit_system.h"

// The series as a 20-column table: nothing is stored, every cell is
// formatted from its section when the view asks for it, in the units the
// program shows now. The columns the user chose (ExtraColumns) follow; their
// values are worked out for the rows the view shows and kept per row until
// the sections, the material or the check options change.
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

  // The chosen columns after the list's own, and the options of the check
  // their resistances follow; none by default.
  const ExtraColumnChoice& ExtraChoice() const { return extra_; }
  void SetExtraColumns(const std::vector<int>& columns);
  void SetCheckOptions(const design::CheckOptions& options);
  // The material or anything else the chosen columns depend on changed:
  // their cells are worked out again.
  void ExtrasChanged();
  // The index into ExtraColumns of a model column; -1 for the list's own.
  int ExtraColumnOf(int column) const;

 private:
  const std::vector<ExtraValue>& ExtraRow(int row) const;

  const TSerie& serie_;
  UnitSystem units_;
  DecimalMark mark_;
  int rows_ = 0;  // the rows the view knows of
  ExtraColumnChoice extra_;
  // The chosen cells of the rows drawn lately (stored values), bounded so
  // that scrolling through a long series keeps little.
  mutable std::unordered_map<int, std::vector<ExtraValue>> extraCache_;
};

}  // namespace zq
