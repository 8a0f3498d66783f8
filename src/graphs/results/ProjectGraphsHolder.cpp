#include "graphs/results/ProjectGraphsHolder.h"

namespace varnel {

ProjectGraphs* GraphsOf(ProjectSet& set) {
  auto* holder = dynamic_cast<ProjectGraphsHolder*>(set.graphs.get());
  return holder != nullptr ? holder->graphs.get() : nullptr;
}

ProjectGraphs* OpenProjectGraphs(ProjectLifeCycle& life) {
  return life.HasProject() ? GraphsOf(life.Open()) : nullptr;
}

}  // namespace varnel
