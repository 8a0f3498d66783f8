// Clicks on a grid's view as the user clicks, and what the grid took each
// click for.
#pragma once

#include <QAbstractItemModel>
#include <QPoint>
#include <QRect>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include "platform/DataGrid.h"
#include "platform/DataGridEvents.h"

namespace varnel::test {

// The part of a cell the view shows (a cell scrolled partly out of sight is
// cut to the viewport).
inline QRect ShownPartOfCell(const QTableView& view, int row, int column) {
  return view.visualRect(view.model()->index(row, column)).intersected(view.viewport()->rect());
}

// A left click at a point of the view's viewport or of one of its heading
// strips: the grid's take of it, as its Click notification reports it.
inline GridClick ClickOnGrid(DataGrid& grid, QWidget& where, const QPoint& point) {
  GridClick clicked;
  DataGridCallbacks record;
  record.onClick = [&](DataGrid&, const GridClick& click, bool&) { clicked = click; };
  grid.AddEvents(&record);
  QTest::mouseClick(&where, Qt::LeftButton, {}, point);
  grid.RemoveEvents(&record);
  return clicked;
}

}  // namespace varnel::test
