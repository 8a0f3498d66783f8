// How a mode window answers its task table: help context, a right click's
// task menu, marking a task done or to do by its status picture, the sort
// mode by the Type and Task headings, and the task notes as tool tips. The
// priorities of a new sort mode are computed by the routine the program
// installs (shell/TaskPriorityFunction.h), so the table needs no window of it.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/DataGridEvents.h"

namespace varnel {

class ProjectLifeCycle;
class TaskListTable;

class TaskListEvents final : public DataGridEvents {
 public:
  static constexpr int32_t kHelpContext = 1336;

  TaskListEvents(TaskListTable& table, ProjectLifeCycle& life) : table_(table), life_(life) {}

  // The window's help context; the main window's task pop-up menu.
  std::function<void(int32_t)> setHelpContext;
  std::function<void(float x, float y)> showTaskMenu;

  void GotFocus(DataGrid& grid) override;
  void MouseUp(DataGrid& grid, int16_t button, int16_t shift, float x, float y) override;
  void Click(DataGrid& grid, const GridClick& click, bool& cancel) override;
  void MouseMove(DataGrid& grid, int16_t button, int16_t shift, float x, float y) override;
  void CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t previousColumn) override;

 private:
  TaskListTable& table_;
  ProjectLifeCycle& life_;
};

}  // namespace varnel
