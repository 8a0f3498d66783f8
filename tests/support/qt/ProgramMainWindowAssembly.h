// The program assembled as main() assembles it (app/ProgramAssembly.h), for
// the tests of the whole program, into the fixture's graph hook and main
// window (loaded, not shown; a program assembled into them before is taken
// apart first), and taken apart again. The theme's font
// queries answer that no font of choice is installed, so that the windows
// look alike on every machine.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "app/ProgramAssembly.h"
#include "app/ProgramGraphs.h"
#include "app/frmVarnel.h"
#include "graphs/GraphState.h"
#include "model/ProjectLifeCycle.h"
#include "shell/modMVInterfaceTheme.h"

namespace varnel::test {

inline void DisassembleProgramMainWindow(std::unique_ptr<ProgramGraphHook>& graphHook,
                                         std::unique_ptr<frmVarnel>& window) {
  AssembledProgram program(std::move(graphHook), std::move(window));
  TakeProgramApart(program);
  SetThemeFontQueries({});
}

inline void AssembleProgramMainWindow(ProjectLifeCycle& life, GraphState& graphState,
                                      std::unique_ptr<ProgramGraphHook>& graphHook,
                                      std::unique_ptr<frmVarnel>& window, ProgramWiring wiring = {}) {
  DisassembleProgramMainWindow(graphHook, window);
  SetThemeFontQueries({[](const std::string&) { return false; }, [] { return false; }});
  AssembledProgram program = AssembleProgram(life, graphState, std::move(wiring));
  graphHook = std::move(program.graphHook);
  window = std::move(program.window);
}

}  // namespace varnel::test
