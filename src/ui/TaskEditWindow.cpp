#include "ui/TaskEditWindow.h"

#include <algorithm>

#include "core/ErrorTrap.h"
#include "core/UserMessages.h"
#include "core/modMVAllData.h"
#include "model/TaskList.h"
#include "platform/modMVDataTable.h"
#include "shell/TaskListTable.h"
#include "shell/modMVInterfaceTheme.h"
#include "ui/DialogTables.h"

namespace varnel {
namespace {

constexpr const char* kStatusLabels[] = {"To do", "Done"};
constexpr const char* kTypeLabels[] = {"File", "Data", "Calc", "Report", "Other"};
constexpr int32_t kTaskRowHeight = 285;

enum Row : int32_t { kRowDetails = 0, kRowStatus = 1, kRowType = 2, kRowTask = 3, kRowNotes = 4 };

int16_t TypeIndexOf(const std::string& text) {
  for (int16_t i = 0; i < 5; ++i) {
    if (text == kTypeLabels[i]) return i;
  }
  return -1;
}

std::string WithoutBars(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '|'), text.end());
  return text;
}

}  // namespace

TaskEditWindow::TaskEditWindow(TaskListTable& table, int32_t promptMode)
    : table_(table), promptMode_(promptMode) {
  DataGrid& tasks = table_.dtbTaskList;
  row_ = std::clamp(tasks.CurCell().Row(), 0, std::max(0, tasks.RowCount() - 1));
  if (tasks.RowCount() > 0) {
    statusIndex_ = tasks.Cell(row_, TaskListTable::kColStatus).Picture() == TaskListTable::kImageDone ? 1 : 0;
    typeIndex_ = TypeIndexOf(tasks.Cell(row_, TaskListTable::kColType).Text());
    taskText_ = tasks.Cell(row_, TaskListTable::kColTask).Text();
    notes_ = tasks.Cell(row_, TaskListTable::kColNotes).Text();
  }
  if (taskText_ == TaskListTable::kPromptText || (taskText_.empty() && typeIndex_ == -1)) {
    caption_ = "Add task";
    taskText_ = kTaskPlaceholder;
  }
  std::string action = "OK";
  if (promptMode_ == kTaskPromptAdd) {
    caption_ = "Add task";
    taskText_ = kTaskPlaceholder;
  } else if (promptMode_ == kTaskPromptEdit) {
    caption_ = "Edit task";
  } else if (promptMode_ == kTaskPromptDelete) {
    caption_ = "Delete task";
    action = "Delete";
  }
  staMenuBar.panels = {{"Spacer1", "", false, kBevelNone, 2790},
                       {action, action, true, kBevelRaised, 1200},
                       {"Spacer2", "", false, kBevelNone, 210},
                       {"Cancel", "Cancel", true, kBevelRaised, 1200}};
  staMenuBar.FontName = InterfaceTheme().interfaceFontName;
  staMenuBar.FontSize = InterfaceTheme().interfaceFontSize;

  dtbParams.LetHelpContextID(1336);
  dtbParams.LetHeadingsVisible(false);
  dtbParams.Column(0).LetWidth(1300);
  dtbParams.Column(0).LetFitsText(true);
  dtbParams.Column(1).LetWidth(kInnerWidth - 2 * 120 - 1300);
  dtbParams.LetWidth(kInnerWidth - 2 * 120);
  dtbParams.Row(kRowTask).LetHeight(kTaskRowHeight);
  dtbParams.Row(kRowNotes).LetHeight(3 * kTaskRowHeight);
  dtbParams.AddEvents(this);
  FillTable();
  FitDialogTable(dtbParams, false);
}

TaskEditWindow::~TaskEditWindow() { dtbParams.RemoveEvents(this); }

void TaskEditWindow::FillTable() {
  SetDialogTableAppearance(dtbParams, InterfaceTheme().windowBackColor);
  WriteGroupRow(dtbParams, kRowDetails, "Details");
  WriteCaptionCell(dtbParams, kRowStatus, "Status:");
  WriteCaptionCell(dtbParams, kRowType, "Type:");
  WriteCaptionCell(dtbParams, kRowTask, "Task:");
  WriteCaptionCell(dtbParams, kRowNotes, "Notes:");
  RefreshRows();
}

void TaskEditWindow::RefreshRows() {
  const int32_t style = promptMode_ == kTaskPromptDelete ? kRowStyleReadOnly : kRowStyleEditable;
  const std::string status = statusIndex_ < 0 ? "Select status..." : kStatusLabels[statusIndex_];
  const std::string type = typeIndex_ < 0 ? "Select a type..." : kTypeLabels[typeIndex_];
  WriteValueCell(dtbParams, kRowStatus, 1, status, JoinChoices(kStatusLabels, 2), style);
  WriteValueCell(dtbParams, kRowType, 1, type, JoinChoices(kTypeLabels, 5), style);
  WriteValueCell(dtbParams, kRowTask, 1, taskText_, "", style);
  WriteValueCell(dtbParams, kRowNotes, 1, notes_, "", style);
}

void TaskEditWindow::Activate() {
  dtbParams.LetBackColor(InterfaceTheme().windowBackColor);
  dtbParams.CurCell().LetRow(kRowStatus);
  dtbParams.CurCell().LetColumn(1);
}

