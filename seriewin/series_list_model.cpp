#include "seriewin/series_list_model.h"

#include "gui/qt_text.h"
#include "seriewin/cell_format.h"

namespace zq {

SeriesListModel::SeriesListModel(const TSerie& serie, QObject* parent)
    : QAbstractTableModel(parent), serie_(serie), rows_(static_cast<int>(serie.Secciones.Count())) {}

int SeriesListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int SeriesListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kListColumns;
}

QVariant SeriesListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole) {
    const std::string text = FormatCell(serie_.Secciones.At(static_cast<size_t>(index.row())), index.column());
    // The label is Windows-1252; the numbers are plain ASCII.
    return index.column() == 0 ? FromCp1252(text) : QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  }
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(Qt::Alignment((index.column() == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter));
  return {};
}

QVariant SeriesListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::DisplayRole) return StringText(ColumnHeaderId(section));
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(Qt::Alignment((section == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter));
  return {};
}

Qt::ItemFlags SeriesListModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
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

}  // namespace zq
