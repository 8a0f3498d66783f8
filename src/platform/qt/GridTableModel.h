// The item model through which a GridView shows a DataGrid: texts, colours,
// fonts, pictures and headings, read from the grid as the view paints.
#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>

#include "platform/DataGrid.h"

namespace varnel {

QColor ToQColor(ColorRef color);
QFont ToQFont(const GridFont& font);

class GridTableModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit GridTableModel(DataGrid& grid, QObject* parent = nullptr);

  // Pictures of the cells: picture n of a cell is entry n - 1.
  void SetImageList(QList<QIcon> images);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Called by the view when the grid reports a change.
  void CellsChanged(int firstRow, int firstColumn, int lastRow, int lastColumn);
  void Reset();

 private:
  DataGrid& grid_;
  QList<QIcon> images_;
};

}  // namespace varnel
