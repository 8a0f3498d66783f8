// A benchmark program for the check of scripts/run-benchmarks.sh: with
// VARNEL_FIXTURE_FAILS its one benchmark ends with an error, as one whose
// fixture no longer gives it a project to measure does.
#include <benchmark/benchmark.h>

namespace {

void BM_Fixture(benchmark::State& state) {
#ifdef VARNEL_FIXTURE_FAILS
  state.SkipWithError("the fixture's project could not be calculated");
  return;
#endif
  int sum = 0;
  for (auto _ : state) benchmark::DoNotOptimize(sum += 1);
}
BENCHMARK(BM_Fixture);

}  // namespace
