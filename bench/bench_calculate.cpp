// Calculate on a 100-speed project against the prediction drivers alone on
// the same set, in each mode:
//  - CalculateCore: the command's own road without a window (commit,
//    sizing question, error stacks, calculation task, driver, warning,
//    flags). Target: at most 1.5 times the drivers.
//  - CalculateCommand: through the main window's command, with the fade-out,
//    rebuild, redraw and fade-in the command must do (the fade's pauses
//    through the sleeper, which does not wait). These window steps alone
//    cost far more than a 100-speed resistance prediction; reported, no
//    target.
//  - PropulsionCalculateHeldMemory: what each propulsion Calculate of the
//    main window keeps after the first few (counters, bytes per Calculate):
//    a Calculate replaces the results, graphs and pictures of the one
//    before, so the figure should be close to zero.
//  - PropulsionReportsHeldMemory: the same for a short and a long report of
//    the propulsion results, shown one after the other.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>

#include <functional>
#include <string>

#include "BenchHeldMemory.h"
#include "BenchMainWindow.h"
#include "BenchProgramApplication.h"
#include "app/ProgramGraphs.h"
#include "app/ProjectCommands.h"
#include "app/frmVarnel.h"
#include "core/modMVAllData.h"
#include "graphs/GraphState.h"
#include "model/ProjectLifeCycle.h"
#include "model/clsMVPropellerSizing.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "prediction/modMVPropulsion.h"
#include "prediction/modMVResistance.h"
#include "shell/GraphBlend.h"
#include "ui/entry/PropellerSizingWindow.h"
#include "ui/frmPropellerSizing.h"

