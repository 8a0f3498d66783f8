// The priorities of a task table's rows: after the user picks the Type or
// the Task heading, every task row's sort key is computed again under the
// new sort mode and the table orders its rows by it.
#pragma once

#include <cstdint>

namespace varnel {

class TaskListTable;

// Sort mode 1 (by type and status): 54 - type index - 10 x done, the type
// index from "File" 0 ... "Other" 4, any other text -99. Sort mode 2 (by
// status): 50 - 10 x done. Rows showing the blank picture are skipped; other
// sort modes write nothing. Sorting is off while the keys are written.
void RecalcTaskPriority(TaskListTable& table, int16_t sortMode);

}  // namespace varnel
