// Import of a legacy project file with 1,000 and 10,000 speeds and every
// result array: the time grows linearly with the speeds (target: the
// 10,000-speed import under 15 times the 1,000-speed one, printed after the
// run; no complexity fit, which this benchmark library cannot make without
// crashing once a run ended with an error).
//
// A legacy project of 50 MB, once padded with empty block headers and once
// with ordinary tag lines: the file is read, converted and indexed once per
// import whatever it holds (target: the headers at most 3 times the tag lines).
// Each is printed beside one plain read and split into lines of the same file.
//
// Every import timed must succeed (result 1, every speed read): a failed one
// ends its benchmark with an error and the program's status.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>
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

// The complete legacy project of the import tests, every block the import
// requires, split where its speeds and results go.
struct LegacyProject {
  std::string head;  // up to the [Speeds] block
  std::string tail;  // the [TaskList] block
};

const LegacyProject& CompleteProject() {
  static const LegacyProject project = [] {
    std::ifstream in(std::string(VARNEL_TEST_DATA_DIR) + "/files/import/CoastalPatrol.vl5", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t speeds = text.find("[Speeds]");
    const size_t tasks = text.find("[TaskList]");
    if (speeds == std::string::npos || tasks == std::string::npos) {
      std::fprintf(stderr, "the legacy project of the import tests could not be read\n");
      std::exit(1);
    }
    return LegacyProject{text.substr(0, speeds), text.substr(tasks)};
  }();
  return project;
}

// The complete legacy project with `speeds` speeds and every result list.
std::string LegacyFile(int64_t speeds) {
  std::string text = CompleteProject().head;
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
  return text + "\r\n" + CompleteProject().tail;
}

// One import of the file into a new set; false (the benchmark ended with
// the reason) when it failed or did not read every speed.
bool ImportChecked(benchmark::State& state, const std::filesystem::path& path, int64_t speeds) {
  ProjectObjects set = MakeProjectObjects();
  TaskListData tasks;
  const int32_t result = ImportLegacyVL5File(path, set, tasks);
  if (result != 1) {
    state.SkipWithError(("the import failed (result " + std::to_string(result) + ")").c_str());
    return false;
  }
  if (set.speedPerformance->count() != speeds) {
    state.SkipWithError("the import did not read every speed");
    return false;
  }
  return true;
}

std::string FileSizeLabel(size_t bytes) {
  return std::to_string(bytes >> 20) + " MB file";
}

void BM_ImportLegacyResults(benchmark::State& state) {
  SetGlobalConstants();
  const std::filesystem::path path = BenchPath("results.vl5");
  const std::string text = LegacyFile(state.range(0));
  WriteBenchFile(path, text);
  for (auto _ : state) {
    if (!ImportChecked(state, path, state.range(0))) break;
  }
  state.SetLabel(std::to_string(text.size() >> 10) + " KB file");
  std::filesystem::remove(path);
}
BENCHMARK(BM_ImportLegacyResults)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

constexpr size_t kPaddedBytes = size_t{50} << 20;

// The legacy project of 10 speeds, then `line(i)` for i = 0, 1, ... up to the size.
std::string PaddedLegacyFile(const char* head, std::string (*line)(int64_t)) {
  std::string text = LegacyFile(10) + head;
  for (int64_t i = 0; text.size() < kPaddedBytes; ++i) text += line(i);
  return text;
}

std::string HeadersFile() {
  return PaddedLegacyFile("", [](int64_t i) { return "[Empty" + std::to_string(i) + "]\r\n"; });
}

std::string TagLinesFile() {
  return PaddedLegacyFile("[Notes]\r\n", [](int64_t i) {
    return "Note" + std::to_string(i) + "=" + std::to_string(i % 1000) + ".5\r\n";
  });
}

void ImportPadded(benchmark::State& state, const char* name, const std::string& text) {
  SetGlobalConstants();
  const std::filesystem::path path = BenchPath(name);
  WriteBenchFile(path, text);
  for (auto _ : state) {
    if (!ImportChecked(state, path, 10)) break;
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  state.SetLabel(FileSizeLabel(text.size()) + ", imported");
  std::filesystem::remove(path);
}

// The reference: the same file read whole into memory and split into its
// lines (views into what was read), as plainly as it can be done.
void ReadAndSplit(benchmark::State& state, const char* name, const std::string& text) {
  const std::filesystem::path path = BenchPath(name);
  WriteBenchFile(path, text);
  size_t lines = 0;
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    std::string read(std::filesystem::file_size(path), '\0');
    in.read(read.data(), static_cast<std::streamsize>(read.size()));
    std::vector<std::string_view> split;
    for (size_t start = 0; start < read.size();) {
      size_t end = read.find('\n', start);
      if (end == std::string::npos) end = read.size();
      split.emplace_back(read.data() + start, end - start);
      start = end + 1;
    }
    lines = split.size();
    benchmark::DoNotOptimize(split.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  state.SetLabel(FileSizeLabel(text.size()) + " of " + std::to_string(lines) + " lines, read and split");
  std::filesystem::remove(path);
}

void BM_ImportEmptyBlockHeaders(benchmark::State& state) { ImportPadded(state, "headers.vl5", HeadersFile()); }
void BM_ImportTagLines(benchmark::State& state) { ImportPadded(state, "tags.vl5", TagLinesFile()); }
void BM_ReadAndSplitEmptyBlockHeaders(benchmark::State& state) {
  ReadAndSplit(state, "headers-plain.vl5", HeadersFile());
}
void BM_ReadAndSplitTagLines(benchmark::State& state) { ReadAndSplit(state, "tags-plain.vl5", TagLinesFile()); }

BENCHMARK(BM_ImportEmptyBlockHeaders)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportTagLines)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadAndSplitEmptyBlockHeaders)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadAndSplitTagLines)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace varnel

int main(int argc, char** argv) {
  // The import beside the plain read and split is printed as measured.
  return varnel::bench::RunWithRatios(
      argc, argv,
      {{"BM_ImportLegacyResults/10000", "BM_ImportLegacyResults/1000", 15.0},
       {"BM_ImportEmptyBlockHeaders/iterations:3", "BM_ImportTagLines/iterations:3", 3.0},
       {"BM_ImportEmptyBlockHeaders/iterations:3", "BM_ReadAndSplitEmptyBlockHeaders/iterations:3", 0},
       {"BM_ImportTagLines/iterations:3", "BM_ReadAndSplitTagLines/iterations:3", 0}});
}
