// What a mode window's task table does when the user works with it: a
// click on a status picture marks the task done or to do, a click on the
// Type or Task heading orders the rows by a new rule, a right click opens
// the main window's task menu, and the pointer or a move shows a task's
// notes. A new sort order's priorities come from the routine the program
// installs (shell/TaskPriorityFunction.h). Both mode windows connect one of
// these to their task table.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/DataGridEvents.h"

namespace varnel {

class TaskListTable;

// What the task table asks of the window holding it.
struct TaskTableWindow {
  // A task's status changed in the table: the project has changed.
  std::function<void()> markProjectChanged;
  // The main window's task pop-up menu at the pointer (twips from the
  // table's top-left corner).
  std::function<void(float x, float y)> showTaskMenu;
  // The table got the focus: the window's help context follows it.
  std::function<void()> gotFocus;
  // After a move of the current cell the tip shows the notes of the row
  // the cell left (resistance window) or of the new current row
  // (propulsion window).
  bool notesOfNewRow = false;
};

inline constexpr int32_t kTaskListHelpContext = 1336;

class ModeTaskTableEvents final : public DataGridEvents {
 public:
  explicit ModeTaskTableEvents(TaskListTable& table) : table_(table) {}
  void SetWindow(TaskTableWindow window) { window_ = std::move(window); }

  void GotFocus(DataGrid& grid) override;
  void MouseUp(DataGrid& grid, int16_t button, int16_t shift, float x, float y) override;
  void Click(DataGrid& grid, const GridClick& click, bool& cancel) override;
  void MouseMove(DataGrid& grid, int16_t button, int16_t shift, float x, float y) override;
  void CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t previousColumn) override;

  // Marks the task of `row` done or to do (a click on its status picture);
  // a row without a type is left alone.
  void ToggleTaskStatus(int32_t row);

 private:
  TaskListTable& table_;
  TaskTableWindow window_;
};

}  // namespace varnel
