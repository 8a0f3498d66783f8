#include "graphs/GraphState.h"

#include "core/VbError.h"

namespace varnel {

namespace {

struct StyleFlags {
  int32_t lineOn, markersOn, lineType;
};
constexpr StyleFlags kStyleFlags[5] = {{1, 1, 0}, {1, 1, 1}, {1, 0, 0}, {1, 0, 1}, {0, 1, 1}};

std::string KeyAt(const char* const* keys, size_t count, int32_t index) {
  return index >= 0 && size_t(index) < count ? keys[index] : "";
}

}  // namespace

GraphState::GraphState() {
  SingleGraphSelection = {GraphSelection{0, 0, 21}, GraphSelection{0, 0, 9}};
  SetDefaultGraphSelections();
}

void GraphState::SetDefaultGraphSelections() {
  MultipleGraphSelection = {GraphSelection{0, 0, 21}, GraphSelection{0, 0, 9}};
}

void GraphState::SetCustomGraphType(int32_t mode, int16_t slot, int32_t style) {
  if (mode < 0 || mode > 1) RaiseError(kErrSubscriptOutOfRange, "SetCustomGraphType");
  if (GraphKind[size_t(mode)] == 0) {
    ActiveGraphSlots.SlotLineStyle[0] = 0;
    ActiveGraphSlots.SlotLineOn[0] = 1;
    ActiveGraphSlots.SlotMarkersOn[0] = 1;
    ActiveGraphSlots.SlotLineType[0] = 0;
    return;
  }
  if (slot < 0 || slot > 4) RaiseError(kErrSubscriptOutOfRange, "SetCustomGraphType");
  CustomGraphSlotSettings& slots = CustomGraphSlots[size_t(mode)];
  const size_t s = size_t(slot);
  if (style != -1) slots.SlotLineStyle[s] = style;
  const int32_t stored = slots.SlotLineStyle[s];
  if (stored < 0 || stored > 4) return;
  slots.SlotLineOn[s] = kStyleFlags[stored].lineOn;
  slots.SlotMarkersOn[s] = kStyleFlags[stored].markersOn;
  slots.SlotLineType[s] = kStyleFlags[stored].lineType;
}

void GraphState::ResetForNewProject(int32_t currentMode) {
  OverlaysLoaded = false;
  CompareSeries = {};
  ActiveGraphSlots.SlotLineStyle[0] = 0;
  SetCustomGraphType(currentMode, 0, -1);
  CustomGraphSlots[size_t(currentMode)].SlotLineStyle[0] = 0;
  SetCustomGraphType(currentMode, 0, -1);
}

ProjectGraphs::ProjectGraphs() {
  CoordinateGraph = std::make_shared<clsMVCoordinateGraph>();
  for (auto& graph : SingleGraphs) graph = std::make_shared<clsMVCoordinateGraph>();
  for (auto& graph : MultipleGraphs) graph = std::make_shared<clsMVCoordinateGraph>();
}

void ProjectGraphs::SelectGraph(const GraphState& state, int32_t mode) {
  const size_t m = mode == 1 ? 1 : 0;
  CoordinateGraph = state.GraphKind[m] == 1 ? MultipleGraphs[m] : SingleGraphs[m];
}

std::string GetResistanceGraphTypeKey(int32_t index) {
  static const char* const keys[] = {"Custom", "SPEED:RBARE", "SPEED:RTOTAL", "SPEED:PETOTAL",
                                     "[Confidence: RBARE]", "[ITTC-78 coefs]"};
  return KeyAt(keys, std::size(keys), index);
}

std::string GetPropulsionGraphTypeKey(int32_t index) {
  static const char* const keys[] = {
      "Custom",   "SPEED:EFFO", "SPEED:PSPROP", "SPEED:PBPROP", "SPEED:RPMENG", "[Engine load]",
      "[Towpull]", "[Confidence: PBTOTAL]", "[Confidence: EFFO]", "[Propeller coefs]",
      "[Pitch map]"};
  return KeyAt(keys, std::size(keys), index);
}

std::string GetWaterjetGraphTypeKey(int32_t index) {
  static const char* const keys[] = {"Custom",       "SPEED:EFFO",   "SPEED:PSPROP",
                                     "SPEED:PBPROP", "SPEED:RPMENG", "[Confidence: PBTOTAL]",
                                     "[Engine load]", "[Towpull]",   "[Waterjet]"};
  return KeyAt(keys, std::size(keys), index);
}

std::shared_ptr<ProjectGraphs> GraphProjectHook::MakeProjectGraphs() const {
  return std::make_shared<ProjectGraphs>();
}

void GraphProjectHook::ProjectInstalled(ProjectGraphs& graphs, int32_t currentMode) {
  current_ = &graphs;
  state_.ResetForNewProject(currentMode);
}

}  // namespace varnel
