// The task table of a mode window: the project's task list shown one task
// per row (status picture, type, task, notes and the hidden sort key), with
// the routines that fill it from a task list and read it back. Qt-free on
// the data grid; the mode windows show it with a GridView and the image list
// of TaskListImages().
#pragma once

#include <cstdint>

#include "model/TaskList.h"
#include "platform/DataGrid.h"

namespace varnel {

class TaskListTable {
 public:
  // Columns of the table.
  enum Column : int32_t { kColStatus = 0, kColType = 1, kColTask = 2, kColNotes = 3, kColPriority = 4 };
  // Pictures of the status column (indexes of the image list; 0 none).
  enum Image : int32_t { kImageDone = 1, kImageToDo = 2, kImageBlank = 3 };
  static constexpr int32_t kRowCount = kMaxTaskCount;
  static constexpr const char* kPromptText = "Right-click to add a task...";

  TaskListTable();

  DataGrid dtbTaskList;

  // Sets the table up (29 rows, notes and sort key hidden, no typing) and
  // fills it from `list`.
  void InitializeTaskListTable(TaskListData& list);
  // Fills the table from `list`: the prompt row for an empty list, else one
  // row per task with a type and a text, done tasks in the read-only text
  // colour. Each shown task's Priority is computed and stored in the list.
  void RefreshTaskListTable(TaskListData& list);
  // Reads the rows with a type and a task text back into `list`, in row order.
  void UpdateTaskListFromTable(TaskListData& list);
  // Every row blank.
  void ClearTaskListTable();
  // Row 0 shows the prompt "Right-click to add a task..." with sort key 99.
  void ShowTaskListEmptyRow();
};

}  // namespace varnel
