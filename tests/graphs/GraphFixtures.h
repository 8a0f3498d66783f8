// The worked graph of the engine tests: 9000 × 6000 twips, margins (0.15,
// 0.05, 0.05, 0.1), one series from (0, 0) to (12.3, 250).
#pragma once

#include <string>
#include <vector>

#include "graphs/RecordingSurface.h"
#include "graphs/clsMVCoordinateGraph.h"

namespace varnel::test {

inline void SetUpWindow(clsMVCoordinateGraph& graph, GraphSurface& surface, int32_t mode = 1) {
  graph.CreateGraph(&surface, mode);
  graph.SetPercentWindow(0, 0, 1, 1);
  graph.SetWin2PlotRatio(0.15, 0.05, 0.05, 0.1);
}

inline void DrawAxesFor(clsMVCoordinateGraph& graph, double xMin, double xMax, double yMin,
                        double yMax) {
  graph.AutoAxes(0, 1, xMin, xMax, yMin, yMax, false);
}

// The whole drawing order of the results graphs, with the series (0, 0),
// (6, 100), (12.3, 250).
inline void DrawWorkedGraph(clsMVCoordinateGraph& graph, GraphSurface& surface, int32_t mode = 1) {
  SetUpWindow(graph, surface, mode);
  const std::vector<double> x = {0, 6, 12.3}, y = {0, 100, 250};
  graph.SetDataSeriesConfiguration(0, 1, 1, 1, 0, 0, 1);
  graph.SetLineStyle(0, 1, 0, 2, 0x8B0000);
  graph.SetLineData(0, x, y, 3);
  graph.SetMarkerData(0, x, y, 3);
  graph.SetLegendData(0, "Resistance", "", -1, 0);
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  graph.DetectAxisBounds(xMin, xMax, yMin, yMax);
  graph.AutoAxes(0, 1, xMin, xMax, yMin, yMax, false);
  graph.TitleGraph("Speed [kn]", 2, "", 10, 0, false);
  graph.TitleGraph("Resistance [kN]", 0, "", 10, 0, false);
  graph.PlotLine(0);
  graph.PlotMarker(0);
}

// The texts printed, in order.
inline std::vector<std::string> PrintedTexts(const RecordingSurface& surface) {
  std::vector<std::string> texts;
  for (const std::string& call : surface.CallsStartingWith("Print '")) {
    const size_t end = call.find('\'', 7);
    texts.push_back(call.substr(7, end - 7));
  }
  return texts;
}

}  // namespace varnel::test
