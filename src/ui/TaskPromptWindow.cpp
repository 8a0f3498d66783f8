#include "ui/TaskPromptWindow.h"

#include <algorithm>

#include "core/UserMessages.h"
#include "core/modMVAllData.h"
#include "model/ClearAllErrorStacksHook.h"
#include "model/TaskListFile.h"
#include "platform/ProgramHelp.h"
#include "platform/modMVSystemUtilities.h"
#include "platform/qt/FileDialogService.h"
#include "shell/TaskListTable.h"
#include "shell/modMVInterfaceTheme.h"
#include "ui/DialogTables.h"

namespace varnel {
namespace {

// Sorting of a task table is off while its rows are written.
class SortingOff {
 public:
  explicit SortingOff(DataGrid& table) : table_(table) { table_.LetSortEnabled(false); }
  ~SortingOff() { table_.LetSortEnabled(true); }
  SortingOff(const SortingOff&) = delete;
  SortingOff& operator=(const SortingOff&) = delete;

 private:
  DataGrid& table_;
};

}  // namespace

TaskPromptWindow::TaskPromptWindow(TaskListTable& table, TaskListData& projectList)
    : table_(table), projectList_(projectList) {
  ClearAllErrorStacks();
  taskListNames_[0] = "None";
  for (int32_t n = 1; n <= 4; ++n) taskListNames_[static_cast<size_t>(n)] = StandardTaskListName(n);
  staMenuBar.panels = {{"Spacer1", "", false, kBevelNone, 210},   {"Import", "Import", true, kBevelRaised, 1100},
                       {"Spacer1a", "", false, kBevelNone, 120},  {"Export", "Export", true, kBevelRaised, 1100},
                       {"OK", "OK", true, kBevelRaised, 1100},    {"Spacer2a", "", false, kBevelNone, 120},
                       {"Cancel", "Cancel", true, kBevelRaised, 1100}, {"Spacer2b", "", false, kBevelNone, 120},
                       {"Help", "Help", true, kBevelRaised, 1100}};
  const InterfaceThemeState& theme = InterfaceTheme();
  staMenuBar.FontName = theme.interfaceFontName;
  staMenuBar.FontSize = theme.interfaceFontSize;

  dtbTaskLists.LetHelpContextID(1336);
  dtbTaskLists.Column(0).LetHeading("Task lists");
  dtbTaskLists.Column(0).LetWidth(kListsWidth - 60);
  dtbTaskLists.LetWidth(kListsWidth);
  dtbTaskLists.LetHeight(kTablesHeight);
  dtbTaskLists.LetNewCellsLocked(true);
  dtbListDetails.Column(0).LetHeading("Task description");
  dtbListDetails.Column(1).LetHeading("Task description");
  dtbListDetails.Column(0).LetWidth(1100);
  dtbListDetails.Column(1).LetWidth(kDetailsWidth - 1100 - 300);
  dtbListDetails.LetWidth(kDetailsWidth);
  dtbListDetails.LetHeight(kTablesHeight);
  dtbListDetails.LetNewCellsLocked(true);
  for (DataGrid* grid : {&dtbTaskLists, &dtbListDetails}) {
    SetDialogTableAppearance(*grid, theme.readOnlyBackColor);
    grid->LetHeadingsBackColor(theme.windowBackColor);
  }
  FillTaskListsTable();
  ClearTaskListDetails(shownTaskList_);
  dtbTaskLists.AddEvents(this);
  dtbTaskLists.CurCell().LetRow(0);
}

TaskPromptWindow::~TaskPromptWindow() { dtbTaskLists.RemoveEvents(this); }

void TaskPromptWindow::FillTaskListsTable() {
  dtbTaskLists.LetRowCount(taskListNames_[5].empty() ? 5 : 6);
  for (int32_t row = 0; row < dtbTaskLists.RowCount(); ++row) {
    dtbTaskLists.Cell(row, 0).LetText(taskListNames_[static_cast<size_t>(row)]);
    dtbTaskLists.Cell(row, 0).LetForeColor(InterfaceTheme().editTextColor);
  }
}

void TaskPromptWindow::Activate() {
  if (dtbListDetails.RowCount() > 0) {
    dtbListDetails.CurCell().LetRow(0);
    dtbListDetails.CurCell().LetColumn(0);
  }
}

void TaskPromptWindow::CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t) {
  if (grid.CurCell().Row() != previousRow) SelectList(grid.CurCell().Row());
}

void TaskPromptWindow::SelectList(int32_t index) {
  selectedListIndex_ = index;
  if (index == 0) {
    ClearTaskListDetails(shownTaskList_);
  } else if (index >= 1 && index <= 4) {
    FillTaskTemplateDetails(shownTaskList_, index);
  } else if (index == 5) {
    shownTaskList_ = importedTaskList_;
    SortTaskListDetails(importedTaskList_);
  }
}

void TaskPromptWindow::FillTaskTemplateDetails(TaskListData& list, int32_t number) {
  FillStandardTaskList(list, number);
  SortTaskListDetails(list);
}

void TaskPromptWindow::SortTaskListDetails(TaskListData& list) {
  {
    SortingOff off(table_.dtbTaskList);
    SetTaskSortMode(2);
    // A task of an unknown status keeps the key of the task before it.
    int32_t priority = 0;
    for (int16_t i = 0; i < list.Count; ++i) {
      TaskListItem& item = list.Items[static_cast<size_t>(i)];
      GetTaskSortIndex(priority, item.Status, item.Type);
      item.Priority = priority;
    }
  }
  ShowDetails(list);
}

