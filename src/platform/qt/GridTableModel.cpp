#include "platform/qt/GridTableModel.h"

#include <QBrush>
#include <QFont>

#include <algorithm>

#include "core/ShownText.h"

namespace varnel {

QColor ToQColor(ColorRef color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

QFont ToQFont(const GridFont& font) {
  QFont result(QString::fromStdString(font.name));
  if (font.size > 0) result.setPointSizeF(font.size);
  result.setBold(font.bold);
  return result;
}

GridTableModel::GridTableModel(DataGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

void GridTableModel::SetImageList(QList<QIcon> images) {
  images_ = std::move(images);
  if (rowCount() > 0 && columnCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DecorationRole});
}

int GridTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_.RowCount();
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_.ColumnCount();
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= grid_.RowCount() || index.column() >= grid_.ColumnCount()) return {};
  const DataGridCell cell = grid_.Cell(index.row(), index.column());
  const bool editing = grid_.CurCell().Editing() && grid_.CurCell().Row() == index.row() &&
                       grid_.CurCell().Column() == index.column();
  switch (role) {
    case Qt::DisplayRole: {
      // A cell shows one line: a text of megabytes is never laid out whole.
      const std::string_view shown = ShownPart(cell.Text());
      return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
    }
    case Qt::EditRole:
      return QString::fromStdString(cell.Text());
    case Qt::BackgroundRole:
      return QBrush(ToQColor(editing ? cell.EditBackColor() : cell.BackColor()));
    case Qt::ForegroundRole:
      return QBrush(ToQColor(editing ? cell.EditForeColor() : cell.ForeColor()));
    case Qt::FontRole:
      return ToQFont(cell.Font());
    case Qt::DecorationRole: {
      const int32_t picture = cell.Picture();
      if (picture > 0 && picture <= images_.size()) return images_[picture - 1];
      return {};
    }
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
      return {};
  }
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (section < 0) return {};
  if (orientation == Qt::Horizontal) {
    if (section >= grid_.ColumnCount()) return {};
    switch (role) {
      case Qt::DisplayRole:
        return QString::fromStdString(grid_.Column(section).Heading()).replace("\r\n", "\n");
      case Qt::BackgroundRole:
        return QBrush(ToQColor(grid_.HeadingsBackColor()));
      case Qt::ForegroundRole:
        return QBrush(ToQColor(grid_.HeadingsForeColor()));
      case Qt::FontRole:
        return ToQFont(grid_.Font());
      default:
        return {};
    }
  }
  if (section >= grid_.RowCount()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return section + 1;
    case Qt::BackgroundRole:
      return QBrush(ToQColor(grid_.RowHeadingsBackColor()));
    case Qt::ForegroundRole:
      return QBrush(ToQColor(grid_.RowHeadingsForeColor()));
    case Qt::FontRole:
      return ToQFont(grid_.Font());
    default:
      return {};
  }
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (index.row() < grid_.RowCount() && index.column() < grid_.ColumnCount() &&
      grid_.CellEditable(index.row(), index.column()))
    flags |= Qt::ItemIsEditable;
  return flags;
}

void GridTableModel::CellsChanged(int firstRow, int firstColumn, int lastRow, int lastColumn) {
  lastRow = std::min(lastRow, rowCount() - 1);
  lastColumn = std::min(lastColumn, columnCount() - 1);
  if (firstRow < 0 || firstColumn < 0 || lastRow < firstRow || lastColumn < firstColumn) return;
  emit dataChanged(index(firstRow, firstColumn), index(lastRow, lastColumn));
}

void GridTableModel::Reset() {
  beginResetModel();
  endResetModel();
}

}  // namespace varnel
