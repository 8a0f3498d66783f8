// The routine both mode windows' task tables call after a heading click, with
// the new sort mode, to compute the rows' priorities again. The main window
// installs it once; without one, a heading click reorders nothing.
#pragma once

#include <cstdint>
#include <functional>

namespace varnel {

class TaskListTable;

using TaskPriorityFunction = std::function<void(TaskListTable& table, int16_t sortMode)>;

// Installs the routine (empty: none).
void SetTaskPriorityFunction(TaskPriorityFunction function);
const TaskPriorityFunction& CurrentTaskPriorityFunction();
// Runs the installed routine on the table, if there is one.
void RecalcTaskListPriority(TaskListTable& table, int16_t sortMode);

}  // namespace varnel
