#include "app/TaskPriority.h"

#include <array>
#include <string>

#include "shell/TaskListTable.h"

namespace varnel {
namespace {

int32_t TypeIndex(const std::string& type) {
  static constexpr std::array<const char*, 5> kTypes = {"File", "Data", "Calc", "Report", "Other"};
  for (size_t n = 0; n < kTypes.size(); ++n) {
    if (type == kTypes[n]) return static_cast<int32_t>(n);
  }
  return -99;
}

}  // namespace

void RecalcTaskPriority(TaskListTable& table, int16_t sortMode) {
  DataGrid& grid = table.dtbTaskList;
  grid.LetSortEnabled(false);
  for (int32_t row = 0; row < grid.RowCount(); ++row) {
    const int32_t picture = grid.Cell(row, TaskListTable::kColStatus).Picture();
    if (picture == TaskListTable::kImageBlank) continue;
    const int32_t done = picture == TaskListTable::kImageDone ? 1 : 0;
    const int32_t type = TypeIndex(grid.Cell(row, TaskListTable::kColType).Text());
    if (sortMode == 1) {
      grid.Cell(row, TaskListTable::kColPriority).LetText(std::to_string(54 - type - 10 * done));
    } else if (sortMode == 2) {
      grid.Cell(row, TaskListTable::kColPriority).LetText(std::to_string(50 - 10 * done));
    }
  }
  grid.LetSortEnabled(true);
}

}  // namespace varnel
