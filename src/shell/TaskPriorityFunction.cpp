#include "shell/TaskPriorityFunction.h"

namespace varnel {
namespace {

TaskPriorityFunction& Installed() {
  static TaskPriorityFunction function;
  return function;
}

}  // namespace

void SetTaskPriorityFunction(TaskPriorityFunction function) { Installed() = std::move(function); }

const TaskPriorityFunction& CurrentTaskPriorityFunction() { return Installed(); }

void RecalcTaskListPriority(TaskListTable& table, int16_t sortMode) {
  if (Installed()) Installed()(table, sortMode);
}

}  // namespace varnel
