#include <gtest/gtest.h>

#include "app/TaskPriority.h"
#include "shell/TaskListTable.h"

namespace varnel {
namespace {

// Rows of type text and picture and the keys each sort mode gives them;
// blank rows and other sort modes keep their keys.
TEST(RecalcTaskPriority, KeysOfBothSortModes) {
  struct Row {
    const char* type;
    int32_t picture;
    const char* byType;
    const char* byStatus;
  } rows[] = {
      {"Other", TaskListTable::kImageDone, "40", "40"},
      {"Mystery", TaskListTable::kImageToDo, "153", "50"},
      {"File", TaskListTable::kImageToDo, "54", "50"},
      {"Report", TaskListTable::kImageDone, "41", "40"},
  };
  for (const int16_t mode : {1, 2, 3}) {
    TaskListTable table;
    TaskListData empty;
    table.InitializeTaskListTable(empty);
    int32_t r = 0;
    for (const Row& row : rows) {
      table.dtbTaskList.Cell(r, TaskListTable::kColStatus).LetPicture(row.picture);
      table.dtbTaskList.Cell(r, TaskListTable::kColType).LetText(row.type);
      table.dtbTaskList.Cell(r, TaskListTable::kColTask).LetText(row.type);
      table.dtbTaskList.Cell(r, TaskListTable::kColPriority).LetText("7");
      ++r;
    }
    table.dtbTaskList.LetSortEnabled(false);
    RecalcTaskPriority(table, mode);
    EXPECT_TRUE(table.dtbTaskList.SortEnabled());
    for (const Row& row : rows) {
      // The table sorts by key after the change: find each row by its type.
      bool found = false;
      for (int32_t n = 0; n < table.dtbTaskList.RowCount() && !found; ++n) {
        if (table.dtbTaskList.Cell(n, TaskListTable::kColTask).Text() != row.type) continue;
        if (row.picture != table.dtbTaskList.Cell(n, TaskListTable::kColStatus).Picture()) continue;
        found = true;
        const std::string expected = mode == 1 ? row.byType : mode == 2 ? row.byStatus : "7";
        EXPECT_EQ(table.dtbTaskList.Cell(n, TaskListTable::kColPriority).Text(), expected)
            << "mode " << mode << " type " << row.type;
      }
      EXPECT_TRUE(found) << row.type;
    }
    // The blank rows keep the key they were given when cleared.
    for (int32_t n = 0; n < table.dtbTaskList.RowCount(); ++n) {
      if (table.dtbTaskList.Cell(n, TaskListTable::kColStatus).Picture() != TaskListTable::kImageBlank) continue;
      EXPECT_EQ(table.dtbTaskList.Cell(n, TaskListTable::kColPriority).Text(), "0") << n;
    }
  }
}

}  // namespace
}  // namespace varnel
