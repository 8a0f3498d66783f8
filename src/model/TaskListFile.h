// Task list files (".task"): a JSON document holding nothing but the
// "TaskList" block, and the four standard task lists the task list window
// offers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "model/TaskList.h"

namespace varnel {

// The names of the standard lists, 1 to 4; "" for any other number.
std::string StandardTaskListName(int32_t number);
// Fills `list` with standard list `number` (1 to 4: 17, 13, 17 and 15 tasks,
// every one "ToDo"); any other number leaves it as it is.
void FillStandardTaskList(TaskListData& list, int32_t number);

// Reads the "TaskList" block of the file into `list` (at most kMaxTaskCount
// tasks; the older array layout too). 1 when it was read without an error
// line, 0 for a missing or unreadable file or a document without the block;
// `list` may then hold part of the file. A value of the wrong kind is such a
// line, never the error window; `readingErrors`, when given, receives the
// lines.
int32_t ReadTaskListFile(const std::filesystem::path& path, TaskListData& list,
                         std::string* readingErrors = nullptr);
// Writes `list` as a new document with only the "TaskList" block. A failed
// block write shows "An error occured exporting the task list file." after
// the block's own warning; the document is written all the same. A file
// that cannot be written shows that message too. Returns 1 when both the
// block and the file were written.
int32_t WriteTaskListFile(const std::filesystem::path& path, const TaskListData& list);

}  // namespace varnel
