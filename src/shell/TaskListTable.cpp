#include "shell/TaskListTable.h"

#include <algorithm>
#include <string>

#include "platform/modMVDataTable.h"
#include "shell/modMVInterfaceTheme.h"

namespace varnel {
namespace {

// Sorting is switched off while rows are written, so each row stays where
// it is written, and on again afterwards, when the table orders its rows by
// the sort key, highest first.
class SortingPaused {
 public:
  explicit SortingPaused(DataGrid& table) : table_(table) { table_.LetSortEnabled(false); }
  ~SortingPaused() { table_.LetSortEnabled(true); }
  SortingPaused(const SortingPaused&) = delete;
  SortingPaused& operator=(const SortingPaused&) = delete;

 private:
  DataGrid& table_;
};

void WriteRow(DataGrid& table, int32_t row, int32_t picture, ColorRef textColor, const std::string& type,
              const std::string& task, const std::string& notes, int32_t priority) {
  table.Cell(row, TaskListTable::kColStatus).LetPicture(picture);
  table.Cell(row, TaskListTable::kColType).LetForeColor(textColor);
  table.Cell(row, TaskListTable::kColTask).LetForeColor(textColor);
  table.Cell(row, TaskListTable::kColType).LetText(type);
  table.Cell(row, TaskListTable::kColTask).LetText(task);
  table.Cell(row, TaskListTable::kColNotes).LetText(notes);
  table.Cell(row, TaskListTable::kColPriority).LetText(std::to_string(priority));
}

}  // namespace

TaskListTable::TaskListTable() {
  dtbTaskList.LetColumnCount(5);
  dtbTaskList.LetSortColumn(kColPriority);
  dtbTaskList.LetSortDescending(true);
  const char* headings[] = {"", "Type", "Task", "Notes", "Priority"};
  const int32_t widths[] = {300, 700, 2400, 1500, 600};
  for (int32_t column = 0; column < 5; ++column) {
    dtbTaskList.Column(column).LetHeading(headings[column]);
    dtbTaskList.Column(column).LetWidth(widths[column]);
  }
}

void TaskListTable::InitializeTaskListTable(TaskListData& list) {
  dtbTaskList.LetNewCellsLocked(true);
  dtbTaskList.LetRowCount(kRowCount);
  dtbTaskList.Column(kColNotes).LetHidden(true);
  dtbTaskList.Column(kColPriority).LetHidden(true);
  SetDataTableAppearance(dtbTaskList);
  RefreshTaskListTable(list);
}

void TaskListTable::RefreshTaskListTable(TaskListData& list) {
  if (list.Count <= 0) {
    ClearTaskListTable();
    ShowTaskListEmptyRow();
    return;
  }
  ClearTaskListTable();
  const InterfaceThemeState& theme = InterfaceTheme();
  SortingPaused paused(dtbTaskList);
  const int32_t count = std::min<int32_t>(list.Count, dtbTaskList.RowCount());
  for (int32_t i = 0; i < count; ++i) {
    TaskListItem& item = list.Items[static_cast<size_t>(i)];
    if (item.Task.empty() || item.Type.empty()) continue;
    const bool done = item.Status == "Done";
    GetTaskSortIndex(item.Priority, item.Status, item.Type);
    WriteRow(dtbTaskList, i, done ? kImageDone : kImageToDo,
             done ? theme.readOnlyTextColor : theme.editTextColor, item.Type, item.Task, item.Notes,
             item.Priority);
  }
}

void TaskListTable::UpdateTaskListFromTable(TaskListData& list) {
  SortingPaused paused(dtbTaskList);
  int16_t n = 0;
  for (int32_t row = 0; row < dtbTaskList.RowCount() && n < kMaxTaskCount; ++row) {
    const std::string& type = dtbTaskList.Cell(row, kColType).Text();
    const std::string& task = dtbTaskList.Cell(row, kColTask).Text();
    if (type.empty() || task.empty()) continue;
    TaskListItem& item = list.Items[static_cast<size_t>(n)];
    item.Status = dtbTaskList.Cell(row, kColStatus).Picture() == kImageDone ? "Done" : "ToDo";
    item.Type = type;
    item.Task = task;
    item.Notes = dtbTaskList.Cell(row, kColNotes).Text();
    GetTaskSortIndex(item.Priority, item.Status, item.Type);
    ++n;
  }
  list.Count = n;
}

void TaskListTable::ClearTaskListTable() {
  SortingPaused paused(dtbTaskList);
  for (int32_t row = 0; row < dtbTaskList.RowCount(); ++row) {
    WriteRow(dtbTaskList, row, kImageBlank, InterfaceTheme().editTextColor, "", "", "", 0);
  }
}

void TaskListTable::ShowTaskListEmptyRow() {
  if (dtbTaskList.RowCount() == 0) return;
  SortingPaused paused(dtbTaskList);
  WriteRow(dtbTaskList, 0, kImageToDo, kColorBlack, "", kPromptText, "", 99);
}

}  // namespace varnel
