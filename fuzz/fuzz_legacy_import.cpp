// Any bytes read as a legacy project file, a legacy model file or the hull
// of a legacy project file (the first byte chooses), with the critical
// error handler answering go on or leave (the second byte): no crash, no
// read past the end, no number that is not finite, at most the task list's
// limit of tasks, and a refused hull-only import changes nothing.
#include "ImportFuzzSupport.h"

using namespace varnel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  fuzz::InstallServicesFor(data[1]);
  static const std::filesystem::path path = fuzz::ImportFilePath(".vl5");
  if (!WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(data + 2), size - 2))) {
    return 0;
  }
  ProjectObjects set = fuzz::NewImportSet();
  TaskListData tasks;
  switch (data[0] % 3) {
    case 0:
      ImportFileIntoNewSet(path, ImportFileKind::LegacyProject, set, tasks);
      break;
    case 1:
      ImportFileIntoNewSet(path, ImportFileKind::LegacyModel, set, tasks);
      break;
    default: {
      set.speedPerformance->LetCount(3);
      set.hull->LetLengthWL(12.5);
      const ImportReport report = ImportLegacyHullFileReport(path, set);
      if (report.outcome == ImportOutcome::Failed && set.hull->LengthWL() != 12.5) __builtin_trap();
      break;
    }
  }
  if (tasks.Count < 0 || tasks.Count > kMaxTaskCount) __builtin_trap();
  fuzz::CheckSpeeds(set);
  return 0;
}
