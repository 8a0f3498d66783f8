// A full graph render offscreen: CreateGraph to PlotLegend, five 100-point
// spline-and-marker series with a legend, 1280 × 800 pixels. Target: under 15 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "BenchGuiApplication.h"
#include "graphs/clsMVCoordinateGraph.h"
#include "graphs/qt/QImageGraphSurface.h"

namespace {

void EnsureApplication() { varnel::bench::GuiApplication("bench_graphs"); }

void FullGraphRender(benchmark::State& state) {
  EnsureApplication();
  std::vector<std::vector<double>> xs(5), ys(5);
  for (int s = 0; s < 5; ++s)
    for (int i = 0; i < 100; ++i) {
      xs[size_t(s)].push_back(i * 0.25);
      ys[size_t(s)].push_back(50 * (s + 1) + 40 * std::sin(i * 0.1 + s));
    }
  varnel::QImageGraphSurface surface(1280 * 15, 800 * 15);
  varnel::clsMVCoordinateGraph graph;
  for (auto _ : state) {
    int32_t mode = 1;
    graph.CreateGraph(&surface, mode);
    graph.SetPercentWindow(0, 0, 1, 1);
    graph.SetWin2PlotRatio(1250.0 / 19200, 375.0 / 12000, 500.0 / 19200, 1000.0 / 12000);
    for (int16_t s = 0; s < 5; ++s) {
      graph.SetDataSeriesConfiguration(s, 1, 1, 1, 0, 0, 1);
      graph.SetLineStyle(s, 0, 0, 2, graph.Series(s).LineColor);
      graph.SetLineData(s, xs[size_t(s)], ys[size_t(s)], 100);
      graph.SetMarkerData(s, xs[size_t(s)], ys[size_t(s)], 100);
      graph.SetLegendData(s, "Series of the benchmark " + std::to_string(s), "", -1, 0);
    }
    graph.SetGraphConfiguration(1, 1);
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph.DetectAxisBounds(xMin, xMax, yMin, yMax);
    graph.AutoAxes(0, 1, xMin, xMax, yMin, yMax, false);
    graph.TitleGraph("Speed [kn]", 2, "", 10, 0, false);
    graph.TitleGraph("Power [kW]", 0, "", 10, 0, false);
    for (int16_t s = 4; s >= 0; --s) {
      graph.PlotLine(s);
      graph.PlotMarker(s);
    }
    double span = 0;
    graph.PlotLegend(span);
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
}
BENCHMARK(FullGraphRender)->Unit(benchmark::kMillisecond);

}  // namespace
