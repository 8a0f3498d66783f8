// The Method Expert's ranking of the 36 bare-hull methods into the window
// model for the coastal ship of the test data (every check, the ranking and
// the rows), as the resistance window's hull method cell runs it. Target:
// below 5 ms per catalogue.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/modMVAllData.h"
#include "files/dialect/clsMVFileJSON.h"
#include "model/ProjectObjects.h"
#include "prediction/modMethodExpert.h"

namespace {

varnel::ProjectObjects LoadCoastalShip() {
  using namespace varnel;
  SetGlobalConstants();
  ProjectObjects p = MakeProjectObjects();
  clsMVFileJSON file;
  file.ReadFile(std::filesystem::path(__FILE__).parent_path() / "../tests/data/prediction/CoastalShip.mvvl");
  p.units->ReadFileBlock(file);
  p.waterProperties->ReadFileBlock(file);
  p.hull->ReadFileBlock(file);
  p.appendage->ReadFileBlock(file);
  p.environment->ReadFileBlock(file);
  p.ittc78Expansion->ReadFileBlock(file);
  p.resistance->ReadFileBlock(file);
  p.speedPerformance->ReadFileBlock(file, nullptr, 0);
  return p;
}

void BM_EvaluateHullMethods(benchmark::State& state) {
  varnel::ProjectObjects p = LoadCoastalShip();
  for (auto _ : state) {
    varnel::MethodExpertWindow window(p, varnel::kCheckModeResistance, 0);
    varnel::EvaluateHullMethods(window);
    benchmark::DoNotOptimize(window.dtbMethods.RowCount());
    p.ClearErrorStacks();
  }
  state.SetLabel("per catalogue of 36 methods");
}
BENCHMARK(BM_EvaluateHullMethods)->Unit(benchmark::kMillisecond);

}  // namespace
