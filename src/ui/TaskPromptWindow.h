// The "Task list selection" window's logic: the task lists it offers
// ("None", the four standard lists and the last imported task list file) in
// one table, the tasks of the chosen list in another, and a strip of the
// buttons Import, Export, OK, Cancel and Help. OK replaces the project's
// task list as a whole and rewrites the mode window's task table; Import and
// Export read and write ".task" files. frmTaskPrompt shows it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "model/TaskList.h"
#include "platform/DataGrid.h"
#include "platform/modMVControlsStatusBar.h"

namespace varnel {

class TaskListTable;

class TaskPromptWindow final : private DataGridEvents {
 public:
  static constexpr int32_t kListsWidth = 2600;
  static constexpr int32_t kDetailsWidth = 5200;
  static constexpr int32_t kTablesHeight = 3600;
  static constexpr int32_t kPadHeight = 75;

  // The window's load. `table` is the active mode window's task table,
  // `projectList` the project's task list OK replaces.
  TaskPromptWindow(TaskListTable& table, TaskListData& projectList);
  ~TaskPromptWindow() override;
  TaskPromptWindow(const TaskPromptWindow&) = delete;
  TaskPromptWindow& operator=(const TaskPromptWindow&) = delete;

  DataGrid dtbTaskLists{"dtbTaskLists", 5, 1};
  DataGrid dtbListDetails{"dtbListDetails", 0, 2};
  StatusBarStrip staMenuBar;

  // Activation: the first cell of the details table becomes current.
  void Activate();
  // The choice of row `index` of the task-lists table.
  void SelectList(int32_t index);
  void PanelClick(int32_t number);
  int32_t PanelNumber(const std::string& key) const;

  const std::string& TaskListName(int32_t index) const { return taskListNames_[static_cast<size_t>(index)]; }
  int32_t SelectedListIndex() const { return selectedListIndex_; }
  void LetSelectedListIndex(int32_t index) { selectedListIndex_ = index; }
  const TaskListData& ImportedTaskList() const { return importedTaskList_; }
  // True once OK replaced the project's task list.
  bool ListReplaced() const { return listReplaced_; }
  bool Unloaded() const { return unloaded_; }
  void SetUnloadRequested(std::function<void()> requested) { unloadRequested_ = std::move(requested); }
  int32_t InnerWidth() const { return kListsWidth + kDetailsWidth + 3 * 120; }
  int32_t ClientHeight() const { return kTablesHeight + 2 * 120 + 2 * kPadHeight + staMenuBar.Height; }

 private:
  void FillTaskListsTable();
  void FillTaskTemplateDetails(TaskListData& list, int32_t number);
  void SortTaskListDetails(TaskListData& list);
  void ClearTaskListDetails(TaskListData& list);
  void ShowDetails(const TaskListData& list);
  void ImportTaskListFile();
  void ExportTaskListFile();
  void Ok();
  void Unload();
  void CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t previousColumn) override;

  TaskListTable& table_;
  TaskListData& projectList_;
  std::array<std::string, 6> taskListNames_{};
  int32_t selectedListIndex_ = 0;
  TaskListData shownTaskList_;
  TaskListData importedTaskList_;
  bool listReplaced_ = false;
  bool unloaded_ = false;
  std::function<void()> unloadRequested_;
};

}  // namespace varnel
