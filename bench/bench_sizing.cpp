// One optimum propeller sizing on the B-series: diameter, mean pitch and
// expanded area ratio, for a design thrust with Keller's criterion and for
// a delivered power with van Manen's. Reported per sizing run.
#include <benchmark/benchmark.h>

#include "core/modMVAllData.h"
#include "model/ProjectObjects.h"
#include "prediction/modMVPropellerSizing.h"

namespace {

constexpr int32_t kKeller = 0;
constexpr int32_t kVanManen = 1;

// `basis` 2 by thrust (25,000 lbf), 1 by power (2,000 hp).
void RunSizing(benchmark::State& state, int32_t basis, int32_t criterion) {
  varnel::SetGlobalConstants();
  varnel::ProjectObjects set = varnel::MakeProjectObjects();
  set.waterProperties->SetWaterPropertiesToStandardValues(varnel::clsMVWaterProperties::kSalt);
  set.hull->LetPropulsorCountPerHull(1);
  set.propeller->LetBladeCount(4);
  set.propeller->LetHubImmersion(8, 0);
  set.propulsion->LetCavCriteriaMethod(criterion);
  for (auto _ : state) {
    double rps = 4, diameter = 0, pitch = 0, areaRatio = 0, required = 0;
    const int32_t result = varnel::RunPropellerSizing(
        *set.waterProperties, *set.propulsion, *set.propeller, *set.propellerSeries, 14, 20, 1.0,
        25000, 2000, basis, 0, 1, 1, 1, rps, diameter, pitch, areaRatio, required, false);
    if (result != 1) state.SkipWithError("sizing failed");
    benchmark::DoNotOptimize(diameter);
    benchmark::DoNotOptimize(pitch);
    benchmark::DoNotOptimize(areaRatio);
  }
}

void BM_OptimumPropellerSizing(benchmark::State& state) { RunSizing(state, 2, kKeller); }
BENCHMARK(BM_OptimumPropellerSizing)->Unit(benchmark::kMicrosecond);

void BM_OptimumPropellerSizingByPowerVanManen(benchmark::State& state) {
  RunSizing(state, 1, kVanManen);
}
BENCHMARK(BM_OptimumPropellerSizingByPowerVanManen)->Unit(benchmark::kMicrosecond);

}  // namespace
