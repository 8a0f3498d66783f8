#include "app/ProgramAssembly.h"

#include <utility>

#include "app/ProgramHooks.h"
#include "graphs/GraphState.h"
#include "graphs/results/ProjectGraphsHolder.h"
#include "model/ProjectLifeCycle.h"
#include "reports/ReportAssembly.h"
#include "reports/qt/ReportGraphSurfaces.h"
#include "ui/ModeWindowHooks.h"

namespace varnel {

AssembledProgram::AssembledProgram(std::unique_ptr<ProgramGraphHook> hook, std::unique_ptr<frmVarnel> mainWindow)
    : graphHook(std::move(hook)), window(std::move(mainWindow)) {}

AssembledProgram& AssembledProgram::operator=(AssembledProgram&& other) noexcept {
  if (this != &other) {
    TakeProgramApart(*this);
    graphHook = std::move(other.graphHook);
    window = std::move(other.window);
  }
  return *this;
}

AssembledProgram::~AssembledProgram() { TakeProgramApart(*this); }

AssembledProgram AssembleProgram(ProjectLifeCycle& lifeCycle, GraphState& graphState, ProgramWiring wiring) {
  AssembledProgram program(std::make_unique<ProgramGraphHook>(graphState, lifeCycle),
                           std::make_unique<frmVarnel>(lifeCycle, std::move(wiring.modeWindows)));
  frmVarnel& window = *program.window;
  window.SetGraphState(&graphState);
  SetModeWindowGraphState(&graphState);
  // Graph reports draw the open project's graph of the mode, selected as the window shows it.
  InstallQtReportGraphEnvironment(graphState, [&lifeCycle, &graphState](int32_t mode) -> clsMVCoordinateGraph* {
    ProjectGraphs* graphs = OpenProjectGraphs(lifeCycle);
    if (graphs == nullptr) return nullptr;
    graphs->SelectGraph(graphState, mode);
    return graphs->CoordinateGraph.get();
  });
  InstallProgramHooks(lifeCycle, window);
  lifeCycle.SetEndProgram(std::move(wiring.endProgram));
  window.MDIForm_Load(wiring.commandLine);
  return program;
}

void TakeProgramApart(AssembledProgram& program) {
  if (program.window == nullptr && program.graphHook == nullptr) return;
  program.window.reset();
  RemoveProgramHooks();
  SetReportGraphEnvironment({});
  SetModeWindowGraphState(nullptr);
  if (program.graphHook != nullptr) program.graphHook->LifeCycle().SetEndProgram({});
  program.graphHook.reset();
}

}  // namespace varnel
