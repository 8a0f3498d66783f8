// The "Edit task" window's logic: one task of a mode window's task table
// (the table's current row) in a small two-column entry table (status, type,
// task text, notes) above a strip of the buttons OK (Delete in delete mode)
// and Cancel. OK writes the row back with its picture, colours and sort key;
// a confirmed Delete blanks it. frmTaskEdit shows it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/DataGrid.h"
#include "platform/modMVControlsStatusBar.h"

namespace varnel {

class TaskListTable;

enum TaskPromptMode : int32_t { kTaskPromptAdd = 0, kTaskPromptEdit = 1, kTaskPromptDelete = 2 };

class TaskEditWindow final : private DataGridEvents {
 public:
  static constexpr int32_t kInnerWidth = 5400;
  static constexpr int32_t kPadHeight = 75;
  static constexpr const char* kTaskPlaceholder = "Enter a task...";

  // The window's load: reads the task of the table's current row.
  TaskEditWindow(TaskListTable& table, int32_t promptMode);
  ~TaskEditWindow() override;
  TaskEditWindow(const TaskEditWindow&) = delete;
  TaskEditWindow& operator=(const TaskEditWindow&) = delete;

  DataGrid dtbParams{"dtbParams", 5, 2};
  StatusBarStrip staMenuBar;

  const std::string& Caption() const { return caption_; }
  int32_t PromptMode() const { return promptMode_; }
  int32_t TableRow() const { return row_; }
  int16_t StatusIndex() const { return statusIndex_; }
  int16_t TypeIndex() const { return typeIndex_; }
  const std::string& Notes() const { return notes_; }

  // Activation: the Status value cell becomes current.
  void Activate();
  // A click on panel `number` (1 for the leftmost).
  void PanelClick(int32_t number);
  int32_t PanelNumber(const std::string& key) const;
  // True once OK wrote the row or a confirmed Delete blanked it.
  bool TableChanged() const { return tableChanged_; }
  bool Unloaded() const { return unloaded_; }
  void SetUnloadRequested(std::function<void()> requested) { unloadRequested_ = std::move(requested); }
  int32_t ClientHeight() const;

 private:
  void FillTable();
  void RefreshRows();
  void WriteTaskRow();
  // The task or notes text of `row` as the cell shows it.
  void TakeText(DataGrid& grid, int32_t row);
  void DeleteTaskRow();
  void Unload();
  void EndEdit(DataGrid& grid, int32_t row, int32_t column, bool& cancel) override;
  // A paste writes the cell without an edit: its text is taken all the same.
  void CellChange(DataGrid& grid, int32_t row, int32_t column) override;
  void ListSelect(DataGrid& grid, int32_t index, const std::string& choice, bool& cancel) override;
  void KeyPress(DataGrid& grid, int16_t& key) override;
  void EditKeyPress(DataGrid& grid, int16_t& key) override;
  void Paste(DataGrid& grid, bool& cancel) override;
  void Click(DataGrid& grid, const GridClick& click, bool& cancel) override;
  void CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t previousColumn) override;

  TaskListTable& table_;
  int32_t promptMode_;
  int32_t row_ = 0;
  int16_t statusIndex_ = 0;
  int16_t typeIndex_ = -1;
  std::string taskText_;
  std::string notes_;
  std::string caption_ = "Edit task";
  bool tableChanged_ = false;
  bool unloaded_ = false;
  std::function<void()> unloadRequested_;
};

}  // namespace varnel
