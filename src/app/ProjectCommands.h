// The logic of the main window's project commands, free of Qt and of any
// window, so tests and benchmarks run it headless on a life cycle: Calculate,
// Clear results, Import, Export and the marking of results as stale. The
// main window wraps each in its window part (fades, rebuilds, dialogs).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/ProjectLifeCycle.h"

namespace varnel {

// Marks the results of each mode as needing calculation (true) or current,
// marks the project changed and refreshes the Calculate image.
void MarkNeedCalculate(ProjectLifeCycle& lifeCycle, bool needResistance, bool needPropulsion);

// ---- Calculate ----------------------------------------------------------------

// The text the warning box shows when a prediction failed without recording
// why (never the report of an earlier run). A prediction stopped by a
// run-time error shows the step that failed and the error instead, as a
// calculation error report ("<TAB>step", "Cause: ", "<TAB>Run-time error 6: Overflow").
inline constexpr const char* kFailedWithoutCause = "The prediction failed without a recorded cause.";

// What Calculate asks of the window around it; every member may be empty.
struct CalculateHooks {
  std::function<void()> commitEdits;         // ends the pending cell edits
  std::function<void()> switchToPropulsion;  // the sizing question's Yes
  std::function<void()> pumpEvents;          // lets the windows repaint
  std::function<void(int32_t mode)> fadeOut;      // the old graph, before the run
  std::function<void(int32_t mode)> showResults;  // rebuild and fade in, after it
  // The drivers; empty: the prediction drivers of the program.
  std::function<int32_t(ProjectObjects&)> resistanceDriver;
  std::function<int32_t(ProjectObjects&)> propulsionDriver;
};

enum class CalculateOutcome {
  Calculated,  // the driver succeeded (a warning may have been shown)
  Failed,      // the driver returned 0: the mode's results stay stale
};

struct CalculateResult {
  CalculateOutcome outcome = CalculateOutcome::Failed;
  int32_t mode = 0;  // the mode that was calculated (1 after the sizing question's Yes)
};

// One Calculate of the current mode on the open project. In resistance mode
// with the propeller sizing changed, asks whether to calculate propulsion
// instead; Yes switches (hooks.switchToPropulsion, which sets the mode) and
// calculates propulsion. Clears the error stacks, runs the driver under its
// calculation task, shows the collected errors once ("Warning!" box) and
// updates the flags: a resistance success marks resistance current and
// propulsion stale; a failure leaves the mode's results stale. A prediction
// during which a run-time error reached the error window fails whatever
// its driver returned, and its warning names the first such error. A propulsion
// Calculate while the resistance results are stale first runs the resistance
// prediction just so (its own task, driver and warning; the resistance window
// is not rebuilt) and then propulsion whatever its outcome: resistance is
// current afterwards only when its prediction succeeded.
CalculateResult RunCalculate(ProjectLifeCycle& lifeCycle, const CalculateHooks& hooks);

// ---- Clear results ----------------------------------------------------------------

// Sets the computed results of every speed to 0 in both modes; the speeds,
// the check values and all input data stay, among them the results the user
// enters or holds under "Lock" (KeptResultsOf). Both modes' results then
// need a Calculate, as in a project just opened; the project is not marked
// changed.
void ClearAllResults(ProjectLifeCycle& lifeCycle);

// ---- Import and export ---------------------------------------------------------------

// The File > Import types in the dialog's order, and the export types.
inline constexpr int32_t kImportLegacyProject = 0;
inline constexpr int32_t kImportLegacyHullOnly = 1;
inline constexpr int32_t kImportShipObject = 2;
inline constexpr int32_t kImportLegacyModel = 3;
inline constexpr int32_t kImportOstrana = 4;
std::string ImportFilter();
std::string ExportFilter();

// The save question asked before an import of that type.
std::string ImportSaveQuestion(int32_t importType);

enum class ImportCommandResult {
  Imported,    // a new project, or the hull, is in place
  Incomplete,  // as Imported, after the "File Import Warning"
  Failed,      // nothing changed; one message was shown
};

// Reads the file of the chosen type. Types 0, 2, 3 and 4 read into a new
// project set (with an empty task list unless the file brought one) that is
// installed only when the import did not fail, then named "untitled.mvvl" in
// the file's folder. Type 1 takes the hull into the open project and marks
// both results stale and the project changed.
ImportCommandResult ImportProjectFile(ProjectLifeCycle& lifeCycle, const std::string& path,
                                      int32_t importType);

// Writes the open project as the chosen export type (0 legacy project, 1 ship
// object). A file without write permission gets the read-only message and is
// not touched; a writer's result of 0 gets the export error. True when written.
bool ExportProjectFile(ProjectLifeCycle& lifeCycle, const std::string& path, int32_t exportType);

}  // namespace varnel
