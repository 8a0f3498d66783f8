// [TaskList] of a legacy project file.
#include "files/LegacyImportBlocks.h"

namespace varnel {

// The task count: a 16-bit whole number (halves to even; beyond 16 bits or
// not a number it reads as 0 and is named), at most the list's limit;
// below 0 reads 0.
namespace {

int16_t LegacyTaskCount(int16_t count) {
  if (count < 0) return 0;
  return count > kMaxTaskCount ? kMaxTaskCount : count;
}

}  // namespace

void ReadLegacyTaskListBlock(BlockTagImport& in, TaskListData& tasks) {
  if (!in.Open("TaskList")) return;
  in.Row([&] { tasks.Count = LegacyTaskCount(in.Integer("TaskCount")); });
  if (tasks.Count < 1) return;
  in.Row([&] { SetTaskSortMode(2); });
  for (int32_t n = 1; n <= tasks.Count; ++n) {
    in.Row([&] {
      std::vector<std::string> fields;
      if (!in.TextList("Task" + std::to_string(n), "|", fields) || fields.size() != 4) return;
      TaskListItem& item = tasks.Items[static_cast<size_t>(n - 1)];
      item.Status = fields[0];
      item.Type = fields[1];
      item.Task = fields[2];
      item.Notes = fields[3];
      GetTaskSortIndex(item.Priority, item.Status, item.Type);
    });
  }
}

}  // namespace varnel
