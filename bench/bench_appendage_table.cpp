// The appendage entry table on the data grid: its fill (83 rows) and one
// edit through the dispatcher (a count chosen in its list, which rewrites
// every row). Target: under 3 ms each.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchTarget.h"
#include "core/modMVAllData.h"
#include "model/ProjectLifeCycle.h"
#include "platform/DataGrid.h"
#include "ui/entry/EntryTableShell.h"
#include "ui/entry/modEntryDataAppendage.h"
#include "ui/entry/modEntryDataCommon.h"

namespace {

using namespace varnel;

constexpr double kTargetSeconds = 3e-3;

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
  AppendageEntryTable appendage{dispatcher};
  DataGrid table{"dtbEntryTable", 0, 3};
  Bench() {
    SetGlobalConstants();
    life.CreateNewProject();
    life.Objects().appendage->LetAppendageDefinition(clsMVAppendage::kComponent);
    dispatcher.SetEntryModule(kEntryAppendage, &appendage);
    table.AddEvents(&events);
    dispatcher.FillDataEntryTables(table, kEntryAppendage);
  }
  ~Bench() { table.RemoveEvents(&events); }
};

void BM_AppendageTableFill(benchmark::State& state) {
  Bench b;
  const bench::TargetClock clock;
  for (auto _ : state) {
    b.appendage.FillAppendageEntryTable(b.table);
    benchmark::ClobberMemory();
  }
  clock.Report(state, 1, kTargetSeconds);
}
BENCHMARK(BM_AppendageTableFill);

void BM_AppendageCountEdit(benchmark::State& state) {
  Bench b;
  int i = 0;
  const bench::TargetClock clock;
  for (auto _ : state) {
    b.table.CurCell().LetRow(AppendageEntryTable::kRowRudderCount);
    b.table.CurCell().LetColumn(1);
    bool cancel = false;
    b.dispatcher.ProcessEntryTableListSelection(b.table, i % 5, cancel);  // store, refresh, mark stale
    ++i;
  }
  clock.Report(state, 1, kTargetSeconds);
}
BENCHMARK(BM_AppendageCountEdit);

}  // namespace
