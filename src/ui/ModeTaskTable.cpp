#include "ui/ModeTaskTable.h"

#include <cmath>
#include <string>

#include "core/modMVBasicDataFunctions.h"
#include "model/TaskList.h"
#include "platform/DataGrid.h"
#include "shell/TaskListTable.h"
#include "shell/TaskPriorityFunction.h"
#include "shell/modMVInterfaceTheme.h"

namespace varnel {
namespace {

constexpr int32_t kPriorityStep = 10;

}  // namespace

void ModeTaskTableEvents::GotFocus(DataGrid&) {
  if (window_.gotFocus) window_.gotFocus();
}

void ModeTaskTableEvents::MouseUp(DataGrid& grid, int16_t button, int16_t, float x, float y) {
  const GridHit hit = grid.HitTest(x, y);
  if (hit.area == GridArea::Cell) {
    grid.CurCell().LetRow(hit.row);
    grid.CurCell().LetColumn(hit.column);
  }
  if (button == kMouseRight && window_.showTaskMenu) window_.showTaskMenu(x, y);
}

void ModeTaskTableEvents::Click(DataGrid& grid, const GridClick& click, bool&) {
  if (click.button != kMouseLeft) return;  // a right click only opens the menu (on release)
  if (click.area == GridArea::ColumnHeading) {
    if (click.column != TaskListTable::kColType && click.column != TaskListTable::kColTask) return;
    SetTaskSortMode(static_cast<int16_t>(click.column));
    RecalcTaskListPriority(table_, static_cast<int16_t>(click.column));
    if (grid.RowCount() > 0) grid.CurCell().LetRow(0);
    return;
  }
  if (click.column == TaskListTable::kColStatus) ToggleTaskStatus(click.row);
}

void ModeTaskTableEvents::ToggleTaskStatus(int32_t row) {
  DataGrid& grid = table_.dtbTaskList;
  if (row < 0 || row >= grid.RowCount() || grid.Cell(row, TaskListTable::kColType).Text().empty()) return;
  grid.LetSortEnabled(false);
  const bool done = grid.Cell(row, TaskListTable::kColStatus).Picture() == TaskListTable::kImageDone;
  const ColorRef text = done ? kColorBlack : InterfaceTheme().readOnlyTextColor;
  grid.Cell(row, TaskListTable::kColStatus).LetPicture(done ? TaskListTable::kImageToDo : TaskListTable::kImageDone);
  grid.Cell(row, TaskListTable::kColType).LetForeColor(text);
  grid.Cell(row, TaskListTable::kColTask).LetForeColor(text);
  const auto priority = static_cast<int32_t>(std::lround(GetDoubleFromString(
      grid.Cell(row, TaskListTable::kColPriority).Text())));
  grid.Cell(row, TaskListTable::kColPriority)
      .LetText(std::to_string(priority + (done ? kPriorityStep : -kPriorityStep)));
  grid.LetSortEnabled(true);
  if (window_.markProjectChanged) window_.markProjectChanged();
}

// The row under the pointer from the heading and row heights; below the
// last row there is no task and no tip.
void ModeTaskTableEvents::MouseMove(DataGrid& grid, int16_t, int16_t, float, float y) {
  const auto headings = grid.HeadingsVisible() ? grid.HeadingsHeight() : 0;
  const int32_t rowHeight = grid.RowCount() > 2 ? grid.Row(2).Height() : grid.DefaultRowHeight();
  const auto pointer = static_cast<int32_t>(std::lround(y));
  if (pointer < headings || rowHeight <= 0) {
    grid.LetToolTipText("");
    return;
  }
  const int32_t row = (pointer - headings) / rowHeight + grid.TopRow();
  if (row >= grid.RowCount()) {
    grid.LetToolTipText("");
    return;
  }
  grid.LetToolTipText("Note: " + grid.Cell(row, TaskListTable::kColNotes).Text());
}

void ModeTaskTableEvents::CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t) {
  const int32_t row = window_.notesOfNewRow ? grid.CurCell().Row() : previousRow;
  if (row < 0 || row >= grid.RowCount()) return;
  grid.LetToolTipText(grid.Cell(row, TaskListTable::kColNotes).Text());
}

}  // namespace varnel
