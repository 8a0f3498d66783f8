// The look of the five slot series and the clearing of the special graphs.
#include "core/ErrorTrap.h"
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

}  // namespace

void SetPlotLines(ResultsGraphContext& context, const std::vector<double>& lineX,
                  const std::vector<double>& lineY, const std::vector<double>& markerX,
                  const std::vector<double>& markerY, int16_t lineCount, int16_t markerCount) {
  ErrorTrap trap("setting plot lines");
  clsMVCoordinateGraph& graph = context.graph;
  const CustomGraphSlotSettings& slots = context.state.ActiveGraphSlots;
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
  }
}

void ClearGraphDataSeries(clsMVCoordinateGraph& graph) {
  for (int16_t i = 1; i < graph.DataSeriesCount(); ++i) graph.ClearDataSeries(i);
}

}  // namespace varnel
