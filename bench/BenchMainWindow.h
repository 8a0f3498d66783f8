// The program assembled as main() assembles it, with a project opened
// through its start-up, for benchmarks that drive its commands (the
// application must exist first).
#pragma once

#include <string>

#include "app/ProgramAssembly.h"
#include "app/frmVarnel.h"
#include "graphs/GraphState.h"
#include "model/ProjectLifeCycle.h"

namespace varnel::bench {

struct MainWindowWithProject {
  explicit MainWindowWithProject(const std::string& path)
      : program(AssembleProgram(
            life, graphState, {.commandLine = path, .endProgram = {}, .modeWindows = {}, .afterHookInstalled = {}})),
        window(*program.window) {
    window.show();
  }
  // False when the project did not open (the window shows a new one).
  bool Opened(const std::string& fileName) const {
    return life.Objects().project->FileName() == fileName;
  }

  ProjectLifeCycle life;
  GraphState graphState;
  AssembledProgram program;
  frmVarnel& window;
};

}  // namespace varnel::bench
