// A benchmark's figure beside a reference run in the same process: the
// console report remembers each benchmark's processor and real time per
// iteration (the median of the repetitions when there are several), and after the
// run each pair's ratio is printed beside its target (or as measured, for a
// pair without one). A benchmark that ended with an error
// (State::SkipWithError) makes the program's status 1.
//
//   int main(int argc, char** argv) {
//     return varnel::bench::RunWithRatios(argc, argv, {{"BM_Ours", "BM_Reference", 1.0}});
//   }
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace varnel::bench {

struct Ratio {
  const char* ours;
  const char* reference;
  double target;            // the most the ratio may be; 0: none, the ratio is printed as measured
  bool wallClock = false;   // compare real time (for work done in child processes)
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) {
        failed = true;  // and no time to compare
        continue;
      }
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
        seconds[run.benchmark_name()] = run.GetAdjustedCPUTime();
        wallSeconds[run.benchmark_name()] = run.GetAdjustedRealTime();
      } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        // With repetitions the median, reported after them, stands for the benchmark.
        seconds[run.run_name.str()] = run.GetAdjustedCPUTime();
        wallSeconds[run.run_name.str()] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> seconds;
  std::map<std::string, double> wallSeconds;
  bool failed = false;
};

inline int RunWithRatios(int argc, char** argv, std::initializer_list<Ratio> ratios) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const Ratio& ratio : ratios) {
    const std::map<std::string, double>& times = ratio.wallClock ? reporter.wallSeconds : reporter.seconds;
    const auto a = times.find(ratio.ours);
    const auto b = times.find(ratio.reference);
    if (a == times.end() || b == times.end() || b->second <= 0) continue;
    const double r = a->second / b->second;
    if (ratio.target <= 0) {
      std::printf("%s / %s = %.2f\n", ratio.ours, ratio.reference, r);
      continue;
    }
    std::printf("%s / %s = %.2f (target at most %.2f: %s)\n", ratio.ours, ratio.reference, r,
                ratio.target, r <= ratio.target ? "met" : "missed");
  }
  benchmark::Shutdown();
  if (reporter.failed) std::printf("a benchmark ended with an error\n");
  return reporter.failed ? 1 : 0;
}

}  // namespace varnel::bench
