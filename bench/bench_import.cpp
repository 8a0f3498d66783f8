// Import of a legacy project file with 1,000 and 10,000 speeds and every
// result array: the time grows linearly with the speeds (target: the
// 10,000-speed import under 15 times the 1,000-speed one; the complexity
// fit below should report O(N)).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/modMVAllData.h"
#include "files/modFileImport.h"

namespace varnel {
namespace {

const char* const kResultTags[] = {
    "FroudeLen",  "FroudeVol",  "HullReyNum", "BareResist", "ResiCoef",   "TrimAngle",
    "HullCoef",   "FricCoef",   "FormCoef",   "WaveCoef",   "AppResist",  "WindResist",
    "SeasResist", "ChanResist", "AddResist",  "TotResist",  "BareEffPow", "TotEffPow",
    "WakeFract",  "ThrDeduct",  "RelRotEff",  "PropEff",    "PropRPM",    "PropThrust",
    "Pitch",      "PropDelPow", "OverallPC",  "PropShaPow", "TotShaPow",  "PropBrakPow",
    "TotBrakPow", "EngineRPM",  "TotDelThr",  "TowPull",    "Torque",     "TipSpeed"};

std::string LegacyFile(int64_t speeds) {
  std::string text =
      "[Units]\r\nLength=Meter\r\nArea=SqMeter\r\nWeight=MetricTon\r\nSpeed=Knot\r\n"
      "Power=Kilowatt\r\nForce=kiloNewton\r\nDensity=KgPerCuM\r\nKinemVisc=SqMPerSec\r\n"
      "[Condition]\r\nRho=1025\r\nNu=1.19E-06\r\n"
      "[Hull]\r\nLengthWL=100\r\nBeamWL=12\r\nDraft=4\r\nHullDispl=2500\r\nWettedSurf=1500\r\n"
      "LCGtoTrans=48\r\nLengthCh=60\r\nBeamCh=10\r\nDeadrise=12\r\n"
      "[Resistance]\r\n3dFormFact=1.15\r\nCfType=ITTC57\r\n"
      "[OptSystem]\r\nDesignSpeed=12\r\n";
  const auto list = [speeds](double first, double step) {
    std::string values;
    for (int64_t i = 0; i < speeds; ++i) {
      if (i > 0) values += ',';
      values += std::to_string(first + step * static_cast<double>(i % 1000));
    }
    return values;
  };
  text += "[Speeds]\r\nSpeeds=" + list(5, 0.02) + "\r\n[Results]\r\n";
  for (const char* tag : kResultTags) text += std::string(tag) + "=" + list(1, 0.001) + "\r\n";
  return text;
}

void BM_ImportLegacyResults(benchmark::State& state) {
  SetGlobalConstants();
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("varnel-bench-import-" + std::to_string(getpid()) + ".vl5");
  {
    std::ofstream out(path, std::ios::binary);
    out << LegacyFile(state.range(0));
  }
  for (auto _ : state) {
    ProjectObjects set = MakeProjectObjects();
    TaskListData tasks;
    benchmark::DoNotOptimize(ImportLegacyVL5File(path, set, tasks));
    if (set.speedPerformance->count() != state.range(0)) state.SkipWithError("speeds not read");
  }
  state.SetComplexityN(state.range(0));
  std::filesystem::remove(path);
}
BENCHMARK(BM_ImportLegacyResults)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace varnel
