#include "model/TaskList.h"

#include <algorithm>
#include <vector>

#include "core/ErrorTrap.h"
#include "core/UserMessages.h"
#include "dataobjects/DataBlock.h"

namespace varnel {
namespace {

constexpr std::string_view kBlock = "TaskList";
constexpr const char* kReadingLocation = "Reading [TaskList] block";
constexpr const char* kWritingLocation = "Writing [TaskList] block";

int16_t gTaskSortMode = 2;

int32_t TypeIndex(std::string_view type) {
  static constexpr std::string_view kTypes[] = {"File", "Data", "Calc", "Report", "Other"};
  for (int32_t i = 0; i < 5; ++i) {
    if (type == kTypes[i]) return i;
  }
  return -1;
}

JsonTablePtr RootOf(clsMVFileJSON& file, JsonTablePtr& parent) {
  if (!parent) parent = file.ParsedTable();
  return parent;
}

// Steps 1 to 4 of both readers: the block (added empty, reported once and
// with missing tags hidden when the document has none) and its Count.
JsonTablePtr OpenBlockForReading(TaskListData& list, clsMVFileJSON& file, JsonTablePtr& parent) {
  const JsonTablePtr root = RootOf(file, parent);
  if (!root->Exists(kBlock)) {
    root->Add(kBlock, JsonValue::MakeTable());
    file.AddError("Missing: \"TaskList\" [Group]");
    file.LetHideError(true);
  }
  JsonTablePtr block;
  file.GetObjectFromBlockTag(*root, kBlock, block);
  file.SetErrorMessageGroupString(std::string(kBlock));
  list.Count = file.GetIntegerFromBlockTag(*block, "Count", true);
  return block;
}

// The Count a reader fills: none below 1, at most kMaxTaskCount.
int16_t TasksToRead(TaskListData& list) {
  if (list.Count < 1) list.Count = 0;
  list.Count = std::min(list.Count, kMaxTaskCount);
  return list.Count;
}

int32_t FinishReading(clsMVFileJSON& file) {
  file.LetHideError(false);
  return file.ErrorsFound() ? 0 : 1;
}

}  // namespace

int16_t TaskSortMode() { return gTaskSortMode; }
void SetTaskSortMode(int16_t mode) { gTaskSortMode = mode; }

void GetTaskSortIndex(int32_t& priority, std::string_view status, std::string_view type,
                      int16_t sortMode) {
  if (status != "ToDo" && status != "Done") return;
  const int32_t done = status == "Done" ? 1 : 0;
  if (sortMode == 1) {
    priority = 50 + (4 - TypeIndex(type)) - 10 * done;
  } else if (sortMode == 2) {
    priority = 50 - 10 * done;
  }
}

void GetTaskSortIndex(int32_t& priority, std::string_view status, std::string_view type) {
  GetTaskSortIndex(priority, status, type, gTaskSortMode);
}

int32_t ReadTaskListBlock(TaskListData& list, clsMVFileJSON& file, JsonTablePtr& parent) {
  int32_t result = 0;
  const bool finished = RunStep(kReadingLocation, [&] {
    const JsonTablePtr block = OpenBlockForReading(list, file, parent);
    if (!block->Exists("0")) {
      result = ReadTaskListBlockArrays(list, file, parent);
      return;
    }
    const int16_t count = TasksToRead(list);
    for (int16_t i = 0; i < count; ++i) {
      const std::string key = std::to_string(i);
      if (!block->Exists(key)) block->Add(key, JsonValue::MakeTable());
      JsonTablePtr task;
      file.GetObjectFromBlockTag(*block, key, task);
      TaskListItem& item = list.Items[static_cast<size_t>(i)];
      item.Status = file.GetStringFromBlockTag(*task, "Status");
      item.Type = file.GetStringFromBlockTag(*task, "Type");
      item.Task = file.GetStringFromBlockTag(*task, "Task");
      item.Notes = file.GetStringFromBlockTag(*task, "Notes");
    }
    result = FinishReading(file);
  });
  if (!finished) {
    file.LetHideError(false);
    return 0;
  }
  return result;
}

int32_t ReadTaskListBlockArrays(TaskListData& list, clsMVFileJSON& file, JsonTablePtr& parent) {
  int32_t result = 0;
  const bool finished = RunStep(kReadingLocation, [&] {
    const JsonTablePtr block = OpenBlockForReading(list, file, parent);
    const int16_t count = TasksToRead(list);
    if (count > 0) {
      std::vector<std::string> values;
      const auto readField = [&](std::string_view tag, std::string TaskListItem::*field) {
        const int16_t length = file.GetStringArrayFromBlockTag(*block, tag, values);
        const int16_t k = std::min(length, count);
        for (int16_t i = 0; i < k; ++i) {
          list.Items[static_cast<size_t>(i)].*field = values[static_cast<size_t>(i)];
        }
      };
      readField("Status", &TaskListItem::Status);
      readField("Type", &TaskListItem::Type);
      readField("Task", &TaskListItem::Task);
      readField("Notes", &TaskListItem::Notes);
    }
    result = FinishReading(file);
  });
  if (!finished) {
    file.LetHideError(false);
    return 0;
  }
  return result;
}

int32_t WriteTaskListBlock(const TaskListData& list, clsMVFileJSON& file, JsonTablePtr& parent) {
  int32_t result = 0;
  RunStep(kWritingLocation, [&] {
    // A block or task entry of another kind than a table is replaced: the
    // user's tasks are written whatever the file held there.
    bool added = false;
    const JsonTablePtr block = FindOrAddBlock(file, RootOf(file, parent), kBlock, added);
    const int16_t count = std::clamp<int16_t>(list.Count, 0, static_cast<int16_t>(kTaskListCapacity));
    file.SetIntegerToBlockTag(*block, "Count", count, true);
    for (int16_t i = 0; i < count; ++i) {
      const JsonTablePtr task = FindOrAddBlock(file, block, std::to_string(i), added);
      const TaskListItem& item = list.Items[static_cast<size_t>(i)];
      file.SetStringToBlockTag(*task, "Status", item.Status, true);
      file.SetStringToBlockTag(*task, "Type", item.Type, true);
      file.SetStringToBlockTag(*task, "Task", item.Task, true);
      file.SetStringToBlockTag(*task, "Notes", item.Notes, true);
    }
    if (file.ErrorsFound()) {
      ShowWarningMessage(WarningKind::Warning, "File write error",
                         std::string(kWritingLocation) + "\r\n" + file.GetParserErrors());
      file.ClearParserErrors();
      result = 0;
    } else {
      result = 1;
    }
  });
  return result;
}

}  // namespace varnel
