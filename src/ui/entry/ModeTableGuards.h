// Handlers the editable tables of the mode windows share: the click
// guard that keeps group headings, captions and locked cells from being
// clicked into, and the paste filter that lets one value into one value cell.
#pragma once

#include <functional>
#include <string>

#include "platform/DataGrid.h"
#include "platform/DataGridEvents.h"
#include "platform/modMVDataTable.h"

namespace varnel {

// True when the cell shows the heading, caption or locked back colour: the
// click is to be cancelled.
bool ClickRefused(DataGrid& table, int32_t row, int32_t column,
                  const DataTableTheme& theme = CurrentDataTableTheme());

// Sets `events` to cancel a click or double-click that ClickRefused names:
// the current cell stays where it was. The keyboard's walk over locked
// cells is the table's own.
void RefuseLockedClicks(DataGridCallbacks& events);

// Declares the number cells of `grid` (DataGrid::NumberCell) for as long as
// it lives: the cells for which `numberCell(row, column)` holds. For a table
// whose other handlers its window wires.
class DeclaredNumberCells {
 public:
  DeclaredNumberCells(DataGrid& grid, std::function<bool(int32_t row, int32_t column)> numberCell);
  ~DeclaredNumberCells();
  DeclaredNumberCells(const DeclaredNumberCells&) = delete;
  DeclaredNumberCells& operator=(const DeclaredNumberCells&) = delete;

 private:
  DataGrid& grid_;
  DataGridCallbacks events_;
};

// The paste of a parameter table: the clipboard is cut to its first field
// (and keeps that), a list cell refuses the paste, a value cell takes the
// field (read as a pasted number in a number cell, refused when it is none)
// into its editor and stores it through the table's end of edit;
// then the table rewrites its rows. A clipboard without text pastes nothing
// and is left as it was.
class OneFieldPasteFilter {
 public:
  explicit OneFieldPasteFilter(std::function<void()> refreshRows) : refreshRows_(std::move(refreshRows)) {}
  void Paste(DataGrid& table, bool& cancel);
  void AfterPaste(DataGrid& table);

 private:
  std::function<void()> refreshRows_;
  bool pasting_ = false;
};

}  // namespace varnel