int32_t TaskEditWindow::ClientHeight() const {
  return dtbParams.Height() + 2 * 120 + 2 * kPadHeight + staMenuBar.Height;
}

int32_t TaskEditWindow::PanelNumber(const std::string& key) const { return PanelNumberOfKey(staMenuBar, key); }

void TaskEditWindow::PanelClick(int32_t number) {
  dtbParams.CurCell().EndEdit();
  StatusBarPanel& panel = staMenuBar.Panel(number);
  if (panel.Enabled) AnimateStatusBarPanelClick(panel);
  if (panel.Key == "Cancel") {
    Unload();
  } else if (panel.Key == "Delete") {
    if (ShowMessage("Delete task", "Are you sure you want to delete this task?", MessageButtons::OkCancel) ==
        MessageAnswer::Ok) {
      DeleteTaskRow();
    }
    Unload();
  } else if (panel.Key == "OK") {
    if (taskText_.empty() || taskText_ == kTaskPlaceholder) {
      ShowMessage(ProgramTitle(), "Invalid task text.");
      return;
    }
    taskText_ = WithoutBars(taskText_);
    notes_ = WithoutBars(notes_);
    if (typeIndex_ < 0) {
      RefreshRows();
      ShowMessage(ProgramTitle(), "Select task type.");
      return;
    }
    WriteTaskRow();
    Unload();
  }
}

void TaskEditWindow::WriteTaskRow() {
  DataGrid& tasks = table_.dtbTaskList;
  if (row_ >= tasks.RowCount()) return;
  const InterfaceThemeState& theme = InterfaceTheme();
  const bool done = statusIndex_ == 1;
  tasks.LetSortEnabled(false);
  tasks.Cell(row_, TaskListTable::kColStatus).LetPicture(done ? TaskListTable::kImageDone : TaskListTable::kImageToDo);
  for (const int32_t column : {TaskListTable::kColType, TaskListTable::kColTask}) {
    tasks.Cell(row_, column).LetForeColor(done ? theme.readOnlyTextColor : theme.editTextColor);
  }
  tasks.Cell(row_, TaskListTable::kColType).LetText(kTypeLabels[typeIndex_]);
  tasks.Cell(row_, TaskListTable::kColTask).LetText(taskText_);
  tasks.Cell(row_, TaskListTable::kColNotes).LetText(notes_);
  const int16_t mode = TaskSortMode();
  if (mode == 1 || mode == 2) {
    int32_t key = 0;
    GetTaskSortIndex(key, done ? "Done" : "ToDo", kTypeLabels[typeIndex_], mode);
    tasks.Cell(row_, TaskListTable::kColPriority).LetText(std::to_string(key));
  }
  tasks.LetSortEnabled(true);
  tableChanged_ = true;
}

void TaskEditWindow::DeleteTaskRow() {
  DataGrid& tasks = table_.dtbTaskList;
  if (row_ >= tasks.RowCount()) return;
  tasks.LetSortEnabled(false);
  tasks.Cell(row_, TaskListTable::kColStatus).LetPicture(TaskListTable::kImageBlank);
  for (const int32_t column : {TaskListTable::kColType, TaskListTable::kColTask, TaskListTable::kColNotes}) {
    tasks.Cell(row_, column).LetText("");
  }
  tasks.Cell(row_, TaskListTable::kColPriority).LetText("0");
  tasks.LetSortEnabled(true);
  tableChanged_ = true;
}

void TaskEditWindow::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  if (unloadRequested_) unloadRequested_();
}

void TaskEditWindow::EndEdit(DataGrid& grid, int32_t row, int32_t, bool&) {
  RunStep("processing parameters end edit", [&] { TakeText(grid, row); });
}

void TaskEditWindow::CellChange(DataGrid& grid, int32_t row, int32_t column) {
  if (column == 1) TakeText(grid, row);
}

void TaskEditWindow::TakeText(DataGrid& grid, int32_t row) {
  if (row == kRowTask) taskText_ = grid.Cell(row, 1).Text();
  if (row == kRowNotes) notes_ = grid.Cell(row, 1).Text();
}

void TaskEditWindow::ListSelect(DataGrid& grid, int32_t index, const std::string&, bool&) {
  RunStep("processing task edit parameters table list selection", [&] {
    const int32_t row = grid.CurCell().Row();
    if (row == kRowStatus) statusIndex_ = static_cast<int16_t>(index);
    if (row == kRowType) typeIndex_ = static_cast<int16_t>(index);
  });
}

void TaskEditWindow::KeyPress(DataGrid& grid, int16_t& key) {
  const int32_t row = grid.CurCell().Row();
  if (row == kRowStatus || row == kRowType) key = 0;
}

void TaskEditWindow::EditKeyPress(DataGrid& grid, int16_t& key) { KeyPress(grid, key); }

void TaskEditWindow::Paste(DataGrid& grid, bool& cancel) { PasteFirstFieldOnly(grid, cancel); }

void TaskEditWindow::Click(DataGrid& grid, const GridClick& click, bool& cancel) {
  if (click.area != GridArea::Cell || click.column != 0 || click.row <= kRowDetails) return;
  cancel = true;
  grid.CurCell().LetRow(click.row);
  grid.CurCell().LetColumn(1);
}

void TaskEditWindow::CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t previousColumn) {
  MoveToNextEditableCell(grid, previousRow, previousColumn);
}

}  // namespace varnel
