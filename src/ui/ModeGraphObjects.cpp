#include "ui/ModeGraphObjects.h"

#include "graphs/results/ProjectGraphsHolder.h"
#include "model/ProjectLifeCycle.h"

namespace varnel {

ProjectGraphs& ModeGraphObjects::Graphs(ProjectLifeCycle& life) {
  ProjectGraphs* project = OpenProjectGraphs(life);
  return project != nullptr ? *project : own_;
}

void ModeGraphObjects::Activate(ProjectLifeCycle& life, const GraphState& state) {
  ProjectGraphs& graphs = Graphs(life);
  const auto m = static_cast<size_t>(mode_);
  if (state.GraphKind[m] == 0) graphs.SingleGraphs[m]->SetGraphConfiguration(0, 1);
  graphs.SelectGraph(state, mode_);
}

clsMVCoordinateGraph& ModeGraphObjects::InUse(ProjectLifeCycle& life, const GraphState& state) {
  ProjectGraphs& graphs = Graphs(life);
  graphs.SelectGraph(state, mode_);
  return *graphs.CoordinateGraph;
}

}  // namespace varnel
