// The program's main window with a project opened through its start-up, for
// benchmarks that drive its commands (the application must exist first).
#pragma once

#include <string>

#include "app/ProgramGraphs.h"
#include "app/frmVarnel.h"
#include "graphs/GraphState.h"
#include "model/ProjectLifeCycle.h"

namespace varnel::bench {

struct MainWindowWithProject {
  explicit MainWindowWithProject(const std::string& path) {
    window.SetGraphState(&graphState);
    window.MDIForm_Load(path);
    window.show();
  }
  // False when the project did not open (the window shows a new one).
  bool Opened(const std::string& fileName) const {
    return life.Objects().project->FileName() == fileName;
  }

  ProjectLifeCycle life;
  GraphState graphState;
  ProgramGraphHook graphHook{graphState, life};
  frmVarnel window{life};
};

}  // namespace varnel::bench
