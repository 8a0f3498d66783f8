// The main window put together as the program's start-up does it (its graph
// hook, the mode windows' graph state and the program's hooks), loaded but not
// shown, and taken apart again; for fixtures that test the whole program.
#pragma once

#include <memory>
#include <string>

#include "app/ProgramGraphs.h"
#include "app/ProgramHooks.h"
#include "app/frmVarnel.h"
#include "graphs/GraphState.h"
#include "model/ProjectLifeCycle.h"
#include "platform/qt/ThemeDecoration.h"
#include "prediction/modEstimateWindow.h"
#include "shell/modMVInterfaceTheme.h"
#include "ui/ModeWindowHooks.h"

namespace varnel::test {

inline void AssembleProgramMainWindow(ProjectLifeCycle& life, GraphState& graphState,
                                      std::unique_ptr<ProgramGraphHook>& graphHook,
                                      std::unique_ptr<frmVarnel>& window) {
  SetThemeFontQueries({[](const std::string&) { return false; }, [] { return false; }});
  graphHook = std::make_unique<ProgramGraphHook>(graphState, life);
  window = std::make_unique<frmVarnel>(life);
  window->SetGraphState(&graphState);
  SetModeWindowGraphState(&graphState);
  InstallProgramHooks(life, *window);
  window->MDIForm_Load("");
}

inline void DisassembleProgramMainWindow(std::unique_ptr<ProgramGraphHook>& graphHook,
                                         std::unique_ptr<frmVarnel>& window) {
  window.reset();
  SetEstimateWindowServices({});
  SetThemeDecoration(nullptr);
  SetModeWindowGraphState(nullptr);
  graphHook.reset();
  SetThemeFontQueries({});
}

}  // namespace varnel::test
