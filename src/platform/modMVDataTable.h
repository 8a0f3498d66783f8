// Routines the windows call on their data grids: fit the columns to the
// grid's width, fit the grid's height to its rows, keep the current cell
// off locked cells, give a grid the interface font and theme colours, and
// colour cells together with their lock flag.
#pragma once

#include <cstdint>
#include <string>

#include "platform/DataGrid.h"

namespace varnel {

// The interface font and the theme colours the table routines use. They
// belong to the interface theme of the application shell; the defaults are
// those of the start-up theme (index 1), and the shell hands in the
// current ones.
struct DataTableTheme {
  std::string interfaceFontName = "Arial";
  double interfaceFontSize = 9;
  ColorRef gridGrey = RGBColor(170, 170, 170);
  ColorRef headingBackColor = RGBColor(0xB4, 0xD1, 0xFE);
  ColorRef headingTextColor = kColorBlack;
  ColorRef tableBackColor = RGBColor(0xD9, 0xEA, 0xFF);
  ColorRef editableBackColor = kColorWhite;
  ColorRef editableTextColor = kColorBlack;
  ColorRef lockedBackColor = RGBColor(0xEC, 0xF4, 0xFF);
  ColorRef lockedTextColor = RGBColor(128, 128, 128);
};

// The theme the table routines use when none is handed in; the shell sets
// it whenever it loads a theme.
const DataTableTheme& CurrentDataTableTheme();
void SetCurrentDataTableTheme(const DataTableTheme& theme);

// Shares the grid's inner width among the first `columnCount` columns in
// proportion to their widths (all columns when -1, and then the count is
// written back). Hidden columns keep their width; the last column takes
// what rounding leaves over, even when hidden.
void SetDataTableSpacing(DataGrid& table, int16_t& columnCount);

// Sets the grid's outer height to fit its headings, rows, borders and a
// horizontal scroll bar; `uniformRows` when every row has the default height.
void ResizeDataTable(DataGrid& table, bool uniformRows);

// Called from a grid's current-cell-change notification with the position
// the current cell left: when the current cell is locked, walks the cells in
// reading order in the direction of the move (turning at the first and the
// last cell) and makes the first unlocked one current. In a table without
// an unlocked cell it stops after twice as many steps as the table has cells.
void MoveToNextEditableCell(DataGrid& table, int32_t previousRow, int32_t previousColumn);

// True only while MoveToNextEditableCell is setting the current cell.
bool MovingToEditableCell();

// The cell index numbering the cells three to a row: row * 3 + column.
void EncodeCellIndex(int32_t& index, int32_t row, int32_t column);
void DecodeCellIndex(int32_t& row, int32_t& column, int32_t index);
// The same for a row of `columns` cells.
void EncodeCellIndex(int32_t& index, int32_t row, int32_t column, int32_t columns);
void DecodeCellIndex(int32_t& row, int32_t& column, int32_t index, int32_t columns);

// The interface font on the grid and every cell (not bold), grid lines in
// the theme's grey, the table and heading colours of the theme.
void SetDataTableAppearance(DataGrid& table, const DataTableTheme& theme = CurrentDataTableTheme());

// ---- Cell looks with their lock flag -------------------------------------------
// A cell's colours and whether it is locked are set together, so that the
// colour tests of the windows' edit guards and the lock flag of the cell walk
// always agree.

void SetCellStyle(DataGrid& table, int32_t row, int32_t column, ColorRef foreColor, ColorRef backColor,
                  bool locked);

// Row styles of the three-column entry tables (label, value, unit):
// 0 the row applies and its value can be edited; 1 the row does not apply;
// 2 the value is derived and shown read-only; any other code changes
// nothing. Label and unit cells are always locked; their back colours are
// not touched.
enum EntryRowStyle : int32_t { kRowStyleEditable = 0, kRowStyleNotApplicable = 1, kRowStyleReadOnly = 2 };
void ApplyEntryRowStyle(DataGrid& table, int32_t row, int32_t styleCode,
                        const DataTableTheme& theme = CurrentDataTableTheme());

// The one-cell form: code 0 editable, codes 1 and 2 read-only.
void ApplyEntryCellStyle(DataGrid& table, int32_t row, int32_t column, int32_t styleCode,
                         const DataTableTheme& theme = CurrentDataTableTheme());

}  // namespace varnel
