#include <benchmark/benchmark.h>

#include "core/VbError.h"

static void BM_CheckedDivide(benchmark::State& state) {
  double x = 1.0;
  for (auto _ : state) {
    x = varnel::CheckedDivide(x + 1.0, 1.0000001);
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_CheckedDivide);
