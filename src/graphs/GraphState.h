// What the results graph of each mode shows: the Single and Multiple graph
// selections, the graph kind, the Multiple graph's five slots (slot 0 the
// open project, slots 1 to 4 compare files) and whether the compare files
// are loaded. One GraphState lives for the run; whoever reads or writes it
// is handed it. In memory only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphs/clsMVCoordinateGraph.h"

namespace varnel {

struct GraphSelection {
  int16_t Preset = 0;
  int16_t XCode = 0;
  int16_t YCode = 0;
  friend bool operator==(const GraphSelection&, const GraphSelection&) = default;
};

struct CustomGraphSlotSettings {
  int32_t CompareFilesOn = 0;
  std::array<std::string, 5> SlotFile{};
  std::array<int32_t, 5> SlotOn{};
  std::array<int32_t, 5> SlotLineOn{};
  std::array<int32_t, 5> SlotMarkersOn{};
  std::array<int32_t, 5> SlotLineType{};
  std::array<std::string, 5> SlotText{};  // a text per slot the options window keeps
  std::array<int32_t, 5> SlotLineStyle{};
  friend bool operator==(const CustomGraphSlotSettings&, const CustomGraphSlotSettings&) = default;
};

// Whether compare slot `slot` (1 to 4) is in use: its "File n" switch is On
// while "Compare files" is On.
inline bool CompareSlotInUse(const CustomGraphSlotSettings& settings, int16_t slot) {
  return settings.CompareFilesOn == 1 && settings.SlotOn.at(static_cast<size_t>(slot)) == 1;
}

// What a compare file gave its slot of the Multiple graph: the points the
// overlay loader read and the legend text the options window set.
struct CompareSlotSeries {
  std::vector<double> X, Y;
  int16_t Count = 0;
  std::string LegendLabel;
};

// The line styles of a slot, in the order of the options window's list.
inline constexpr const char* kSlotLineStyleLabels[5] = {
    "Spline & Markers", "Polyline & Markers", "Spline", "Polyline", "Markers"};

class GraphState {
 public:
  GraphState();

  std::array<GraphSelection, 2> SingleGraphSelection;    // by mode
  std::array<GraphSelection, 2> MultipleGraphSelection;  // by mode
  std::array<int32_t, 2> GraphKind{};                    // 0 Single, 1 Multiple
  std::array<CustomGraphSlotSettings, 2> CustomGraphSlots;
  CustomGraphSlotSettings ActiveGraphSlots;
  bool OverlaysLoaded = false;
  // The compare files' series of each mode's Multiple graph, by slot (slot 0
  // unused). The graph holds them too, but a special preset draws its own
  // series over slots 1 to 4, so every drawing takes them from here.
  std::array<std::array<CompareSlotSeries, 5>, 2> CompareSeries;

  // Keeps a slot's line, marker and type flags in step with its style, for
  // the graph kind of `mode` (0 resistance, 1 propulsion): for the Multiple
  // graph it stores the style (unless -1) in the mode's slots and sets the
  // flags from the stored style; a slot outside 0 to 4 raises error 9 and
  // changes nothing. For the Single graph slot 0 of the active slots becomes
  // style 0 whatever the arguments.
  void SetCustomGraphType(int32_t mode, int16_t slot, int32_t style);
  // The default Multiple selections: (0, 0, 21) resistance, (0, 0, 9) propulsion.
  void SetDefaultGraphSelections();
  // What a new project does to the state: overlays not loaded, no compare
  // series, slot 0's style reset to 0 in the active slots and the current
  // mode's slots.
  void ResetForNewProject(int32_t currentMode);
};

// The graph objects of one project set: the Single and Multiple graph of
// each mode and the graph being drawn.
struct ProjectGraphs {
  ProjectGraphs();
  std::array<std::shared_ptr<clsMVCoordinateGraph>, 2> SingleGraphs;
  std::array<std::shared_ptr<clsMVCoordinateGraph>, 2> MultipleGraphs;
  std::shared_ptr<clsMVCoordinateGraph> CoordinateGraph;
  // Points the graph in use at the mode's Single or Multiple graph.
  void SelectGraph(const GraphState& state, int32_t mode);
};

// The graph keys of the presets, by index; "" outside a list.
std::string GetResistanceGraphTypeKey(int32_t index);
std::string GetPropulsionGraphTypeKey(int32_t index);
std::string GetWaterjetGraphTypeKey(int32_t index);

// What the project life cycle asks of the graphs: the graph objects of a new
// project set, the install of a set as the open project, and the default
// selections. The shell's hook forwards to it.
class GraphProjectHook {
 public:
  explicit GraphProjectHook(GraphState& state) : state_(state) {}
  std::shared_ptr<ProjectGraphs> MakeProjectGraphs() const;
  // The set's graphs become the ones in use; a new project's reset applies.
  void ProjectInstalled(ProjectGraphs& graphs, int32_t currentMode);
  void SetDefaultGraphSelections() { state_.SetDefaultGraphSelections(); }
  ProjectGraphs* Current() const { return current_; }

 private:
  GraphState& state_;
  ProjectGraphs* current_ = nullptr;
};

}  // namespace varnel
