// The propulsion mode window's rebuild (RebuildModePropulsion: the four
// tables refilled, then the layout and the graph) at 1280 × 800 with ten
// speeds, offscreen. Target: under 30 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchProgramApplication.h"
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/modMVAllData.h"
#include "model/ProjectLifeCycle.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGrid.h"
#include "ui/frmModePropulsion.h"

namespace {

QApplication& OffscreenApplication() { return varnel::bench::ProgramApplication("bench-modepropulsion"); }

void BM_RebuildModePropulsionWithTenSpeeds(benchmark::State& state) {
  OffscreenApplication();
  varnel::SetGlobalConstants();
  varnel::ProjectLifeCycle life;
  life.CreateNewProject();
  life.SetCurrentMode(1);
  varnel::clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
  speeds.LetCount(10);
  for (int16_t i = 0; i < 10; ++i) speeds.LetSpeed(10 + i, i, 0);
  auto window = varnel::MakeModePropulsionWindow(life);
  window->Widget().resize(1280, 800);
  for (auto _ : state) {
    window->Rebuild();
    benchmark::DoNotOptimize(window->ResultsGrid().RowCount());
  }
}
BENCHMARK(BM_RebuildModePropulsionWithTenSpeeds)->Unit(benchmark::kMillisecond);

// Its parts: the graph alone, and the layout alone.
void BM_PropulsionGraphOnly(benchmark::State& state) {
  OffscreenApplication();
  varnel::SetGlobalConstants();
  varnel::ProjectLifeCycle life;
  life.CreateNewProject();
  life.SetCurrentMode(1);
  auto window = varnel::MakeModePropulsionWindow(life);
  window->Widget().resize(1280, 800);
  for (auto _ : state) window->ResizeResultsGraph(false, true);
}
BENCHMARK(BM_PropulsionGraphOnly)->Unit(benchmark::kMillisecond);

void BM_PropulsionTablesOnly(benchmark::State& state) {
  OffscreenApplication();
  varnel::SetGlobalConstants();
  varnel::ProjectLifeCycle life;
  life.CreateNewProject();
  life.SetCurrentMode(1);
  auto window = varnel::MakeModePropulsionWindow(life);
  window->Widget().resize(1280, 800);
  for (auto _ : state) {
    window->RefreshTheme();
  }
}
BENCHMARK(BM_PropulsionTablesOnly)->Unit(benchmark::kMillisecond);

}  // namespace
