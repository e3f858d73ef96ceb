// SPDX-License-Identifier: GPL-3.0-or-later
#include "seriewin/series_list_model.h"

#include <QFont>
#include <algorithm>

#include "gui/qt_text.h"
#include "model/term_origin.h"
#include "resources/string_table.h"

namespace zq {

SeriesListModel::SeriesListModel(const TSerie& serie, UnitSystem units, QObject* parent, DecimalMark mark)
    : QAbstractTableModel(parent), serie_(serie), units_(units), mark_(mark),
      rows_(static_cast<int>(serie.Secciones.Count())) {}

int SeriesListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int SeriesListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kListColumns;
}

namespace {

// Text columns (the label) start at the left, numbers at the right.
Qt::Alignment ColumnAlignment(int column) {
  const bool text = column >= 0 && column < kListColumns &&
                    kListColumnTable[static_cast<size_t>(column)].kind != ListColumnKind::kValue;
  return (text ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
}

}  // namespace

QVariant SeriesListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.column() >= kListColumns) return {};
  if (role == Qt::DisplayRole) {
    const int column = index.column();
    const TSeccion& s = serie_.Secciones.At(static_cast<size_t>(index.row()));
    const std::string text = FormatCell(s, column, units_, mark_);
    // Names are Windows-1252; the numbers are plain ASCII.
    if (kListColumnTable[static_cast<size_t>(column)].kind == ListColumnKind::kValue)
      return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    return FromCp1252(text);
  }
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(ColumnAlignment(index.column()));
  // Terms that do not follow the dimensions: the name in italics, and why.
  // Worked out as a row is drawn, so a long list costs only what is seen.
  if (index.column() == 0 &&
      (role == Qt::FontRole || role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole)) {
    const TSeccion& s = serie_.Secciones.At(static_cast<size_t>(index.row()));
    if (!TermsMarked(s, serie_.Material.Pe)) return {};
    if (role == Qt::FontRole) {
      QFont font;
      font.setItalic(true);
      return font;
    }
    return FromCp1252(StringById(kStaleTermsToolTipId));
  }
  return {};
}

QVariant SeriesListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::DisplayRole) return FromCp1252(ColumnHeaderText(section, units_));
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(ColumnAlignment(section));
  return {};
}

Qt::ItemFlags SeriesListModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void SeriesListModel::UnitsChanged(UnitSystem units) {
  units_ = units;
  emit headerDataChanged(Qt::Horizontal, 0, kListColumns - 1);
  if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, kListColumns - 1), {Qt::DisplayRole});
}

void SeriesListModel::MarkChanged(DecimalMark mark) {
  mark_ = mark;
  if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, kListColumns - 1), {Qt::DisplayRole});
}

void SeriesListModel::Refill() {
  beginResetModel();
  rows_ = static_cast<int>(serie_.Secciones.Count());
  endResetModel();
}

void SeriesListModel::AppendLast() {
  const int count = static_cast<int>(serie_.Secciones.Count());
  if (count != rows_ + 1) {
    Refill();
    return;
  }
  beginInsertRows({}, rows_, rows_);
  rows_ = count;
  endInsertRows();
}

ColumnCandidates SeriesListModel::WidestCells(int first, int last) const {
  const size_t end = std::min(static_cast<size_t>(std::max(last, 0)), serie_.Secciones.Count());
  return zq::WidestCells(serie_.Secciones.begin(), static_cast<size_t>(std::max(first, 0)), end);
}

}  // namespace zq
