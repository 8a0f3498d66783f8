// A project description of 50 MB against an empty one (the argument, in
// MB): Calculate through the main window's command, with the condition
// table that shows the description repainted, and the long propulsion report
// with the description in every page's header, paginated for the preview.
// Target: each within 1.5 times its empty-description figure.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>

#include <string>

#include "BenchMainWindow.h"
#include "BenchProgramApplication.h"
#include "app/frmVarnel.h"
#include "core/modMVAllData.h"
#include "graphs/results/CalculatedShip.h"
#include "model/ProjectLifeCycle.h"
#include "prediction/modMVPropulsion.h"
#include "prediction/modMVResistance.h"
#include "reports/ReportAssembly.h"
#include "reports/qt/PelloraReportControl.h"
#include "shell/GraphBlend.h"
#include "viewer/library/Pellora.h"

namespace {

const std::string kFixture = std::string(VARNEL_BENCH_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl";

QApplication& Application() {
  static QApplication& app = []() -> QApplication& {
    QApplication& made = varnel::bench::ProgramApplication("bench-long-description");
    varnel::SetGraphBlendSleeper([](int32_t) {});
    return made;
  }();
  return app;
}

// Words of a description, `megabytes` long.
std::string Description(int64_t megabytes) {
  std::string text;
  const std::string words = "Hull form study for the coastal ship, trial condition. ";
  while (text.size() < static_cast<size_t>(megabytes) * 1000000) text += words;
  return text;
}

void BM_CalculateWithDescription(benchmark::State& state) {
  Application();
  varnel::bench::MainWindowWithProject main(kFixture);
  varnel::ProjectLifeCycle& life = main.life;
  varnel::frmVarnel& window = main.window;
  window.resize(1280, 900);
  if (!main.Opened("CoastalShipPropulsion.mvvl")) {
    state.SkipWithError("the fixture did not open");
    return;
  }
  life.Objects().project->LetDescription(Description(state.range(0)));
  window.mnuEditCondition->trigger();  // the table that shows the description
  for (auto _ : state) {
    window.mnuAnalysisCalculate->trigger();
    window.repaint();
    QApplication::processEvents();
    benchmark::DoNotOptimize(life.NeedCalcResistance());
  }
}
BENCHMARK(BM_CalculateWithDescription)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_ReportWithDescription(benchmark::State& state) {
  Application();
  std::vector<double> knots;
  for (int i = 0; i < 50; ++i) knots.push_back(5 + 0.25 * i);
  varnel::ProjectObjects project = varnel::test::MakeShipWithEngine(knots);
  varnel::BuildResistancePrediction(project);
  varnel::BuildPropulsionPrediction(project);
  project.project->LetDescription(Description(state.range(0)));
  varnel::Pellora widget;
  widget.resize(900, 700);
  varnel::PelloraReportControl control(widget, &widget);
  for (auto _ : state) {
    varnel::BuildReportForMode(1, 1, control, project);
    varnel::ShowReportPreview(control);
    benchmark::DoNotOptimize(widget.PageCount());
  }
}
BENCHMARK(BM_ReportWithDescription)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
