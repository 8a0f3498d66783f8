#include "platform/modMVDataTable.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/ErrorTrap.h"
#include "core/VbError.h"
#include "platform/WindowGeometry.h"

namespace varnel {

namespace {

bool gMovingToEditableCell = false;
DataTableTheme gTheme;

class MovingFlag {
 public:
  MovingFlag() : saved_(gMovingToEditableCell) { gMovingToEditableCell = true; }
  ~MovingFlag() { gMovingToEditableCell = saved_; }
  MovingFlag(const MovingFlag&) = delete;
  MovingFlag& operator=(const MovingFlag&) = delete;

 private:
  bool saved_;
};

}  // namespace

bool MovingToEditableCell() { return gMovingToEditableCell; }

const DataTableTheme& CurrentDataTableTheme() { return gTheme; }

void SetCurrentDataTableTheme(const DataTableTheme& theme) { gTheme = theme; }

void EncodeCellIndex(int32_t& index, int32_t row, int32_t column, int32_t columns) {
  const int64_t value = static_cast<int64_t>(row) * columns + column;
  if (value < INT32_MIN || value > INT32_MAX) RaiseError(kErrOverflow);
  index = static_cast<int32_t>(value);
}

void DecodeCellIndex(int32_t& row, int32_t& column, int32_t index, int32_t columns) {
  if (columns <= 0) RaiseError(kErrDivisionByZero);
  const int32_t r = static_cast<int32_t>(std::floor(static_cast<double>(index) / columns));
  row = r;
  column = index - columns * r;
}

void EncodeCellIndex(int32_t& index, int32_t row, int32_t column) { EncodeCellIndex(index, row, column, 3); }

void DecodeCellIndex(int32_t& row, int32_t& column, int32_t index) { DecodeCellIndex(row, column, index, 3); }

void SetDataTableSpacing(DataGrid& table, int16_t& columnCount) {
  RunStep("setting performance summary table spacing", [&] {
    if (columnCount == -1) columnCount = CheckedInt16(static_cast<int64_t>(table.ColumnCount()));
    const int32_t count = columnCount;

    std::vector<double> share(static_cast<size_t>(std::max(count, 0)));
    double total = 0;
    for (int32_t i = 0; i < count; ++i) {
      const DataGridColumn column = table.Column(i);
      share[static_cast<size_t>(i)] = column.Hidden() ? 0.0 : column.Width();
      total += share[static_cast<size_t>(i)];
    }
    for (double& s : share) s = CheckedDivide(s, total);

    const GridScreenMetrics& m = CurrentGridScreenMetrics();
    // The columns fill the inside of the grid, between its borders (or one
    // border's width, for a grid without lines): wider, the last column
    // would reach under the right border, and making it visible would
    // scroll the grid sideways, for good where it has no scroll bar.
    const int32_t border = PixelsToTwips(m.borderWidth, m.twipsPerPixelX);
    const int32_t borders = std::max(2 * GridBorderLines(table.BorderStyle()), 1) * border;
    const int32_t scroll = table.VerticalScrollBar() == kScrollBarsAlways
                               ? PixelsToTwips(m.verticalScrollWidth, m.twipsPerPixelX)
                               : 0;
    const int32_t available = CheckedInt32(static_cast<double>(table.Width()) - borders - scroll);

    int32_t running = 0;
    for (int32_t i = 0; i <= count - 2; ++i) {
      const DataGridColumn column = table.Column(i);
      if (column.Hidden()) continue;
      column.LetWidth(CheckedInt32(available * share[static_cast<size_t>(i)]));
      running = CheckedInt32(static_cast<double>(running) + column.Width());
    }
    table.Column(count - 1).LetWidth(CheckedInt16(static_cast<int64_t>(available) - running));
    table.Refresh();
  });
}

void ResizeDataTable(DataGrid& table, bool uniformRows) {
  RunStep(table.Name() + " expanding height", [&] {
    const GridScreenMetrics& m = CurrentGridScreenMetrics();
    int32_t borders = GridBorderLines(table.BorderStyle());
    const int32_t horizontalScroll = table.HorizontalScrollBar() == kScrollBarsAlways
                                         ? PixelsToTwips(m.horizontalScrollHeight, m.twipsPerPixelY)
                                         : 0;
    int32_t headings = 0;
    if (table.HeadingsVisible()) {
      headings = table.HeadingsHeight();
      ++borders;
    }
    const int32_t border = PixelsToTwips(m.borderHeight, m.twipsPerPixelY);
    int64_t rows = 0;
    if (uniformRows) {
      rows = static_cast<int64_t>(table.DefaultRowHeight()) * table.RowCount();
    } else {
      for (int32_t r = 0; r < table.RowCount(); ++r) rows += table.Row(r).Height();
    }
    const int64_t height = headings + rows + static_cast<int64_t>(borders) * 2 * border + horizontalScroll;
    if (height > INT32_MAX) RaiseError(kErrOverflow);
    table.LetHeight(static_cast<int32_t>(height));
    table.Refresh();
  });
}

void MoveToNextEditableCell(DataGrid& table, int32_t previousRow, int32_t previousColumn) {
  RunStep(table.Name() + " navigating position change", [&] {
    const int32_t rows = table.RowCount();
    const int32_t columns = table.ColumnCount();
    if (rows == 0 || columns == 0) return;
    DataGridCurrentCell current = table.CurCell();
    int32_t row = current.Row();
    int32_t column = current.Column();
    if (!table.Cell(row, column).Locked()) return;

    int32_t previous = 0, index = 0, last = 0;
    EncodeCellIndex(previous, previousRow, previousColumn, columns);
    EncodeCellIndex(index, row, column, columns);
    EncodeCellIndex(last, rows - 1, columns - 1, columns);
    int32_t step = index > previous ? 1 : -1;
    // Enough steps to reach the last cell and walk back over the whole table,
    // so a move onto a long locked tail comes back to the nearest editable
    // cell behind it; only a table without one ends on a locked cell.
    const int16_t limit = CheckedInt16(2 * static_cast<int64_t>(rows) * columns);
    int32_t tries = 0;
    // A table of one cell has nowhere to go.
    while (last > 0 && table.Cell(row, column).Locked() && !gMovingToEditableCell && tries <= limit) {
      if (index == 0)
        step = 1;
      else if (index == last)
        step = -1;
      index += step;
      DecodeCellIndex(row, column, index, columns);
      ++tries;
    }

    // Setting the position raises the current-cell notification again; the
    // flag keeps that nested call from walking. It is put back as it was, so
    // a nested call cannot clear it under the outer one.
    MovingFlag moving;
    current.LetColumn(column);
    current.LetRow(row);
  });
}

void SetDataTableAppearance(DataGrid& table, const DataTableTheme& theme) {
  GridFont font;
  font.name = theme.interfaceFontName;
  font.size = theme.interfaceFontSize;
  table.LetFont(font);

  table.LetGridLineColor(theme.gridGrey);
  table.LetBackColor(theme.tableBackColor);
  table.LetOutsideBackColor(theme.tableBackColor);

  table.LetHeadingsBackColor(theme.headingBackColor);
  table.LetHeadingsForeColor(theme.headingTextColor);
  table.LetRowHeadingsBackColor(theme.headingBackColor);
  table.LetRowHeadingsForeColor(theme.headingTextColor);

  for (int32_t r = 0; r < table.RowCount(); ++r)
    for (int32_t c = 0; c < table.ColumnCount(); ++c) table.Cell(r, c).LetFont(font);
}

void SetCellStyle(DataGrid& table, int32_t row, int32_t column, ColorRef foreColor, ColorRef backColor,
                  bool locked) {
  const DataGridCell cell = table.Cell(row, column);
  cell.LetForeColor(foreColor);
  cell.LetBackColor(backColor);
  cell.LetLocked(locked);
}

void ApplyEntryRowStyle(DataGrid& table, int32_t row, int32_t styleCode, const DataTableTheme& theme) {
  const ColorRef normal = theme.editableTextColor;
  const ColorRef grey = theme.lockedTextColor;
  ColorRef label = normal, value = normal, unit = normal, valueBack = theme.editableBackColor;
  switch (styleCode) {
    case kRowStyleEditable:
      break;
    case kRowStyleNotApplicable:
      label = value = unit = grey;
      valueBack = theme.lockedBackColor;
      break;
    case kRowStyleReadOnly:
      value = grey;
      valueBack = theme.lockedBackColor;
      break;
    default:
      return;
  }
  table.Cell(row, 0).LetForeColor(label);
  table.Cell(row, 0).LetLocked(true);
  SetCellStyle(table, row, 1, value, valueBack, styleCode != kRowStyleEditable);
  table.Cell(row, 2).LetForeColor(unit);
  table.Cell(row, 2).LetLocked(true);
}

void ApplyEntryCellStyle(DataGrid& table, int32_t row, int32_t column, int32_t styleCode,
                         const DataTableTheme& theme) {
  if (styleCode == kRowStyleEditable)
    SetCellStyle(table, row, column, theme.editableTextColor, theme.editableBackColor, false);
  else if (styleCode == kRowStyleNotApplicable || styleCode == kRowStyleReadOnly)
    SetCellStyle(table, row, column, theme.lockedTextColor, theme.lockedBackColor, true);
}

}  // namespace varnel
