// Every hook the program installs program-wide once its main window exists,
// installed by one routine and removed by one: the graph hook on the project
// life cycle, the run's graph state for the mode windows and the graph
// reports, the main window as the windows' main-window interface with its
// task priority routine and Calculate image, the theme as the windows'
// decoration (panels and shadows of the Method Expert), the estimate
// window's services over the open project (the method checks over the open
// set in the current mode, and its "A/B" button driving the main window's
// "ShowAsCoefs" button and the active entry table), the propulsor, sizing
// and reference windows, the sizing window's report, the page setup the
// options window edits, and the end of the run.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace varnel {

class GraphState;
class ProgramGraphHook;
class ProjectLifeCycle;
class frmVarnel;

// One hook as installed: its name, whether it is in place now, and how it
// comes out again.
struct ProgramHook {
  std::string name;
  std::function<bool()> installed;
  std::function<void()> remove;
};
using ProgramHooks = std::vector<ProgramHook>;

// What the hooks point at; each must outlive the hooks' removal (the
// window's address is only compared once it is gone).
struct ProgramHookTargets {
  ProjectLifeCycle& lifeCycle;
  GraphState& graphState;
  ProgramGraphHook& graphHook;
  frmVarnel& window;
  // What ending the program does; empty: no end is installed.
  std::function<void()> endProgram;
};

// Installs every program-wide hook and returns them in the order installed.
ProgramHooks InstallProgramHooks(ProgramHookTargets targets);
// Removes the hooks, the last installed first, and empties the list.
void RemoveProgramHooks(ProgramHooks& hooks);

}  // namespace varnel
