// The project's task list: what is still to do and what is done, each task
// with a type, a text and notes. The record is kept by the project life
// cycle (the open project's list), by task list files and by the importers;
// the routines here move it to and from the "TaskList" block of a JSON
// document and compute a task's sort key. The task tables of the mode
// windows show it (ui side).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/dialect/clsMVFileJSON.h"

namespace varnel {

struct TaskListItem {
  std::string Status;  // "ToDo" or "Done"
  std::string Type;    // "File", "Data", "Calc", "Report" or "Other"
  std::string Task;
  std::string Notes;
  int32_t Priority = 0;  // the sort key of GetTaskSortIndex; never stored in files
};

// A list holds at most kMaxTaskCount tasks (the task tables have that many
// rows); the array has room for one more. Items from Count on are not part
// of the list and may hold old values.
inline constexpr int16_t kMaxTaskCount = 29;
inline constexpr size_t kTaskListCapacity = 30;

struct TaskListData {
  int16_t Count = 0;
  std::array<TaskListItem, kTaskListCapacity> Items{};
};

// The sort mode of every task list of the program: 1 priority by status and
// type, 2 by status only. 2 from start-up on; the task tables' heading clicks
// and the task windows change it.
int16_t TaskSortMode();
void SetTaskSortMode(int16_t mode);

// The sort key of a task under `sortMode` (or the program's sort mode):
// mode 1 gives 50 + (4 - type index) - 10 x done, mode 2 50 - 10 x done,
// where done is 1 for "Done" and the type index 0 "File" to 4 "Other", -1 for
// any other type (exact comparisons). A status other than "ToDo" and "Done",
// or another sort mode, leaves `priority` as it was.
void GetTaskSortIndex(int32_t& priority, std::string_view status, std::string_view type,
                      int16_t sortMode);
void GetTaskSortIndex(int32_t& priority, std::string_view status, std::string_view type);

// The "TaskList" block. An absent block object (nullptr) means the
// document's root, and the routines then leave the root in `parent`.
// "Count" then the task objects "0", "1", ... with "Status", "Type", "Task"
// and "Notes"; a block without the key "0" is read in the older layout of
// four string arrays. The readers cut Count to kMaxTaskCount. Result 1 when
// the document holds no error line afterwards, else 0 (errors of blocks
// read earlier from the same document count too).
int32_t ReadTaskListBlock(TaskListData& list, clsMVFileJSON& file, JsonTablePtr& parent);
int32_t ReadTaskListBlockArrays(TaskListData& list, clsMVFileJSON& file, JsonTablePtr& parent);
// Sets "Count" and the four texts of tasks 0 to Count - 1; other tags of a
// task object and task objects from Count on stay as the document held them.
// A block or task object that is no table is replaced by a new one. With
// error lines in the document: "File write error" is shown, the lines are
// emptied and the result is 0.
int32_t WriteTaskListBlock(const TaskListData& list, clsMVFileJSON& file, JsonTablePtr& parent);

}  // namespace varnel
