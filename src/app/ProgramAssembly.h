// The program put together, in one place for main() and for every test of
// the whole program: the run's graph hook on the project life cycle, the
// main window on the run's graph state, the report graphs drawn from the
// open project's graph, the program's hooks (ProgramHooks.h) and the end of
// the run; then the main window starts (MDIForm_Load), not yet shown.
// What differs between the program and a test comes in as ProgramWiring.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/ProgramGraphs.h"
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
};

// The main window and the graph hook of an assembled program. Taking it
// apart (TakeProgramApart, or the end of the object) closes the window and
// removes everything the assembly installed, the graph hook last.
struct AssembledProgram {
  AssembledProgram() = default;
  AssembledProgram(std::unique_ptr<ProgramGraphHook> hook, std::unique_ptr<frmVarnel> mainWindow);
  AssembledProgram(AssembledProgram&&) noexcept = default;
  AssembledProgram& operator=(AssembledProgram&& other) noexcept;
  ~AssembledProgram();

  std::unique_ptr<ProgramGraphHook> graphHook;
  std::unique_ptr<frmVarnel> window;
};

// `lifeCycle` and `graphState` must outlive the assembled program.
AssembledProgram AssembleProgram(ProjectLifeCycle& lifeCycle, GraphState& graphState, ProgramWiring wiring = {});
void TakeProgramApart(AssembledProgram& program);

}  // namespace varnel
