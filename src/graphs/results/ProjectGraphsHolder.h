// The graph objects a project set carries: the program's graph hook makes
// them with every set. The mode windows draw with them, the graph commands
// save them and the reports draw them, so all show the same graph.
#pragma once

#include <memory>

#include "graphs/GraphState.h"
#include "model/ProjectLifeCycle.h"
#include "model/ProjectSet.h"

namespace varnel {

class ProjectGraphsHolder final : public ProjectGraphObjects {
 public:
  explicit ProjectGraphsHolder(std::shared_ptr<ProjectGraphs> graphs) : graphs(std::move(graphs)) {}
  std::shared_ptr<ProjectGraphs> graphs;
};

// The set's graph objects; nullptr when it carries none (no graph hook was installed).
ProjectGraphs* GraphsOf(ProjectSet& set);
// The open project's; nullptr without a project or graph objects.
ProjectGraphs* OpenProjectGraphs(ProjectLifeCycle& life);

}  // namespace varnel
