// [TaskList] of the legacy project file: "TaskCount" and one line per task,
// "Task1=Status|Type|Task|Notes" and so on, as the legacy import reads them.
#include <algorithm>
#include <array>
#include <string>

#include "files/LegacyTagTable.h"

namespace varnel {
namespace {

using S = LegacyExportSource;

// The import splits a task line at every "|" and reads one line per tag:
// a field holding either would lose its task.
constexpr char kSeparator = '|';
constexpr char kSeparatorInField = '/';

std::string FieldText(const std::string& field, bool& replaced) {
  std::string text;
  text.reserve(field.size());
  for (size_t i = 0; i < field.size(); ++i) {
    const char c = field[i];
    if (c == kSeparator) {
      text += kSeparatorInField;
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < field.size() && field[i + 1] == '\n') ++i;
      text += ' ';
    } else {
      text += c;
      continue;
    }
    replaced = true;
  }
  return text;
}

// The tasks written: the list's count, at most as many as a list holds.
int16_t ListedCount(S& s) {
  return static_cast<int16_t>(
      std::clamp<int32_t>(s.tasks.Count, 0, static_cast<int32_t>(kTaskListCapacity)));
}

bool Listed(S& s, size_t index) { return index < static_cast<size_t>(ListedCount(s)); }

}  // namespace

std::string LegacyTaskLine(const TaskListItem& item, bool& replaced) {
  replaced = false;
  return FieldText(item.Status, replaced) + kSeparator + FieldText(item.Type, replaced) +
         kSeparator + FieldText(item.Task, replaced) + kSeparator +
         FieldText(item.Notes, replaced);
}

std::span<const LegacyTag> LegacyTaskListTags() {
  static const std::array<std::string, kTaskListCapacity> kKeys = [] {
    std::array<std::string, kTaskListCapacity> keys;
    for (size_t n = 0; n < keys.size(); ++n) keys[n] = "Task" + std::to_string(n + 1);
    return keys;
  }();
  static const std::array<LegacyTag, kTaskListCapacity + 1> kTags = [] {
    std::array<LegacyTag, kTaskListCapacity + 1> tags;
    tags[0] = Integer("TaskCount", ListedCount);
    for (size_t n = 0; n < kKeys.size(); ++n) {
      // A task beyond the list's count leaves its key out.
      tags[n + 1] = {kKeys[n], LegacyForm::Text,
                     [n](S& s) {
                       bool unused = false;
                       return Listed(s, n) ? LegacyValue(LegacyTaskLine(s.tasks.Items[n], unused))
                                           : LegacyValue();
                     },
                     nullptr,
                     [n](S& s) {
                       bool replaced = false;
                       if (Listed(s, n)) LegacyTaskLine(s.tasks.Items[n], replaced);
                       return replaced;
                     }};
    }
    return tags;
  }();
  return kTags;
}

}  // namespace varnel
