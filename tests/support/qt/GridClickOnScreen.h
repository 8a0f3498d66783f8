// Clicks on a grid's view as the user clicks, and what the grid took each
// click for.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QPoint>
#include <QRect>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include <functional>

#include "platform/DataGrid.h"
#include "platform/DataGridEvents.h"
#include "platform/qt/GridView.h"

namespace varnel::test {

// The part of a cell the view shows (a cell scrolled partly out of sight is
// cut to the viewport).
inline QRect ShownPartOfCell(const QTableView& view, int row, int column) {
  return view.visualRect(view.model()->index(row, column)).intersected(view.viewport()->rect());
}

// What the grid took a click for, as its Click notification reports it.
inline GridClick RecordClick(DataGrid& grid, const std::function<void()>& click) {
  GridClick clicked;
  DataGridCallbacks record;
  record.onClick = [&](DataGrid&, const GridClick& taken, bool&) { clicked = taken; };
  grid.AddEvents(&record);
  click();
  grid.RemoveEvents(&record);
  return clicked;
}

// A left click at a point of the view's viewport or of one of its heading
// strips: the grid's take of it.
inline GridClick ClickOnGrid(DataGrid& grid, QWidget& where, const QPoint& point) {
  return RecordClick(grid, [&] { QTest::mouseClick(&where, Qt::LeftButton, {}, point); });
}

enum class ScrollEnd { Down, Right };

// The view scrolled to one end, as far as its scroll bar goes: the grid's
// top row and left column are then the ones the view shows first, and a
// click on the part the view shows of the cell there, in `column` (the
// first column shown when -1), lands on that cell. The view stays scrolled.
[[nodiscard]] inline testing::AssertionResult ScrolledToTheEndTakesAClickWhereItShows(GridView& view, ScrollEnd end,
                                                                                      int column = -1) {
  QScrollBar& bar = end == ScrollEnd::Down ? *view.verticalScrollBar() : *view.horizontalScrollBar();
  if (bar.maximum() <= 0) return testing::AssertionFailure() << "the view does not scroll that way";
  bar.setValue(bar.maximum());
  QApplication::processEvents();
  DataGrid& grid = view.Grid();
  const int row = view.rowAt(0);
  if (column < 0) column = view.columnAt(0);
  if ((grid.RowCount() > 0 && grid.TopRow() != row) || grid.LeftColumn() != view.columnAt(0))
    return testing::AssertionFailure() << "the grid's top row and left column are " << grid.TopRow() << ", "
                                       << grid.LeftColumn() << "; the view shows " << row << ", "
                                       << view.columnAt(0) << " first";
  if (grid.RowCount() == 0) return testing::AssertionSuccess();
  const QPoint middle = ShownPartOfCell(view, row, column).center();
  const GridClick clicked = ClickOnGrid(grid, *view.viewport(), middle);
  if (clicked.area != GridArea::Cell || clicked.row != row || clicked.column != column)
    return testing::AssertionFailure() << "the click at " << middle.x() << "," << middle.y() << " on row " << row
                                       << ", column " << column << " reached the grid at row " << clicked.row
                                       << ", column " << clicked.column;
  return testing::AssertionSuccess();
}

}  // namespace varnel::test
