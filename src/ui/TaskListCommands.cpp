#include "ui/TaskListCommands.h"

#include "core/UserMessages.h"
#include "core/modMVAllData.h"
#include "shell/TaskListTable.h"
#include "ui/frmTaskEdit.h"
#include "ui/frmTaskPrompt.h"

namespace varnel {

bool TaskListAdd(TaskListTable& table, QWidget* parent) {
  DataGrid& tasks = table.dtbTaskList;
  for (int32_t row = 0; row < tasks.RowCount(); ++row) {
    if (!tasks.Cell(row, TaskListTable::kColTask).Text().empty()) continue;
    tasks.CurCell().LetRow(row);
    return ShowTaskEdit(table, kTaskPromptAdd, parent);
  }
  ShowMessage(ProgramTitle(), "The task list is full.", MessageButtons::Ok, MessageIcon::Information);
  return false;
}

bool TaskListEdit(TaskListTable& table, QWidget* parent) { return ShowTaskEdit(table, kTaskPromptEdit, parent); }

bool TaskListDelete(TaskListTable& table, QWidget* parent) {
  return ShowTaskEdit(table, kTaskPromptDelete, parent);
}

bool TaskListNew(TaskListTable& table, TaskListData& projectList, QWidget* parent) {
  DataGrid& tasks = table.dtbTaskList;
  const bool empty = tasks.RowCount() > 0 && tasks.Cell(tasks.CurCell().Row(), TaskListTable::kColTask).Text() ==
                                                 TaskListTable::kPromptText;
  const MessageAnswer answer =
      empty ? ShowMessage("Task list", "Do you want to set up your task list from a set of standard lists?",
                          MessageButtons::YesNo)
            : ShowMessage(" Task list",
                          "Do you want to overwrite the current task list with a standard task list from a set "
                          "of standard lists?",
                          MessageButtons::YesNo);
  if (answer != MessageAnswer::Yes) return false;
  return ShowTaskPrompt(table, projectList, parent);
}

}  // namespace varnel
