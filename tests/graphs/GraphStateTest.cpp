// The graph selections, the custom graph slots and what a new project does to them.
#include <gtest/gtest.h>

#include "graphs/GraphState.h"
#include "support/ErrorNumber.h"

namespace varnel {
namespace {

struct Flags {
  int32_t line, markers, type;
  friend bool operator==(const Flags&, const Flags&) = default;
};

Flags SlotFlags(const CustomGraphSlotSettings& slots, int s) {
  return {slots.SlotLineOn[size_t(s)], slots.SlotMarkersOn[size_t(s)], slots.SlotLineType[size_t(s)]};
}

TEST(GraphState, StylesOfTheMultipleGraph) {
  GraphState state;
  state.GraphKind[1] = 1;
  struct Case {
    int32_t style;
    Flags flags;
  };
  for (const Case& c : std::vector<Case>{{4, {0, 1, 1}}, {0, {1, 1, 0}}, {1, {1, 1, 1}},
                                         {2, {1, 0, 0}}, {3, {1, 0, 1}}}) {
    state.SetCustomGraphType(1, 2, c.style);
    EXPECT_EQ(state.CustomGraphSlots[1].SlotLineStyle[2], c.style);
    EXPECT_EQ(SlotFlags(state.CustomGraphSlots[1], 2), c.flags) << c.style;
  }
  // -1 keeps the stored style and re-derives the flags; after style 4, slot 2 is "Markers".
  state.SetCustomGraphType(1, 2, 4);
  state.CustomGraphSlots[1].SlotLineOn[2] = 1;
  state.SetCustomGraphType(1, 2, -1);
  EXPECT_EQ(state.CustomGraphSlots[1].SlotLineStyle[2], 4);
  EXPECT_EQ(SlotFlags(state.CustomGraphSlots[1], 2), (Flags{0, 1, 1}));
  // A code outside 0 to 4 leaves the flags.
  state.SetCustomGraphType(1, 2, 7);
  EXPECT_EQ(state.CustomGraphSlots[1].SlotLineStyle[2], 7);
  EXPECT_EQ(SlotFlags(state.CustomGraphSlots[1], 2), (Flags{0, 1, 1}));
  // A slot outside 0 to 4 raises a subscript error and changes nothing.
  const CustomGraphSlotSettings before = state.CustomGraphSlots[1];
  EXPECT_EQ(test::ErrorNumberOf([&] { state.SetCustomGraphType(1, 5, 0); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(state.CustomGraphSlots[1], before);
}

TEST(GraphState, SingleGraphSetsTheActiveSlotZero) {
  GraphState state;
  state.GraphKind[0] = 0;
  state.ActiveGraphSlots.SlotLineStyle[0] = 3;
  const CustomGraphSlotSettings custom = state.CustomGraphSlots[0];
  state.SetCustomGraphType(0, 3, 1);
  EXPECT_EQ(state.ActiveGraphSlots.SlotLineStyle[0], 0);
  EXPECT_EQ(SlotFlags(state.ActiveGraphSlots, 0), (Flags{1, 1, 0}));
  EXPECT_EQ(state.CustomGraphSlots[0], custom);
  EXPECT_EQ(SlotFlags(state.ActiveGraphSlots, 3), (Flags{0, 0, 0}));
}

TEST(GraphState, KeysAndDefaults) {
  EXPECT_EQ(GetResistanceGraphTypeKey(5), "[ITTC-78 coefs]");
  EXPECT_EQ(GetResistanceGraphTypeKey(6), "");
  EXPECT_EQ(GetResistanceGraphTypeKey(-1), "");
  EXPECT_EQ(GetPropulsionGraphTypeKey(5), "[Engine load]");
  EXPECT_EQ(GetWaterjetGraphTypeKey(5), "[Confidence: PBTOTAL]");
  EXPECT_EQ(GetPropulsionGraphTypeKey(10), "[Pitch map]");
  EXPECT_EQ(GetWaterjetGraphTypeKey(9), "");
  GraphState state;
  state.MultipleGraphSelection[0] = {3, 4, 5};
  state.SetDefaultGraphSelections();
  EXPECT_EQ(state.MultipleGraphSelection[0], (GraphSelection{0, 0, 21}));
  EXPECT_EQ(state.MultipleGraphSelection[1], (GraphSelection{0, 0, 9}));
  EXPECT_EQ(state.SingleGraphSelection[1], (GraphSelection{0, 0, 9}));
}

TEST(GraphState, NewProjectThroughTheHook) {
  GraphState state;
  GraphProjectHook hook(state);
  auto first = hook.MakeProjectGraphs();
  hook.ProjectInstalled(*first, 1);
  first->MultipleGraphs[1]->SetLineData(3, {1, 2}, {1, 2}, 2);  // an overlay series

  // The user's choices before New: compare files, overlays loaded, slot styles.
  state.GraphKind[1] = 1;
  state.OverlaysLoaded = true;
  state.CustomGraphSlots[1].CompareFilesOn = 1;
  state.CustomGraphSlots[1].SlotFile[2] = "/ships/other.mvvl";
  state.CustomGraphSlots[1].SlotOn = {1, 1, 1, 0, 0};
  state.SetCustomGraphType(1, 0, 3);
  state.SetCustomGraphType(1, 2, 4);

  auto second = hook.MakeProjectGraphs();
  hook.ProjectInstalled(*second, 1);
  EXPECT_EQ(hook.Current(), second.get());
  for (int m = 0; m < 2; ++m) {
    EXPECT_NE(second->SingleGraphs[size_t(m)], first->SingleGraphs[size_t(m)]);
    EXPECT_NE(second->MultipleGraphs[size_t(m)], first->MultipleGraphs[size_t(m)]);
  }
  EXPECT_EQ(second->MultipleGraphs[1]->DataSeriesCount(), 5);
  EXPECT_FALSE(state.OverlaysLoaded);
  EXPECT_EQ(state.CustomGraphSlots[1].SlotLineStyle[0], 0);
  EXPECT_EQ(SlotFlags(state.CustomGraphSlots[1], 0), (Flags{1, 1, 0}));
  EXPECT_EQ(state.ActiveGraphSlots.SlotLineStyle[0], 0);
  // The compare files and the other slots stay.
  EXPECT_EQ(state.CustomGraphSlots[1].CompareFilesOn, 1);
  EXPECT_EQ(state.CustomGraphSlots[1].SlotFile[2], "/ships/other.mvvl");
  EXPECT_EQ(state.CustomGraphSlots[1].SlotLineStyle[2], 4);
  EXPECT_EQ(state.CustomGraphSlots[1].SlotOn[1], 1);

  second->SelectGraph(state, 1);
  EXPECT_EQ(second->CoordinateGraph, second->MultipleGraphs[1]);
  second->SelectGraph(state, 0);
  EXPECT_EQ(second->CoordinateGraph, second->SingleGraphs[0]);
}

}  // namespace
}  // namespace varnel