void TaskPromptWindow::ClearTaskListDetails(TaskListData& list) {
  list.Count = 1;
  list.Items[0].Task.clear();
  dtbListDetails.LetRowCount(0);
}

void TaskPromptWindow::ShowDetails(const TaskListData& list) {
  dtbListDetails.LetRowCount(std::max<int32_t>(list.Count, 0));
  for (int16_t i = 0; i < list.Count; ++i) {
    const TaskListItem& item = list.Items[static_cast<size_t>(i)];
    dtbListDetails.Cell(i, 0).LetText(item.Type);
    dtbListDetails.Cell(i, 1).LetText(item.Task);
    for (int32_t column = 0; column < 2; ++column) {
      dtbListDetails.Cell(i, column).LetForeColor(InterfaceTheme().editTextColor);
    }
  }
}

int32_t TaskPromptWindow::PanelNumber(const std::string& key) const { return PanelNumberOfKey(staMenuBar, key); }

void TaskPromptWindow::PanelClick(int32_t number) {
  StatusBarPanel& panel = staMenuBar.Panel(number);
  if (panel.Enabled) AnimateStatusBarPanelClick(panel);
  if (panel.Key == "Import") {
    ImportTaskListFile();
  } else if (panel.Key == "Export") {
    ExportTaskListFile();
  } else if (panel.Key == "Cancel") {
    Unload();
  } else if (panel.Key == "Help") {
    ShowHelpTopic(1336);
  } else if (panel.Key == "OK") {
    Ok();
  }
}

void TaskPromptWindow::Ok() {
  table_.ClearTaskListTable();
  if (selectedListIndex_ == -1) {
    ShowMessage(ProgramTitle(), "Select task list.");
    return;
  }
  listReplaced_ = true;
  if (selectedListIndex_ == 0) {
    projectList_ = shownTaskList_;
    table_.ShowTaskListEmptyRow();
    Unload();
    return;
  }
  if (selectedListIndex_ >= 1 && selectedListIndex_ <= 4) {
    projectList_ = shownTaskList_;
    FillTaskTemplateDetails(projectList_, selectedListIndex_);
  } else if (selectedListIndex_ == 5) {
    projectList_ = importedTaskList_;
    SortTaskListDetails(projectList_);
  }
  if (projectList_.Count >= 1) {
    const InterfaceThemeState& theme = InterfaceTheme();
    DataGrid& tasks = table_.dtbTaskList;
    SortingOff off(tasks);
    const int32_t count = std::min<int32_t>(projectList_.Count, tasks.RowCount());
    for (int32_t i = 0; i < count; ++i) {
      const TaskListItem& item = projectList_.Items[static_cast<size_t>(i)];
      const bool done = item.Status == "Done";
      tasks.Cell(i, TaskListTable::kColStatus).LetPicture(done ? TaskListTable::kImageDone : TaskListTable::kImageToDo);
      for (const int32_t column : {TaskListTable::kColType, TaskListTable::kColTask}) {
        tasks.Cell(i, column).LetForeColor(done ? theme.readOnlyTextColor : theme.editTextColor);
      }
      tasks.Cell(i, TaskListTable::kColType).LetText(item.Type);
      tasks.Cell(i, TaskListTable::kColTask).LetText(item.Task);
      tasks.Cell(i, TaskListTable::kColNotes).LetText(item.Notes);
      tasks.Cell(i, TaskListTable::kColPriority).LetText(std::to_string(item.Priority));
    }
  }
  Unload();
}

void TaskPromptWindow::ImportTaskListFile() {
  FileDialogRequest request;
  request.kind = FileDialogKind::Open;
  request.title = "Open task list file";
  request.filters = {{"Task list files (*.task)", "*.task"}};
  const FileDialogAnswer answer = FileDialogService().ShowFileDialog(request);
  if (!answer.accepted || answer.path.empty()) return;
  // Read into a list of its own, so a failed read leaves the last import whole.
  TaskListData read;
  std::string readingErrors;
  if (ReadTaskListFile(answer.path, read, &readingErrors) == 0) {
    std::string text = "An error occured importing the task list file.";
    if (!readingErrors.empty()) text += "\r\n\r\n" + readingErrors;
    ShowMessage("Task list import error", text, MessageButtons::Ok, MessageIcon::Information);
    return;
  }
  importedTaskList_ = read;
  taskListNames_[5] = GetFileNameFromPath(answer.path);
  FillTaskListsTable();
  if (dtbTaskLists.CurCell().Row() == 5) {
    SelectList(5);
  } else {
    dtbTaskLists.CurCell().LetRow(5);
  }
}

void TaskPromptWindow::ExportTaskListFile() {
  FileDialogRequest request;
  request.kind = FileDialogKind::Save;
  request.title = "Save task list file";
  request.filters = {{"task list files (*.task)", "*.task"}};
  request.defaultExtension = "task";
  const FileDialogAnswer answer = FileDialogService().ShowFileDialog(request);
  if (!answer.accepted || answer.path.empty()) return;
  WriteTaskListFile(answer.path, shownTaskList_);
}

void TaskPromptWindow::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  if (unloadRequested_) unloadRequested_();
}

}  // namespace varnel
