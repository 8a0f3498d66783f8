// The program put together, in one place for main() and for every test of
// the whole program: the run's graph hook and the main window with its
// graph state and report builders, then every program-wide hook through the
// one routine that installs them (ProgramHooks.h lists them); then the main
// window starts (MDIForm_Load), not yet shown.
// What differs between the program and a test comes in as ProgramWiring.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/ProgramGraphs.h"
#include "app/ProgramHooks.h"
#include "app/frmVarnel.h"

namespace varnel {

class GraphState;
class ProjectLifeCycle;

struct ProgramWiring {
  // The program's arguments joined by one blank (CommandLineText).
  std::string commandLine;
  // What ending the program does (the program leaves its event loop);
  // empty: nothing.
  std::function<void()> endProgram;
  // Makes the two mode windows; empty: the program's.
  ModeWindowFactory modeWindows;
  // Told of each program-wide hook once installed (tests only; a throw
  // stands for a failed installation, ProgramHooks).
  std::function<void(const ProgramHook&)> afterHookInstalled;
};

// The main window, the graph hook and the hooks of an assembled program.
// Taking it apart (TakeProgramApart, or the end of the object) removes every
// hook the assembly installed, then closes the window and ends the graph
// hook; an assembly that fails halfway is taken apart the same way. It
// moves only into a new object: assigning an assembled program over another
// would take the old one apart after the new one had been assembled,
// removing the new one's hooks.
struct AssembledProgram {
  AssembledProgram() = default;
  AssembledProgram(AssembledProgram&& other) noexcept = default;
  AssembledProgram& operator=(AssembledProgram&&) = delete;
  ~AssembledProgram();

  std::unique_ptr<ProgramGraphHook> graphHook;
  std::unique_ptr<frmVarnel> window;
  // What InstallProgramHooks installed, in its order.
  ProgramHooks hooks;
};

// `lifeCycle` and `graphState` must outlive the assembled program.
AssembledProgram AssembleProgram(ProjectLifeCycle& lifeCycle, GraphState& graphState, ProgramWiring wiring = {});
void TakeProgramApart(AssembledProgram& program);

}  // namespace varnel
