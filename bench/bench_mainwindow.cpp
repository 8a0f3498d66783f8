// Start-up of the main window, shown under Qt's offscreen platform: from a
// new window to the resistance mode window on show (target under 0.5 s).
// The settings and folders point at a temporary folder, so the user's own
// settings are not touched.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <string>

#include "BenchProgramApplication.h"
#include "app/frmVarnel.h"
#include "model/ProjectLifeCycle.h"

namespace {

QApplication& OffscreenApplication() { return varnel::bench::ProgramApplication("bench-mainwindow"); }

void BM_StartUpToMainWindowShown(benchmark::State& state) {
  OffscreenApplication();
  for (auto _ : state) {
    varnel::ProjectLifeCycle lifeCycle;
    varnel::frmVarnel window(lifeCycle);
    window.MDIForm_Load("");
    window.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.windowTitle());
  }
}
BENCHMARK(BM_StartUpToMainWindowShown)->Unit(benchmark::kMillisecond);

void BM_StartUpWithProjectOnCommandLine(benchmark::State& state) {
  OffscreenApplication();
  const std::string fixture = std::string(VARNEL_SOURCE_DIR) + "/tests/data/prediction/CoastalShip.mvvl";
  for (auto _ : state) {
    varnel::ProjectLifeCycle lifeCycle;
    varnel::frmVarnel window(lifeCycle);
    window.MDIForm_Load(fixture);
    window.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.windowTitle());
  }
}
BENCHMARK(BM_StartUpWithProjectOnCommandLine)->Unit(benchmark::kMillisecond);

}  // namespace
