// The results graphs on a 100-speed project, offscreen at 1200 × 800 pixels:
// a Single graph redraw through the resistance plot routine, and the pitch
// map preset (five free runs of every speed). Target for the pitch map:
// under 100 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "BenchGuiApplication.h"
#include "graphs/qt/QImageGraphSurface.h"
#include "graphs/results/CalculatedShip.h"
#include "graphs/results/modGraphs.h"
#include "platform/DataGrid.h"

namespace {

using namespace varnel;

void EnsureApplication() { varnel::bench::GuiApplication("bench_results_graphs"); }

// The ship at 100 speeds from 8 to 17.9 knots, calculated by both predictions.
ProjectObjects& HundredSpeedShip() {
  static ProjectObjects ship = [] {
    std::vector<double> knots;
    for (int i = 0; i < 100; ++i) knots.push_back(8 + 0.1 * i);
    ProjectObjects p = test::MakeShipWithEngine(knots);
    if (BuildResistancePrediction(p) != 1 || BuildPropulsionPrediction(p) != 1) std::abort();
    return p;
  }();
  return ship;
}

struct Graph {
  Graph() {
    EnsureApplication();
    table.LetColumnCount(49);
  }
  GraphState state;
  clsMVCoordinateGraph graph;
  DataGrid table{"dtbViewEdit"};
  GridHeadingSource headings{table};
  ResultsGraphContext context{.objects = HundredSpeedShip(), .state = state, .graph = graph,
                              .headings = &headings};
  QImageGraphSurface surface{1200 * 15, 800 * 15, 15};
};

void SingleGraphRedraw(benchmark::State& state) {
  Graph g;
  g.state.ResetForNewProject(0);
  for (auto _ : state) PlotResistanceResultsGraph(g.context, g.surface, 0, 21, false, true);
}
BENCHMARK(SingleGraphRedraw)->Unit(benchmark::kMillisecond);

void PitchMapPreset(benchmark::State& state) {
  Graph g;
  g.context.mode = 1;
  g.state.GraphKind[1] = 1;
  g.state.MultipleGraphSelection[1] = {10, 8, 9};
  g.state.OverlaysLoaded = true;
  g.state.ResetForNewProject(1);
  g.state.OverlaysLoaded = true;
  for (auto _ : state) PlotPropulsionResultsGraph(g.context, g.surface, 8, 9, false, true);
}
BENCHMARK(PitchMapPreset)->Unit(benchmark::kMillisecond);

}  // namespace
