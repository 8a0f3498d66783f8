#include "app/ProgramGraphs.h"

namespace varnel {

ProgramGraphHook::ProgramGraphHook(GraphState& state, ProjectLifeCycle& lifeCycle)
    : hook_(state), lifeCycle_(lifeCycle) {}

std::shared_ptr<ProjectGraphObjects> ProgramGraphHook::MakeProjectGraphs() {
  return std::make_shared<ProjectGraphsHolder>(hook_.MakeProjectGraphs());
}

void ProgramGraphHook::ProjectInstalled(ProjectSet& set) {
  if (ProjectGraphs* graphs = GraphsOf(set)) hook_.ProjectInstalled(*graphs, lifeCycle_.CurrentMode());
}

void ProgramGraphHook::SetDefaultGraphSelections() { hook_.SetDefaultGraphSelections(); }

}  // namespace varnel
