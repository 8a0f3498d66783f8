// The three drivers of the legacy import and their four readers.
#include <array>
#include <string_view>

#include "files/ImportRunReport.h"
#include "files/LegacyImportBlocks.h"
#include "model/ClearAllErrorStacksHook.h"

namespace varnel {
namespace {

// The blocks that only a legacy project or model file carries; a file with
// none of them is of another kind and is not read. [Units], [Wind] and
// [Results] are left out: the exchange files hold them too.
constexpr std::array<std::string_view, 14> kLegacyOwnBlocks{
    "Varnel",     "Condition", "Hull",     "Resistance", "Other",    "Seas",      "Channel",
    "System",     "Appendages", "OptSystem", "Speeds",   "TaskList", "BladeScan", "BargeTrain"};

int32_t HeaderBlocks(const std::filesystem::path& path, ProjectObjects& set, bool isModelFile,
                     ImportRun& run) {
  BlockTagImport in(path, run);
  ReadLegacyVarnelBlock(in, *set.project);
  ReadLegacyUnitsBlock(in, *set.units);
  ReadLegacyConditionBlock(in, *set.waterProperties, isModelFile);
  if (run.left) return 0;
  ClearImportErrorStacks(set);
  return in.Result();
}

// The header of a project read whole: a standard water then holds its
// standard values in the file's units, so the hull and the results read
// next are reckoned with the water the project keeps.
int32_t ProjectHeaderBlocks(const std::filesystem::path& path, ProjectObjects& set, bool isModelFile,
                            ImportRun& run) {
  const int32_t result = HeaderBlocks(path, set, isModelFile, run);
  if (!run.left) set.waterProperties->ApplyWaterDefinition();
  return result;
}

int32_t DataBlocks(const std::filesystem::path& path, ProjectObjects& set, bool isModelFile,
                   ImportRun& run) {
  BlockTagImport in(path, run);
  ReadLegacyHullBlock(in, *set.units, *set.hull, set.propulsion.get());
  if (isModelFile) {
    ReadLegacyModelResistance(in, set);
  } else {
    ReadLegacyResistanceBlock(in, set);
    ReadLegacyEnvironmentBlocks(in, set);
    ReadLegacySystemBlock(in, set);
    ReadLegacyAppendagesBlock(in, set);
    ReadLegacyOptSystemBlock(in, set);
  }
  if (run.left) return 0;
  ClearImportErrorStacks(set);
  return in.Result();
}

int32_t ResultsBlocks(const std::filesystem::path& path, ProjectObjects& set, bool isModelFile,
                      ImportRun& run) {
  BlockTagImport in(path, run);
  ReadLegacyResultBlocks(in, set, isModelFile);
  if (run.left) return 0;
  ClearImportErrorStacks(set);
  return in.Result();
}

int32_t TaskListBlock(const std::filesystem::path& path, TaskListData& tasks, ImportRun& run) {
  BlockTagImport in(path, run);
  ReadLegacyTaskListBlock(in, tasks);
  if (run.left) return 0;
  ClearAllErrorStacks();
  return in.Result();
}

// The frame of a driver: the readers as steps, then the result and the
// cleared stacks (not after a "leave"). With `ownBlocks`, a file holding
// none of them is refused before any reader runs.
template <class Steps>
ImportReport Drive(const std::filesystem::path& path, ProjectObjects& set,
                   std::span<const std::string_view> ownBlocks, Steps&& steps) {
  ImportRun run;
  if (!ownBlocks.empty()) {
    if (!HoldsAnyBlock(run, path, ownBlocks)) return {0, ImportOutcome::Failed, {}};
    // A file of its kind, also when no reader takes its blocks ([BladeScan]).
    ++run.blocksFound;
  }
  bool failed = false;
  steps(run, failed);
  if (run.left) return MakeImportReport(run, 0);
  ClearImportErrorStacks(set);
  return MakeImportReport(run, failed ? 0 : 1);
}

}  // namespace

ImportReport LegacyVL5Import(const std::filesystem::path& path, ProjectObjects& set,
                             TaskListData& tasks) {
  return Drive(path, set, kLegacyOwnBlocks, [&](ImportRun& run, bool& failed) {
    const char* location = "Importing Legacy VL5 file";
    RunDriverStep(run, location, failed, [&] { return ProjectHeaderBlocks(path, set, false, run); });
    RunDriverStep(run, location, failed, [&] { return DataBlocks(path, set, false, run); });
    RunDriverStep(run, location, failed, [&] { return ResultsBlocks(path, set, false, run); });
    RunDriverStep(run, location, failed, [&] { return TaskListBlock(path, tasks, run); });
  });
}

ImportReport LegacyMDLImport(const std::filesystem::path& path, ProjectObjects& set) {
  return Drive(path, set, kLegacyOwnBlocks, [&](ImportRun& run, bool& failed) {
    const char* location = "Importing Legacy MDL file";
    RunDriverStep(run, location, failed, [&] { return ProjectHeaderBlocks(path, set, true, run); });
    RunDriverStep(run, location, failed, [&] { return DataBlocks(path, set, true, run); });
    RunDriverStep(run, location, failed, [&] { return ResultsBlocks(path, set, true, run); });
  });
}

int32_t ImportLegacyVL5File(const std::filesystem::path& path, ProjectObjects& set,
                            TaskListData& tasks) {
  return LegacyVL5Import(path, set, tasks).result;
}

int32_t ImportLegacyMDLFile(const std::filesystem::path& path, ProjectObjects& set) {
  return LegacyMDLImport(path, set).result;
}

ImportReport LegacyVL5ResultsImport(const std::filesystem::path& path, ProjectObjects& set) {
  return Drive(path, set, {}, [&](ImportRun& run, bool& failed) {
    const char* location = "Importing Legacy VL5 results block";
    RunDriverStep(run, location, failed, [&] { return HeaderBlocks(path, set, false, run); });
    RunDriverStep(run, location, failed, [&] { return ResultsBlocks(path, set, false, run); });
  });
}

int32_t ImportLegacyVL5ResultsBlock(const std::filesystem::path& path, ProjectObjects& set) {
  return LegacyVL5ResultsImport(path, set).result;
}

int32_t ImportLegacyHeaderBlocks(const std::filesystem::path& path, ProjectObjects& set,
                                 bool isModelFile) {
  ImportRun run;
  return HeaderBlocks(path, set, isModelFile, run);
}

int32_t ImportLegacyDataBlocks(const std::filesystem::path& path, ProjectObjects& set,
                               bool isModelFile) {
  ImportRun run;
  return DataBlocks(path, set, isModelFile, run);
}

int32_t ImportLegacyResultsBlocks(const std::filesystem::path& path, ProjectObjects& set,
                                  bool isModelFile) {
  ImportRun run;
  return ResultsBlocks(path, set, isModelFile, run);
}

int32_t ImportLegacyTaskListBlock(const std::filesystem::path& path, TaskListData& tasks) {
  ImportRun run;
  return TaskListBlock(path, tasks, run);
}

}  // namespace varnel
