// The long propulsion report of a 50-speed project built through the
// report assembly into the real viewer control, then paginated for the
// preview (target: under 200 ms per report).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchQtApplication.h"
#include <cstdlib>
#include <memory>

#include "BenchTarget.h"
#include "core/modMVAllData.h"
#include "graphs/results/CalculatedShip.h"
#include "reports/ReportAssembly.h"
#include "reports/qt/PelloraReportControl.h"
#include "viewer/library/Pellora.h"

namespace {

using namespace varnel;

void EnsureApplication() {
  if (QApplication::instance()) return;
  varnel::bench::QtApplication("bench_reports");
}

// The test ship with 50 speeds from 5 to 17.25 knots, calculated.
const ProjectObjects& FiftySpeedProject() {
  static const ProjectObjects project = [] {
    std::vector<double> knots;
    for (int i = 0; i < 50; ++i) knots.push_back(5 + 0.25 * i);
    ProjectObjects p = test::MakeShipWithEngine(knots);
    BuildResistancePrediction(p);
    BuildPropulsionPrediction(p);
    return p;
  }();
  return project;
}

void BM_LongPropulsionReport(benchmark::State& state) {
  EnsureApplication();
  const ProjectObjects& project = FiftySpeedProject();
  Pellora widget;
  widget.resize(900, 700);
  PelloraReportControl control(widget, &widget);
  const bench::TargetClock clock;
  for (auto _ : state) {
    BuildReportForMode(1, 1, control, project);
    ShowReportPreview(control);
    benchmark::DoNotOptimize(widget.PageCount());
  }
  clock.Report(state, 1, 0.200);
}
BENCHMARK(BM_LongPropulsionReport)->Unit(benchmark::kMillisecond);

}  // namespace
