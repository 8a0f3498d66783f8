// The graph object a mode window draws with: the open project's Single or
// Multiple graph of the window's mode, as the graph state's kind selects
// it. These are the objects the custom graph's compare files and legend
// go into and the ones the save command and the reports draw, so the
// screen shows the same graph. Without graph objects in the project (no
// graph hook installed) the window's own stand in.
#pragma once

#include <cstdint>

#include "graphs/GraphState.h"

namespace varnel {

class ProjectLifeCycle;

class ModeGraphObjects {
 public:
  explicit ModeGraphObjects(int32_t mode) : mode_(mode) {}

  // The window's activation: the Single graph shows no legend (position 1);
  // the kind's graph becomes the one in use.
  void Activate(ProjectLifeCycle& life, const GraphState& state);
  // The graph in use, selected afresh by the kind: every drawing follows
  // the current kind.
  clsMVCoordinateGraph& InUse(ProjectLifeCycle& life, const GraphState& state);

 private:
  ProjectGraphs& Graphs(ProjectLifeCycle& life);

  int32_t mode_;
  ProjectGraphs own_;
};

}  // namespace varnel
