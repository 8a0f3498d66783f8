// The look of the five slot series, the compare slots kept for them, and
// the clearing of the special graphs.
#include "core/ErrorTrap.h"
#include "core/VbError.h"
#include "graphs/results/modGraphs.h"

namespace varnel {

namespace {

struct SlotLook {
  int32_t color;
  int16_t width;
  int32_t markerShape;
};
// Slot 4 is always a polyline, thinner than the others.
constexpr SlotLook kSlotLooks[5] = {{kGraphDarkBlue, 3, 0},
                                    {kGraphBrickRed, 3, 1},
                                    {kGraphGreen, 3, 2},
                                    {kGraphPurple, 3, 3},
                                    {kGraphDarkCyan, 2, 0}};

CompareSlotSeries& CompareSlot(GraphState& state, int32_t mode, int16_t slot) {
  if (slot < 0 || slot > 4) RaiseError(kErrSubscriptOutOfRange, "compare slot");
  return state.CompareSeries[mode == 1 ? 1 : 0][size_t(slot)];
}

// The series a special preset may have left (series above 4 and the
// compare slots of the Multiple graph) back to what the slots hold.
void TakeBackSlotSeries(ResultsGraphContext& context) {
  clsMVCoordinateGraph& graph = context.graph;
  for (int16_t i = 5; i < graph.DataSeriesCount(); ++i) graph.ClearDataSeries(i);
  const auto m = size_t(context.mode == 1 ? 1 : 0);
  if (context.mode < 0 || context.mode > 1 || context.state.GraphKind[m] != 1) return;
  for (int16_t s = 1; s < 5; ++s) {
    const CompareSlotSeries& kept = context.state.CompareSeries[m][size_t(s)];
    graph.ClearDataSeries(s);
    graph.SetLineData(s, kept.X, kept.Y, kept.Count);
    graph.SetMarkerData(s, kept.X, kept.Y, kept.Count);
    graph.SetLegendData(s, kept.LegendLabel, "", -1, -1);
  }
}

// Series 0 without the marker and line labels of an earlier preset.
void ClearProjectSeriesLabels(clsMVCoordinateGraph& graph) {
  graph.SetLineLabelData(0, "", 0, 0, 0, "", -1, -1);
  for (int16_t i = 0; i < graph.Series(0).MarkerPointCount; ++i) graph.LetMarkerLabel(0, i, "");
}

}  // namespace

void SetPlotLines(ResultsGraphContext& context, const std::vector<double>& lineX,
                  const std::vector<double>& lineY, const std::vector<double>& markerX,
                  const std::vector<double>& markerY, int16_t lineCount, int16_t markerCount) {
  ErrorTrap trap("setting plot lines");
  clsMVCoordinateGraph& graph = context.graph;
  const CustomGraphSlotSettings& slots = context.state.ActiveGraphSlots;
  if (!trap.Run([&] { TakeBackSlotSeries(context); })) return;
  for (int16_t s = 0; s < 5; ++s) {
    const SlotLook& look = kSlotLooks[s];
    const int32_t lineType = s == 4 ? 1 : slots.SlotLineType[size_t(s)];
    if (!trap.Run([&] {
          graph.SetDataSeriesConfiguration(s, slots.SlotOn[size_t(s)], slots.SlotLineOn[size_t(s)],
                                           slots.SlotMarkersOn[size_t(s)], 0, 0, 1);
        }))
      return;
    if (!trap.Run([&] { graph.SetLineStyle(s, lineType, 0, look.width, look.color); })) return;
    if (!trap.Run([&] {
          graph.SetMarkerStyle(s, look.markerShape, 0, 1, look.color, 0, 2, "", -1, -1);
        }))
      return;
    if (s != 0) continue;
    if (!trap.Run([&] { graph.SetLineData(0, lineX, lineY, lineCount); })) return;
    if (!trap.Run([&] { graph.SetMarkerData(0, markerX, markerY, markerCount); })) return;
    if (!trap.Run([&] { ClearProjectSeriesLabels(graph); })) return;
  }
}

void ClearGraphDataSeries(clsMVCoordinateGraph& graph) {
  for (int16_t i = 1; i < graph.DataSeriesCount(); ++i) graph.ClearDataSeries(i);
}

void SetCompareSlotPoints(GraphState& state, clsMVCoordinateGraph& graph, int32_t mode,
                          int16_t slot, const std::vector<double>& x,
                          const std::vector<double>& y, int16_t count) {
  CompareSlotSeries& kept = CompareSlot(state, mode, slot);
  graph.SetLineData(slot, x, y, count);
  graph.SetMarkerData(slot, x, y, count);
  kept.X = x;
  kept.Y = y;
  kept.Count = count;
}

void SetCompareSlotLegend(GraphState& state, clsMVCoordinateGraph& graph, int32_t mode,
                          int16_t slot, const std::string& label) {
  CompareSlotSeries& kept = CompareSlot(state, mode, slot);
  graph.SetLegendData(slot, label, "", -1, -1);
  kept.LegendLabel = label;
}

}  // namespace varnel
