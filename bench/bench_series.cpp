// The series performance of a B-series propeller as the optimum propeller
// solver and the RPM solution ask for it: with the standard ITTC-78 scale
// correction and both derivative arrays, plainly and in oblique flow (eight
// blade positions per evaluation). Reported per evaluation.
#include <benchmark/benchmark.h>

#include "core/modMVAllData.h"
#include "model/ProjectObjects.h"
#include "prediction/modMVPropellerSeries.h"

namespace {

varnel::ProjectObjects MakePropeller(double shaftAngleDeg) {
  varnel::SetGlobalConstants();
  varnel::ProjectObjects set = varnel::MakeProjectObjects();
  set.propeller->LetBladeCount(4);
  set.propeller->LetDiameter(10, 0);
  set.propeller->LetPitchMean(10, 0);
  set.propeller->LetExpAreaRatio(0.55);
  set.propeller->LetHubImmersion(10, 0);
  set.propeller->LetTCRatio07R(0.04);
  set.waterProperties->LetDensity(1.9905, 0);
  set.waterProperties->LetViscosity(1.2817e-5, 0);
  set.propellerSeries->LetScaleCorrection(4);  // Full ITTC
  set.propellerSeries->LetObliqueAngleCorrEnabled(shaftAngleDeg != 0 ? 1 : 0);
  set.propulsion->LetAngleShaftDeg(shaftAngleDeg);
  return set;
}

void RunGrid(benchmark::State& state, double shaftAngleDeg) {
  varnel::ProjectObjects set = MakePropeller(shaftAngleDeg);
  constexpr int kSteps = 30;
  varnel::DerivativeArray dKT{}, dKQ{};
  double KT = 0, KQ = 0, sigma = 0, tau = 0, sigmaWorst = 0, tauWorst = 0;
  for (auto _ : state) {
    for (int i = 0; i < kSteps; ++i) {
      const double n = 1.0 + 2.0 * i / (kSteps - 1);
      for (int k = 0; k < kSteps; ++k) {
        const double pitch = 5.0 + 9.0 * k / (kSteps - 1);
        const int32_t r = varnel::CalcPropellerSeriesPerformance(
            KT, KQ, *set.waterProperties, *set.propulsion, *set.propeller, *set.propellerSeries,
            n, 10, 0, 0, 1, pitch, sigma, tau, sigmaWorst, tauWorst, &dKT, &dKQ);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(KT);
        benchmark::DoNotOptimize(KQ);
        benchmark::DoNotOptimize(dKT.data());
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kSteps * kSteps);
}

void BM_SeriesPerformanceAxial(benchmark::State& state) { RunGrid(state, 0); }
void BM_SeriesPerformanceOblique(benchmark::State& state) { RunGrid(state, 8); }

BENCHMARK(BM_SeriesPerformanceAxial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeriesPerformanceOblique)->Unit(benchmark::kMillisecond);

}  // namespace
