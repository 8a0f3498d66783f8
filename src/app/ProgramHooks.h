// Every hook the program installs program-wide once its main window exists,
// installed by one routine and removed by one: the graph hook on the project
// life cycle, the run's graph state for the graph reports, the main window
// as the windows' main-window interface with its task priority routine and
// Calculate image, the theme as the windows' decoration (panels and shadows
// of the Method Expert), the estimate window's services over the open
// project (the method checks over the open set in the current mode, and its
// "A/B" button driving the main window's "ShowAsCoefs" button and the active
// entry table), the propulsor, sizing and reference windows, the sizing
// window's report, the page setup the options window edits, and the end of
// the run.
//
// Hooks that live elsewhere, each with the object whose life it follows:
// - The project life cycle installs the critical error handler's rescue copy
//   writer and exit hook and the import readers' clear-all-stacks hook when
//   it is made, and the engine's view of the open project with each project
//   it installs (ProjectLifeCycle.h): the engine needs them with or without
//   a main window, and they point into the life cycle alone.
// - The propulsion window is the propulsor table's link to a propulsion
//   window (PropulsorTableLinks.h) for as long as it exists: the link is the
//   window itself, made and ended with it.
// - main() installs the critical error handler before anything else, and
//   removes it last.
// The mode windows are handed the run's graph state when they are made.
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

// The hooks installed, in their order. Installing one lists it in the same
// step, and the list takes every hook on it out again when it is emptied or
// goes: an installation that throws halfway leaves none of them in place.
class ProgramHooks {
 public:
  // `afterInstall`: told of each hook once it is in place (tests stand a
  // failed installation in by throwing from it).
  explicit ProgramHooks(std::function<void(const ProgramHook&)> afterInstall = {});
  ProgramHooks(ProgramHooks&& other) noexcept;
  ProgramHooks& operator=(ProgramHooks&& other) noexcept;
  ProgramHooks(const ProgramHooks&) = delete;
  ProgramHooks& operator=(const ProgramHooks&) = delete;
  ~ProgramHooks();

  // Runs `install` and lists the hook as `name`; `installed` tells whether
  // it is in place, `remove` takes it out.
  void Install(std::string name, const std::function<void()>& install, std::function<bool()> installed,
               std::function<void()> remove);
  // Removes the hooks, the last installed first, and empties the list.
  void RemoveAll();
  const std::vector<ProgramHook>& List() const { return hooks_; }

 private:
  std::vector<ProgramHook> hooks_;
  std::function<void(const ProgramHook&)> afterInstall_;
};

// What the hooks point at; each must outlive the hooks' removal (the
// window's address is only compared once it is gone).
struct ProgramHookTargets {
  ProjectLifeCycle& lifeCycle;
  GraphState& graphState;
  ProgramGraphHook& graphHook;
  frmVarnel& window;
  // What ending the program does; empty: no end is installed.
  std::function<void()> endProgram;
  // Passed on to the ProgramHooks made (tests only).
  std::function<void(const ProgramHook&)> afterInstall;
};

// Installs every program-wide hook and returns them in the order installed;
// when one fails, the ones before it are removed again and the failure
// goes on to the caller.
ProgramHooks InstallProgramHooks(ProgramHookTargets targets);

}  // namespace varnel
