// Unit conversion throughput: every stored value of a project passes through
// the units object when it is shown in another unit or the units change.
#include <benchmark/benchmark.h>

#include "dataobjects/clsMVUnits.h"

namespace {

// Conversions as the project does them: rounded to 10 significant digits.
void BM_ConvertRounded(benchmark::State& state) {
  varnel::clsMVUnits units;
  units.LetSigDigits(10);
  double value = 12.345;
  for (auto _ : state) {
    benchmark::DoNotOptimize(units.ConvertUnitSpeed(value, 2, 0));
    benchmark::DoNotOptimize(units.ConvertUnitLength(value, 1, 0));
    benchmark::DoNotOptimize(units.ConvertUnitPower(value, 1, 0));
    value += 0.001;
  }
  state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_ConvertRounded);

// Conversions without rounding, as on a units object fresh from CopyClass.
void BM_ConvertUnrounded(benchmark::State& state) {
  varnel::clsMVUnits units;
  double value = 12.345;
  for (auto _ : state) {
    benchmark::DoNotOptimize(units.ConvertUnitSpeed(value, 2, 0));
    benchmark::DoNotOptimize(units.ConvertUnitLength3(value, 1, 0));
    benchmark::DoNotOptimize(units.ConvertUnitTemperature(value, 1, 0));
    value += 0.001;
  }
  state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_ConvertUnrounded);

void BM_FormatAndLabel(benchmark::State& state) {
  varnel::clsMVUnits units;
  units.LetTorqueIndex(1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(units.TorqueFormat());
    benchmark::DoNotOptimize(units.GetUnitTorqueLabel());
  }
}
BENCHMARK(BM_FormatAndLabel);

}  // namespace
