#include <gtest/gtest.h>

#include "shell/TaskListTable.h"
#include "shell/modMVInterfaceTheme.h"

namespace varnel {
namespace {

TaskListData ListOf(std::initializer_list<TaskListItem> items) {
  TaskListData list;
  for (const TaskListItem& item : items) list.Items[static_cast<size_t>(list.Count++)] = item;
  return list;
}

class TaskListTableTest : public testing::Test {
 protected:
  void SetUp() override {
    SetThemeFontQueries({[](const std::string&) { return false; }, [] { return false; }});
    LoadInterfaceTheme(1);
    SetTaskSortMode(2);
  }
  void TearDown() override { SetThemeFontQueries({}); }
  TaskListTable table;
};

TEST_F(TaskListTableTest, AnEmptyListShowsThePromptRowAndReadsBackEmpty) {
  TaskListData list;
  table.InitializeTaskListTable(list);
  DataGrid& grid = table.dtbTaskList;
  EXPECT_EQ(grid.RowCount(), 29);
  EXPECT_TRUE(grid.Column(TaskListTable::kColNotes).Hidden());
  EXPECT_TRUE(grid.Column(TaskListTable::kColPriority).Hidden());
  EXPECT_EQ(grid.Cell(0, TaskListTable::kColTask).Text(), "Right-click to add a task...");
  EXPECT_EQ(grid.Cell(0, TaskListTable::kColPriority).Text(), "99");
  EXPECT_EQ(grid.Cell(0, TaskListTable::kColStatus).Picture(), TaskListTable::kImageToDo);
  EXPECT_EQ(grid.Cell(0, TaskListTable::kColType).Text(), "");
  EXPECT_EQ(grid.Cell(1, TaskListTable::kColStatus).Picture(), TaskListTable::kImageBlank);
  EXPECT_TRUE(grid.Cell(0, TaskListTable::kColTask).Locked());  // no typing

  list.Count = 5;  // whatever it held
  table.UpdateTaskListFromTable(list);
  EXPECT_EQ(list.Count, 0);
}

TEST_F(TaskListTableTest, TasksShowInTheirColoursAndReadBackInOrder) {
  TaskListData list = ListOf({{"ToDo", "File", "Open the hull file", "n1", 0},
                              {"Done", "Calc", "Run resistance", "", 0},
                              {"ToDo", "", "no type: not shown", "", 0},
                              {"ToDo", "Report", "Print", "n4", 0}});
  table.InitializeTaskListTable(list);
  DataGrid& grid = table.dtbTaskList;
  // Sort mode 2: to-do tasks 50, done tasks 40, the table ordered by it.
  EXPECT_EQ(list.Items[0].Priority, 50);
  EXPECT_EQ(list.Items[1].Priority, 40);
  const InterfaceThemeState& theme = InterfaceTheme();
  int doneRow = -1;
  for (int32_t row = 0; row < grid.RowCount(); ++row) {
    if (grid.Cell(row, TaskListTable::kColTask).Text() == "Run resistance") doneRow = row;
  }
  ASSERT_GE(doneRow, 0);
  EXPECT_EQ(grid.Cell(doneRow, TaskListTable::kColStatus).Picture(), TaskListTable::kImageDone);
  EXPECT_EQ(grid.Cell(doneRow, TaskListTable::kColTask).ForeColor(), theme.readOnlyTextColor);
  EXPECT_EQ(grid.Cell(0, TaskListTable::kColTask).ForeColor(), theme.editTextColor);
  EXPECT_EQ(grid.Cell(0, TaskListTable::kColStatus).Picture(), TaskListTable::kImageToDo);

  TaskListData back;
  table.UpdateTaskListFromTable(back);
  ASSERT_EQ(back.Count, 3);
  // To-do tasks first (the table's order), the untyped task dropped.
  EXPECT_EQ(back.Items[0].Task, "Open the hull file");
  EXPECT_EQ(back.Items[0].Notes, "n1");
  EXPECT_EQ(back.Items[1].Task, "Print");
  EXPECT_EQ(back.Items[2].Status, "Done");
  EXPECT_EQ(back.Items[2].Type, "Calc");
}

TEST_F(TaskListTableTest, ClearingLeavesNoTask) {
  TaskListData list = ListOf({{"ToDo", "Data", "Enter the hull", "", 0}});
  table.InitializeTaskListTable(list);
  table.ClearTaskListTable();
  table.UpdateTaskListFromTable(list);
  EXPECT_EQ(list.Count, 0);
}

}  // namespace
}  // namespace varnel
