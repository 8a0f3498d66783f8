// A benchmark's figure beside its target: the counter "%_of_target" is the
// processor time per item as a percentage of the target time per item (at
// most 100: the target is met). Start the clock right before the loop:
//
//   const varnel::bench::TargetClock clock;
//   for (auto _ : state) { ... }
//   clock.Report(state, itemsPerIteration, targetSecondsPerItem);
#pragma once

#include <benchmark/benchmark.h>

#include <ctime>

namespace varnel::bench {

class TargetClock {
 public:
  TargetClock() : start_(std::clock()) {}

  void Report(benchmark::State& state, double itemsPerIteration,
              double targetSecondsPerItem) const {
    const double seconds = static_cast<double>(std::clock() - start_) / CLOCKS_PER_SEC;
    const double items = static_cast<double>(state.iterations()) * itemsPerIteration;
    if (items > 0) state.counters["%_of_target"] = 100.0 * seconds / (items * targetSecondsPerItem);
  }

 private:
  std::clock_t start_;
};

}  // namespace varnel::bench
