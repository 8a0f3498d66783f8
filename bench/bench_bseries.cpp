// KT and KQ of the B-series with all nine derivatives over a 100 x 100 grid
// of (J, P/D), as the optimum propeller solver asks for them. Reported per
// evaluation (one KT and one KQ call).
#include <benchmark/benchmark.h>

#include "BenchTarget.h"

#include "prediction/modMVPropellerSeries.h"

namespace {

void BM_BSeriesWithDerivativesGrid(benchmark::State& state) {
  constexpr int kSteps = 100;
  varnel::DerivativeArray dKT{};
  varnel::DerivativeArray dKQ{};
  double KT = 0.0;
  double KQ = 0.0;
  const varnel::bench::TargetClock clock;
  for (auto _ : state) {
    for (int i = 0; i < kSteps; ++i) {
      const double J = 0.01 + 1.2 * i / (kSteps - 1);
      for (int k = 0; k < kSteps; ++k) {
        const double pitchRatio = 0.5 + 0.9 * k / (kSteps - 1);
        varnel::CalcBSeriesKT(KT, J, pitchRatio, 0.55, 4, &dKT);
        varnel::CalcBSeriesKQ(KQ, J, pitchRatio, 0.55, 4, &dKQ);
        benchmark::DoNotOptimize(KT);
        benchmark::DoNotOptimize(KQ);
        benchmark::DoNotOptimize(dKT.data());
        benchmark::DoNotOptimize(dKQ.data());
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kSteps * kSteps);
  state.counters["s_per_evaluation"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kSteps * kSteps,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  clock.Report(state, kSteps * kSteps, 100e-9);  // target: 100 ns
}
BENCHMARK(BM_BSeriesWithDerivativesGrid)->Unit(benchmark::kMillisecond);

// The same with a new area ratio at every point: the terms are folded over
// the area ratio and blade count afresh for each call.
void BM_BSeriesWithDerivativesNewAreaRatioEachPoint(benchmark::State& state) {
  constexpr int kPoints = 10000;
  varnel::DerivativeArray dKT{};
  varnel::DerivativeArray dKQ{};
  double KT = 0.0;
  double KQ = 0.0;
  const varnel::bench::TargetClock clock;
  for (auto _ : state) {
    for (int i = 0; i < kPoints; ++i) {
      const double J = 0.01 + 1.2 * (i % 100) / 99;
      const double pitchRatio = 0.5 + 0.9 * (i / 100) / 99;
      const double areaRatio = 0.4 + 0.6 * i / (kPoints - 1);
      varnel::CalcBSeriesKT(KT, J, pitchRatio, areaRatio, 4, &dKT);
      varnel::CalcBSeriesKQ(KQ, J, pitchRatio, areaRatio, 4, &dKQ);
      benchmark::DoNotOptimize(KT);
      benchmark::DoNotOptimize(KQ);
      benchmark::DoNotOptimize(dKT.data());
      benchmark::DoNotOptimize(dKQ.data());
    }
  }
  state.counters["s_per_evaluation"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kPoints,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  clock.Report(state, kPoints, 100e-9);
}
BENCHMARK(BM_BSeriesWithDerivativesNewAreaRatioEachPoint)->Unit(benchmark::kMillisecond);

}  // namespace
