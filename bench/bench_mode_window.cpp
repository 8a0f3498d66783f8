// The resistance mode window's layout plus a refill of its tables at
// 1280 × 800 with ten speeds, offscreen. Target: under 20 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchProgramApplication.h"
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/modMVAllData.h"
#include "model/ProjectLifeCycle.h"
#include "model/TaskList.h"
#include "model/clsMVSpeedPerformance.h"
#include "shell/TaskListTable.h"
#include "platform/DataGrid.h"
#include "ui/frmModeResistance.h"

namespace {

QApplication& OffscreenApplication() { return varnel::bench::ProgramApplication("bench-modewindow"); }

void BM_LayoutAndRefillWithTenSpeeds(benchmark::State& state) {
  OffscreenApplication();
  varnel::SetGlobalConstants();
  varnel::ProjectLifeCycle life;
  life.CreateNewProject();
  varnel::clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
  speeds.LetCount(10);
  for (int16_t i = 0; i < 10; ++i) speeds.LetSpeed(10 + i, i, 0);
  varnel::TaskListData& tasks = life.TaskList();
  const char* types[] = {"File", "Data", "Calc", "Report", "Other"};
  for (int16_t i = 0; i < 5; ++i)
    tasks.Items[static_cast<size_t>(tasks.Count++)] = {i % 2 ? "Done" : "ToDo", types[i], "Task", "Notes", 0};
  auto window = varnel::MakeModeResistanceWindow(life);
  window->Widget().resize(1280, 800);
  window->TaskTable().InitializeTaskListTable(tasks);
  for (auto _ : state) {
    window->TaskTable().RefreshTaskListTable(tasks);
    window->Rebuild();  // the other three tables refilled, then the layout
    benchmark::DoNotOptimize(window->ResultsGrid().RowCount());
  }
}
BENCHMARK(BM_LayoutAndRefillWithTenSpeeds)->Unit(benchmark::kMillisecond);

}  // namespace
