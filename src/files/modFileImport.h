// Import of legacy project files (".vl5"), legacy model files (".mdl"), the
// sister program's project files (".mvf") and ship object files (".ship").
//
// Every reader fills the objects it is given (an object set, a task list)
// and never the open project's; it returns 1 when the file held every block
// and key it looked for, recognised, else 0, having stored everything it
// could. At its end it clears the error stacks of the set it filled and
// calls the clear-all-stacks hook of the open project.
//
// Run-time errors: each block and each key row is its own step of the error
// trap, under the block's location text ("Reading [Hull] block") with one
// line per key found missing so far; retry runs the row again, go on
// continues with the next row, leave ends the import at once with 0 (and
// the stacks are not cleared).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "model/ProjectObjects.h"
#include "model/TaskList.h"

namespace varnel {

// How an import ended, for the command that shows it.
enum class ImportOutcome {
  Complete,    // result 1
  Incomplete,  // result 0: the caller shows the "File Import Warning" and keeps the data
  Failed,      // unreadable, of another kind (none of the blocks only its kind
               // carries, no ship object document), or left: discard the set
};

struct ImportReport {
  int32_t result = 0;
  ImportOutcome outcome = ImportOutcome::Failed;
  // The values read as 0 because their field cannot hold them, one line
  // each, for the "File Import Warning".
  std::string namedValues;
  // Failed because a run-time error stopped the reading (whatever the
  // answer in the error window), not because the file is unreadable.
  bool stopped = false;
  // Failed unread, and why ("The file is ... bytes long; ..."); "" otherwise.
  std::string refusal{};
};

// The kinds of file File > Import reads into a new project.
enum class ImportFileKind { LegacyProject, LegacyModel, Ostrana, ShipObject };

// The import entry point: reads the file into `set` and `tasks`, which the
// caller has just made new and empty (a new project set, an empty task
// list). On Failed the caller discards the set, so the open project is
// never replaced by a half-imported one.
ImportReport ImportFileIntoNewSet(const std::filesystem::path& path, ImportFileKind kind,
                                  ProjectObjects& set, TaskListData& tasks);

// ---- Legacy project and model files ------------------------------------------

// Header, data, results and task list readers in this order.
int32_t ImportLegacyVL5File(const std::filesystem::path& path, ProjectObjects& set,
                            TaskListData& tasks);
// Header, data and results of a model file (no task list).
int32_t ImportLegacyMDLFile(const std::filesystem::path& path, ProjectObjects& set);
// Header and results only, for a graph overlay's set; the report says
// Failed when the file held none of the blocks they read.
ImportReport LegacyVL5ResultsImport(const std::filesystem::path& path, ProjectObjects& set);
int32_t ImportLegacyVL5ResultsBlock(const std::filesystem::path& path, ProjectObjects& set);

// The four readers, each usable alone. `isModelFile` is true for ".mdl".
int32_t ImportLegacyHeaderBlocks(const std::filesystem::path& path, ProjectObjects& set,
                                 bool isModelFile);
int32_t ImportLegacyDataBlocks(const std::filesystem::path& path, ProjectObjects& set,
                               bool isModelFile);
int32_t ImportLegacyResultsBlocks(const std::filesystem::path& path, ProjectObjects& set,
                                  bool isModelFile);
// At most kMaxTaskCount tasks; "TaskCount" 1 reads "Task1".
int32_t ImportLegacyTaskListBlock(const std::filesystem::path& path, TaskListData& tasks);

// ---- Hull-only import ------------------------------------------------------------

// Takes the water and hull of a legacy project file into the open set `set`,
// in its units, after the whole file was read; warns (through the user
// messages) that the water changes and that the hull-dependent results go,
// then resets them when `resetPerformanceData`. A file without [Hull] is
// refused and changes nothing; without [Condition] the water stays.
ImportReport ImportLegacyHullFileReport(const std::filesystem::path& path, ProjectObjects& set,
                                        bool resetPerformanceData = true);
int32_t ImportLegacyHullFile(const std::filesystem::path& path, ProjectObjects& set,
                             bool resetPerformanceData = true);

// ---- The sister program's project file -------------------------------------------

int32_t ImportOstranaFile(const std::filesystem::path& path, ProjectObjects& set);

// ---- Ship object file --------------------------------------------------------------

// Reads the eight blocks into the given objects (only those). 1 when the
// reading ran to its end, also with blocks or keys missing, which asks the
// "File specification warning" question once; 0 after a run-time error.
int32_t ImportShipObjectFile(const std::filesystem::path& path, clsMVProject& project,
                             clsMVUnits& units, clsMVWaterProperties& water, clsMVHull& hull,
                             clsMVAppendage& appendage, clsMVITTC78Expansion& ittc78,
                             clsMVPropeller& propeller, clsMVSpeedPerformance& speeds);
int32_t ImportShipObjectFile(const std::filesystem::path& path, ProjectObjects& set);

}  // namespace varnel
