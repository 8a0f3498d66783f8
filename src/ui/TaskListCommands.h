// The task table's pop-up commands (New, Add, Edit, Delete) on the active
// mode window's task table. Each answers whether the table or the project's
// task list changed, so the caller can mark the project changed.
#pragma once

class QWidget;

namespace varnel {

class TaskListTable;
struct TaskListData;

// Makes the first row without a task text current and opens the task edit
// window to add a task there. A full table shows "The task list is full."
// and opens no window.
bool TaskListAdd(TaskListTable& table, QWidget* parent = nullptr);
// The task edit window on the current row, in edit or delete mode.
bool TaskListEdit(TaskListTable& table, QWidget* parent = nullptr);
bool TaskListDelete(TaskListTable& table, QWidget* parent = nullptr);
// Asks whether to start from (empty list) or overwrite with (else) a
// standard list; on Yes the task list selection window.
bool TaskListNew(TaskListTable& table, TaskListData& projectList, QWidget* parent = nullptr);

}  // namespace varnel
