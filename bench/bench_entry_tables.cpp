// The entry tables on the data grid: the hull table's fill, and one speed
// edit of the condition table from the end of the edit to the refreshed
// speed rows (the speed sort included). Target: under 2 ms each.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchTarget.h"
#include "core/modMVAllData.h"
#include "model/ProjectLifeCycle.h"
#include "platform/DataGrid.h"
#include "ui/entry/EntryTableShell.h"
#include "ui/entry/modEntryDataCommon.h"
#include "ui/entry/modEntryDataCondition.h"
#include "ui/entry/modEntryDataHull.h"

namespace {

using namespace varnel;

constexpr double kTargetSeconds = 2e-3;

struct QuietShell final : IEntryTableShell {
  void SetEditCaption(const std::string&) override {}
  void PressEditButton(int32_t) override {}
  void EnableShowAsCoefs() override {}
  void SetCalculateImage(const std::string&) override {}
  void EnableSensitivityButton(bool) override {}
  void EnableSensitivityMenuItem(bool) override {}
  DataGrid* ActiveResultsTable() override { return nullptr; }
  void FillActiveResultsTable() override {}
  void RefillResistanceParamsIfVisible() override {}
};

struct Bench {
  ProjectLifeCycle life;
  QuietShell shell;
  EntryTableDispatcher dispatcher{life, shell};
  EntryTableEvents events{dispatcher};
  ConditionEntryTable condition{dispatcher};
  HullEntryTable hull{dispatcher};
  DataGrid table{"dtbEntryTable", 0, 3};
  Bench() {
    SetGlobalConstants();
    life.CreateNewProject();
    dispatcher.SetEntryModule(kEntryCondition, &condition);
    dispatcher.SetEntryModule(kEntryHull, &hull);
    table.AddEvents(&events);
  }
  ~Bench() { table.RemoveEvents(&events); }
};

void BM_HullTableFill(benchmark::State& state) {
  Bench b;
  b.dispatcher.FillDataEntryTables(b.table, kEntryHull);
  const bench::TargetClock clock;
  for (auto _ : state) {
    b.hull.Fill(b.table);
    benchmark::ClobberMemory();
  }
  clock.Report(state, 1, kTargetSeconds);
}
BENCHMARK(BM_HullTableFill);

void BM_ConditionSpeedEdit(benchmark::State& state) {
  Bench b;
  b.dispatcher.FillDataEntryTables(b.table, kEntryCondition);
  int i = 0;
  const bench::TargetClock clock;
  for (auto _ : state) {
    b.table.CurCell().LetRow(16 + i % 10);
    b.table.CurCell().LetColumn(1);
    b.table.CurCell().BeginEdit();
    b.table.CurCell().LetEditValue(std::to_string(5 + i % 40));
    b.table.CurCell().EndEdit();  // end of edit, cell change, sort, refreshed rows
    ++i;
  }
  clock.Report(state, 1, kTargetSeconds);
}
BENCHMARK(BM_ConditionSpeedEdit);

}  // namespace