namespace {

QApplication& OffscreenApplication() {
  static QApplication& app = [] () -> QApplication& {
    QApplication& made = varnel::bench::ProgramApplication("bench-calculate");
    varnel::SetGraphBlendSleeper([](int32_t) {});
    return made;
  }();
  return app;
}

const std::string kFixture = std::string(VARNEL_BENCH_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl";

// The fixture with 100 speeds from 8 to 17.9 knots.
void UseHundredSpeeds(varnel::ProjectLifeCycle& life) {
  varnel::clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
  speeds.LetCount(100);
  for (int16_t i = 0; i < 100; ++i) speeds.LetSpeed(8 + 0.1 * i, i, -1);
  speeds.LetDesignSpeedIndex(80);
}

// The fixture opened headless with 100 speeds and its resistance results
// computed (the propulsion driver needs them); false, and the benchmark
// skipped, when it does not open.
bool OpenCalculatedFixture(benchmark::State& state, varnel::ProjectLifeCycle& life) {
  OffscreenApplication();
  varnel::SetGlobalConstants();
  if (!life.OpenProject(kFixture)) {
    state.SkipWithError("the fixture did not open");
    return false;
  }
  UseHundredSpeeds(life);
  varnel::BuildResistancePrediction(life.Objects());
  // Current, so a propulsion Calculate times the propulsion prediction alone.
  life.SetNeedCalcResistance(false);
  return true;
}

void BM_DriversAlone(benchmark::State& state) {
  varnel::ProjectLifeCycle life;
  if (!OpenCalculatedFixture(state, life)) return;
  const bool propulsion = state.range(0) == 1;
  for (auto _ : state) {
    const int32_t result = propulsion ? varnel::BuildPropulsionPrediction(life.Objects())
                                      : varnel::BuildResistancePrediction(life.Objects());
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_DriversAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CalculateCore(benchmark::State& state) {
  varnel::ProjectLifeCycle life;
  if (!OpenCalculatedFixture(state, life)) return;
  life.SetCurrentMode(static_cast<int32_t>(state.range(0)));
  const varnel::CalculateHooks noWindow;
  for (auto _ : state) {
    const varnel::CalculateResult result = varnel::RunCalculate(life, noWindow);
    if (result.outcome != varnel::CalculateOutcome::Calculated) {
      state.SkipWithError("the prediction failed");
      return;
    }
  }
}
BENCHMARK(BM_CalculateCore)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CalculateCommand(benchmark::State& state) {
  OffscreenApplication();
  varnel::bench::MainWindowWithProject main(kFixture);
  varnel::ProjectLifeCycle& life = main.life;
  varnel::frmVarnel& window = main.window;
  if (!main.Opened("CoastalShipPropulsion.mvvl")) {
    state.SkipWithError("the fixture did not open");
    return;
  }
  UseHundredSpeeds(life);
  window.mnuAnalysisCalculate->trigger();  // resistance results for the propulsion runs
  if (state.range(0) == 1) window.mnuViewPropulsion_Click();
  for (auto _ : state) {
    window.mnuAnalysisCalculate->trigger();
    benchmark::DoNotOptimize(life.NeedCalcResistance());
  }
}
BENCHMARK(BM_CalculateCommand)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The events a command posted handled, and the objects it gave up deleted,
// as the program's event loop does between two commands.
void SettleEvents() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The fixture in the propulsion mode, calculated, then `round` run five times
// unmeasured and once per iteration: what each round keeps.
void MeasureHeldMemory(benchmark::State& state, const std::string& what,
                       const std::function<void(varnel::bench::MainWindowWithProject&)>& round) {
  OffscreenApplication();
  varnel::bench::MainWindowWithProject main(kFixture);
  varnel::frmVarnel& window = main.window;
  if (!main.Opened("CoastalShipPropulsion.mvvl")) {
    state.SkipWithError("the fixture did not open");
    return;
  }
  window.mnuAnalysisCalculate->trigger();  // resistance results for the propulsion runs
  window.mnuViewPropulsion_Click();
  window.mnuAnalysisCalculate->trigger();
  // What the first rounds make once (pictures, fonts, caches) is not counted.
  for (int warmUp = 0; warmUp < 5; ++warmUp) {
    round(main);
    SettleEvents();
  }
  const varnel::bench::HeldMemory held;
  for (auto _ : state) {
    round(main);
    SettleEvents();
  }
  held.Report(state, what);
  if (main.life.NeedCalcPropulsion()) state.SkipWithError("the propulsion Calculate failed");
}

void BM_PropulsionCalculateHeldMemory(benchmark::State& state) {
  MeasureHeldMemory(state, "Calculate",
                    [](varnel::bench::MainWindowWithProject& main) { main.window.mnuAnalysisCalculate->trigger(); });
}
BENCHMARK(BM_PropulsionCalculateHeldMemory)->Iterations(60)->Unit(benchmark::kMillisecond);

// A Calculate with a sizing task, the sizing window sized and confirmed: the
// fixture's propeller sized by thrust to its own design point at a lower
// engine RPM (by pitch alone, so the next round sizes again).
void BM_PropulsionSizingRoundHeldMemory(benchmark::State& state) {
  varnel::ScriptedModalRunner sizingWindows;
  MeasureHeldMemory(state, "sizing_round", [&](varnel::bench::MainWindowWithProject& main) {
    varnel::ProjectObjects& objects = main.life.Objects();
    varnel::clsMVPropellerSizing& sizing = *objects.propellerSizing;
    if (sizing.PropellerSizingIdentity() == varnel::clsMVPropellerSizing::kNoSizing) {
      const varnel::clsMVSpeedPerformance& speeds = *objects.speedPerformance;
      const int16_t design = speeds.DesignSpeedIndex();
      sizing.LetPropellerSizingIdentity(varnel::clsMVPropellerSizing::kByThrust);
      sizing.LetPitchMeanSolution(varnel::clsMVPropellerSizing::kSize);
      sizing.LetReferenceThrustPerPropeller(speeds.PropulsorThrust(design));
      sizing.LetReferenceThrustDesignPoint(1);
      sizing.LetReferenceEngineRPM(0.85 * speeds.EngineRPM(design));
      sizing.LetReferenceEngineRPMDesignPoint(1);
    }
    sizingWindows.Then([](QDialog& dialog) {
      auto& form = static_cast<varnel::frmPropellerSizing&>(dialog);
      form.PanelButton(varnel::PropellerSizingWindow::kPanelSize)->click();
      form.PanelButton(varnel::PropellerSizingWindow::kPanelOK)->click();
    });
    main.window.mnuAnalysisCalculate->trigger();
    if (sizingWindows.shown.size() != 1) state.SkipWithError("the sizing window was not shown");
    sizingWindows.shown.clear();
  });
}
BENCHMARK(BM_PropulsionSizingRoundHeldMemory)->Iterations(30)->Unit(benchmark::kMillisecond);

// The short and the long report of the propulsion results, one after the other.
void BM_PropulsionReportsHeldMemory(benchmark::State& state) {
  MeasureHeldMemory(state, "report_pair", [](varnel::bench::MainWindowWithProject& main) {
    main.window.mnuToolsReportShort->trigger();
    main.window.mnuToolsReportLong->trigger();
  });
}
BENCHMARK(BM_PropulsionReportsHeldMemory)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
