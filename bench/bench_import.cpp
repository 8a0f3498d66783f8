// Import of a legacy project file with 1,000 and 10,000 speeds and every
// result array: the time grows linearly with the speeds (target: the
// 10,000-speed import under 15 times the 1,000-speed one; the complexity
// fit below should report O(N)).
//
// A legacy project of 50 MB, once padded with empty block headers and once
// with ordinary tag lines: the file is read, converted and indexed once per
// import whatever it holds (target: the headers at most 3 times the tag lines).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "BenchRatio.h"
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

std::filesystem::path BenchPath(const char* name) {
  return std::filesystem::temp_directory_path() /
         ("varnel-bench-import-" + std::to_string(getpid()) + "-" + name);
}

void WriteBenchFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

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
  const std::filesystem::path path = BenchPath("results.vl5");
  WriteBenchFile(path, LegacyFile(state.range(0)));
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

constexpr size_t kPaddedBytes = size_t{50} << 20;

// The legacy project of 10 speeds, then `line(i)` for i = 0, 1, ... up to the size.
std::string PaddedLegacyFile(const char* head, std::string (*line)(int64_t)) {
  std::string text = LegacyFile(10) + head;
  for (int64_t i = 0; text.size() < kPaddedBytes; ++i) text += line(i);
  return text;
}

void ImportPadded(benchmark::State& state, const char* name, const std::string& text) {
  SetGlobalConstants();
  const std::filesystem::path path = BenchPath(name);
  WriteBenchFile(path, text);
  for (auto _ : state) {
    ProjectObjects set = MakeProjectObjects();
    TaskListData tasks;
    benchmark::DoNotOptimize(ImportLegacyVL5File(path, set, tasks));
    if (set.speedPerformance->count() != 10) state.SkipWithError("speeds not read");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  std::filesystem::remove(path);
}

void BM_ImportEmptyBlockHeaders(benchmark::State& state) {
  ImportPadded(state, "headers.vl5", PaddedLegacyFile("", [](int64_t i) {
    return "[Empty" + std::to_string(i) + "]\r\n";
  }));
}

void BM_ImportTagLines(benchmark::State& state) {
  ImportPadded(state, "tags.vl5", PaddedLegacyFile("[Notes]\r\n", [](int64_t i) {
    return "Note" + std::to_string(i) + "=" + std::to_string(i % 1000) + ".5\r\n";
  }));
}

BENCHMARK(BM_ImportEmptyBlockHeaders)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportTagLines)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace varnel

int main(int argc, char** argv) {
  return varnel::bench::RunWithRatios(argc, argv,
                                      {{"BM_ImportEmptyBlockHeaders/iterations:3",
                                        "BM_ImportTagLines/iterations:3", 3.0}});
}
