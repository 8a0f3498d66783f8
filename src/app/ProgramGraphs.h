// The graphs' part of the open project: one graph state for the run and the
// hook through which the project life cycle makes each new set's graph
// objects, installs them with the set and resets the default selections.
#pragma once

#include <memory>

#include "graphs/GraphState.h"
#include "graphs/results/ProjectGraphsHolder.h"
#include "model/ProjectLifeCycle.h"

namespace varnel {

class ProgramGraphHook final : public IProjectGraphHook {
 public:
  // The program's hooks install it as the life cycle's graph hook
  // (ProgramHooks.h); both must outlive the hook's use.
  ProgramGraphHook(GraphState& state, ProjectLifeCycle& lifeCycle);
  ProgramGraphHook(const ProgramGraphHook&) = delete;
  ProgramGraphHook& operator=(const ProgramGraphHook&) = delete;

  std::shared_ptr<ProjectGraphObjects> MakeProjectGraphs() override;
  void ProjectInstalled(ProjectSet& set) override;
  void SetDefaultGraphSelections() override;
  // The open project's graphs (nullptr before the first project).
  ProjectGraphs* Current() const { return hook_.Current(); }

 private:
  GraphProjectHook hook_;
  ProjectLifeCycle& lifeCycle_;
};

}  // namespace varnel
