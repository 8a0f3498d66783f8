// Any bytes read as a task list file, the first byte choosing the critical
// error handler's answer (go on or leave): no crash, no read past the end,
// and at most the task list's limit of tasks.
#include "ImportFuzzSupport.h"
#include "model/TaskListFile.h"

using namespace varnel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  fuzz::InstallServicesFor(data[0]);
  static const std::filesystem::path path = fuzz::ImportFilePath(".task");
  if (!WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1))) {
    return 0;
  }
  TaskListData list;
  ReadTaskListFile(path, list);
  if (list.Count < 0 || list.Count > kMaxTaskCount) __builtin_trap();
  return 0;
}
