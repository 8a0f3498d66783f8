#include "app/ProgramAssembly.h"

#include <memory>
#include <string>
#include <utility>

#include "app/ProgramHooks.h"
#include "graphs/GraphState.h"
#include "model/ProjectLifeCycle.h"
#include "reports/ReportAssembly.h"

namespace varnel {

AssembledProgram::~AssembledProgram() { TakeProgramApart(*this); }

AssembledProgram AssembleProgram(ProjectLifeCycle& lifeCycle, GraphState& graphState, ProgramWiring wiring) {
  AssembledProgram program;
  program.graphHook = std::make_unique<ProgramGraphHook>(graphState, lifeCycle);
  program.window = std::make_unique<frmVarnel>(lifeCycle, std::move(wiring.modeWindows));
  frmVarnel& window = *program.window;
  window.SetGraphState(&graphState);
  // Reports: the assembly of every report and the sizing window's report.
  window.SetReportBuilder(BuildReportForMode);
  window.SetSizingReportBuilder([](IReportControl& control, const ProjectObjects& objects, const std::string&) {
    BuildPropellerSizingReport(control, objects);
  });
  program.hooks = InstallProgramHooks({lifeCycle, graphState, *program.graphHook, window,
                                       std::move(wiring.endProgram), std::move(wiring.afterHookInstalled)});
  window.MDIForm_Load(wiring.commandLine);
  return program;
}

void TakeProgramApart(AssembledProgram& program) {
  program.hooks.RemoveAll();
  program.window.reset();
  program.graphHook.reset();
}

}  // namespace varnel
