#include "ui/TaskListEvents.h"

#include <string>

#include "model/ProjectLifeCycle.h"
#include "model/TaskList.h"
#include "platform/DataGrid.h"
#include "shell/TaskListTable.h"
#include "shell/TaskPriorityFunction.h"
#include "shell/modMVInterfaceTheme.h"

namespace varnel {

void TaskListEvents::GotFocus(DataGrid&) {
  if (setHelpContext) setHelpContext(kHelpContext);
}

void TaskListEvents::MouseUp(DataGrid& grid, int16_t button, int16_t, float x, float y) {
  const GridHit hit = grid.HitTest(x, y);
  if (hit.area == GridArea::Cell && hit.row >= 0) grid.CurCell().LetRow(hit.row);
  if (button == kMouseRight && showTaskMenu) showTaskMenu(x, y);
}

void TaskListEvents::Click(DataGrid& grid, const GridClick& click, bool&) {
  using T = TaskListTable;
  if (click.area == GridArea::ColumnHeading) {
    if (click.column != T::kColType && click.column != T::kColTask) return;
    SetTaskSortMode(static_cast<int16_t>(click.column));
    RecalcTaskListPriority(table_, static_cast<int16_t>(click.column));
    if (grid.RowCount() > 0) grid.CurCell().LetRow(0);
    return;
  }
  if (click.column != T::kColStatus || click.row < 0 || click.row >= grid.RowCount()) return;
  if (grid.Cell(click.row, T::kColType).Text().empty()) return;
  const bool done = grid.Cell(click.row, T::kColStatus).Picture() == T::kImageDone;
  const ColorRef text = done ? kColorBlack : InterfaceTheme().readOnlyTextColor;
  grid.LetSortEnabled(false);
  grid.Cell(click.row, T::kColStatus).LetPicture(done ? T::kImageToDo : T::kImageDone);
  grid.Cell(click.row, T::kColType).LetForeColor(text);
  grid.Cell(click.row, T::kColTask).LetForeColor(text);
  DataGridCell priority = grid.Cell(click.row, T::kColPriority);
  int32_t value = 0;
  try {
    value = std::stoi(priority.Text());
  } catch (const std::exception&) {
    value = 0;
  }
  priority.LetText(std::to_string(done ? value + 10 : value - 10));
  grid.LetSortEnabled(true);
  life_.SetProjectChanged(true);
}

void TaskListEvents::MouseMove(DataGrid& grid, int16_t, int16_t, float, float y) {
  const int32_t heading = grid.HeadingsVisible() ? grid.HeadingsHeight() : 0;
  if (y < heading) {
    grid.LetToolTipText("");
    return;
  }
  const int32_t rowHeight = grid.RowCount() > 2 ? grid.Row(2).Height() : grid.DefaultRowHeight();
  const int32_t row = rowHeight > 0 ? static_cast<int32_t>((y - heading) / rowHeight) + grid.TopRow() : -1;
  // Below the last row there is no task and no note.
  if (row < 0 || row >= grid.RowCount()) {
    grid.LetToolTipText("");
    return;
  }
  grid.LetToolTipText("Note: " + grid.Cell(row, TaskListTable::kColNotes).Text());
}

void TaskListEvents::CurrentCellChange(DataGrid& grid, int32_t, int32_t) {
  const int32_t row = grid.CurCell().Row();
  if (row >= 0 && row < grid.RowCount()) grid.LetToolTipText(grid.Cell(row, TaskListTable::kColNotes).Text());
}

}  // namespace varnel
