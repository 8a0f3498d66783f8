// One optimum propeller sizing on the B-series: diameter, mean pitch and
// expanded area ratio for a design thrust, with Keller's criterion. Reported
// per sizing run.
#include <benchmark/benchmark.h>

#include "core/modMVAllData.h"
#include "model/ProjectObjects.h"
#include "prediction/modMVPropellerSizing.h"

namespace {

void BM_OptimumPropellerSizing(benchmark::State& state) {
  varnel::SetGlobalConstants();
  varnel::ProjectObjects set = varnel::MakeProjectObjects();
  set.waterProperties->SetWaterPropertiesToStandardValues(varnel::clsMVWaterProperties::kSalt);
  set.hull->LetPropulsorCountPerHull(1);
  set.propeller->LetBladeCount(4);
  set.propeller->LetHubImmersion(8, 0);
  for (auto _ : state) {
    double rps = 4, diameter = 0, pitch = 0, areaRatio = 0, required = 0;
    const int32_t result = varnel::RunPropellerSizing(
        *set.waterProperties, *set.propulsion, *set.propeller, *set.propellerSeries, 14, 20, 1.0,
        25000, 0, 2, 0, 1, 1, 1, rps, diameter, pitch, areaRatio, required, false);
    if (result != 1) state.SkipWithError("sizing failed");
    benchmark::DoNotOptimize(diameter);
    benchmark::DoNotOptimize(pitch);
    benchmark::DoNotOptimize(areaRatio);
  }
}
BENCHMARK(BM_OptimumPropellerSizing)->Unit(benchmark::kMicrosecond);

}  // namespace
